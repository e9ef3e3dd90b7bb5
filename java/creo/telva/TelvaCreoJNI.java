package telva;

/** Native methods of the Creo library's Java binding. */
public class TelvaCreoJNI {
  static {
    System.loadLibrary("TelvaCore");
    System.loadLibrary("TelvaCreo");
  }

  public final static native long new_Creo_Reader();
  public final static native void delete_Creo_Reader(long jarg1);
  public final static native long new_Creo_ReaderParameters();
  public final static native void delete_Creo_ReaderParameters(long jarg1);
  public final static native long Creo_Reader_Parameters(long jarg1, Creo_Reader jarg1_);
  public final static native void Creo_Reader_SetParameters(long jarg1, Creo_Reader jarg1_, long jarg2,
                                                            Creo_ReaderParameters jarg2_);
  public final static native long Creo_Reader_SWIGUpcast(long jarg1);
  public final static native long Creo_ReaderParameters_SWIGUpcast(long jarg1);
}
