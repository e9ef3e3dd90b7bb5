package telva;

/** Java face of the core's reader base: readers derive from it through their upcast. */
public class Base_Reader {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected Base_Reader(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  protected static long getCPtr(Base_Reader obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  protected void swigSetCPtr(long cPtr) {
    swigCPtr = cPtr;
  }

  public boolean ReadFile(String thePath) {
    return TelvaCoreJNI.Base_Reader_ReadFile(swigCPtr, this, thePath);
  }

  public boolean Transfer(ModelData_Model theModel) {
    return TelvaCoreJNI.Base_Reader_Transfer(swigCPtr, this, ModelData_Model.getCPtr(theModel), theModel);
  }
}
