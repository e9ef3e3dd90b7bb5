package telva;

/** Reads NX part files; ReadFile comes from the reader base. */
public class NX_Reader extends Base_Reader {
  private transient long swigCPtr;

  protected NX_Reader(long cPtr, boolean cMemoryOwn) {
    super(TelvaNXJNI.NX_Reader_SWIGUpcast(cPtr), cMemoryOwn);
    swigCPtr = cPtr;
  }

  public static long getCPtr(NX_Reader obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  /** Destroys the native reader now; the object is unusable afterwards. */
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        TelvaNXJNI.delete_NX_Reader(swigCPtr);
      }
      swigCPtr = 0;
    }
    swigSetCPtr(0);
  }

  public NX_Reader() {
    this(TelvaNXJNI.new_NX_Reader(), true);
  }

  /** The reader's own parameters; valid while the reader lives. */
  public NX_ReaderParameters Parameters() {
    return new NX_ReaderParameters(TelvaNXJNI.NX_Reader_Parameters(swigCPtr, this), false, this);
  }

  /** Copies the settings of theParameters into the reader's parameters. */
  public void SetParameters(NX_ReaderParameters theParameters) {
    TelvaNXJNI.NX_Reader_SetParameters(swigCPtr, this, NX_ReaderParameters.getCPtr(theParameters), theParameters);
  }
}
