package telva;

/** Native methods of the NX library's Java binding. */
public class TelvaNXJNI {
  static {
    System.loadLibrary("TelvaNX");
  }

  public final static native long new_NX_Reader();
  public final static native void delete_NX_Reader(long jarg1);
  public final static native long new_NX_ReaderParameters();
  public final static native void delete_NX_ReaderParameters(long jarg1);
  public final static native long NX_Reader_Parameters(long jarg1, NX_Reader jarg1_);
  public final static native void NX_Reader_SetParameters(long jarg1, NX_Reader jarg1_, long jarg2,
                                                          NX_ReaderParameters jarg2_);
  public final static native long NX_Reader_SWIGUpcast(long jarg1);
  public final static native long NX_ReaderParameters_SWIGUpcast(long jarg1);
}
