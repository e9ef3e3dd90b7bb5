package telva;

/** The NX reader's settings (the core reader settings; the NX reader adds none). */
public class NX_ReaderParameters {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected NX_ReaderParameters(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  protected static long getCPtr(NX_ReaderParameters obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public NX_ReaderParameters() {
    this(TelvaNXJNI.new_NX_ReaderParameters(), true);
  }

  /** Destroys the native object now when this wrapper owns it. */
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        TelvaNXJNI.delete_NX_ReaderParameters(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  /** The address of the core's parameters part, through the upcast; 0 once deleted. */
  public long BaseCPtr() {
    return swigCPtr == 0 ? 0 : TelvaNXJNI.NX_ReaderParameters_SWIGUpcast(swigCPtr);
  }

  /** Whether two objects stand for the same native parameters. */
  public boolean IsSameAs(NX_ReaderParameters theOther) {
    return theOther != null && swigCPtr == theOther.swigCPtr;
  }
}
