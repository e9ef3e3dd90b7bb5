package telva;

/** The Creo reader's settings. */
public class Creo_ReaderParameters {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected Creo_ReaderParameters(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  protected static long getCPtr(Creo_ReaderParameters obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public Creo_ReaderParameters() {
    this(TelvaCreoJNI.new_Creo_ReaderParameters(), true);
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        TelvaCreoJNI.delete_Creo_ReaderParameters(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  /** The address of the core's parameters part, through the upcast; 0 once deleted. */
  public long BaseCPtr() {
    return swigCPtr == 0 ? 0 : TelvaCreoJNI.Creo_ReaderParameters_SWIGUpcast(swigCPtr);
  }

  /** Whether two objects stand for the same native parameters. */
  public boolean IsSameAs(Creo_ReaderParameters theOther) {
    return theOther != null && swigCPtr == theOther.swigCPtr;
  }
}
