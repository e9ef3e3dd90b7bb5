package telva;

/** Settings of the NX reader (the core reader settings; the NX reader adds none). */
public class NX_ReaderParameters {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;
  /** The reader whose parameters these are, kept reachable while they are in use. */
  private final Object swigOwner;

  protected NX_ReaderParameters(long cPtr, boolean cMemoryOwn, Object owner) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
    swigOwner = owner;
  }

  public static long getCPtr(NX_ReaderParameters obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  /** The address of the core's parameters base of the same object. */
  public static long getBaseCPtr(NX_ReaderParameters obj) {
    return (obj == null) ? 0 : TelvaNXJNI.NX_ReaderParameters_SWIGUpcast(obj.swigCPtr);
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

  public NX_ReaderParameters() {
    this(TelvaNXJNI.new_NX_ReaderParameters(), true, null);
  }
}
