package telva;

/** Java face of the core's document, which a reader's Transfer fills. */
public class ModelData_Model {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected ModelData_Model(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  protected static long getCPtr(ModelData_Model obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  @SuppressWarnings({"deprecation", "removal"})
  protected void finalize() {
    delete();
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        TelvaCoreJNI.delete_ModelData_Model(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  /** A new empty document. */
  public ModelData_Model() {
    this(TelvaCoreJNI.new_ModelData_Model(), true);
  }

  /** The document as the line-oriented text of the core's dumper; feeds the representations. */
  public String Dump() {
    return TelvaCoreJNI.ModelData_Model_Dump(swigCPtr, this);
  }
}
