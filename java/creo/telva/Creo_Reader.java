package telva;

/** Reads Creo part and assembly files; ReadFile comes from the reader base. */
public class Creo_Reader extends Base_Reader {
  private transient long swigCPtr;

  protected Creo_Reader(long cPtr, boolean cMemoryOwn) {
    super(TelvaCreoJNI.Creo_Reader_SWIGUpcast(cPtr), cMemoryOwn);
    swigCPtr = cPtr;
  }

  protected static long getCPtr(Creo_Reader obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public Creo_Reader() {
    this(TelvaCreoJNI.new_Creo_Reader(), true);
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        TelvaCreoJNI.delete_Creo_Reader(swigCPtr);
      }
      swigCPtr = 0;
      swigSetCPtr(0);
    }
  }

  /** The reader's own parameters; valid while the reader lives. */
  public Creo_ReaderParameters Parameters() {
    return new Creo_ReaderParameters(TelvaCreoJNI.Creo_Reader_Parameters(swigCPtr, this), false);
  }

  public void SetParameters(Creo_ReaderParameters theParameters) {
    TelvaCreoJNI.Creo_Reader_SetParameters(swigCPtr, this, Creo_ReaderParameters.getCPtr(theParameters),
                                           theParameters);
  }
}
