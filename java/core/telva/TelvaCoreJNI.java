package telva;

/** Native methods of the core library that the readers' Java bindings rely on. */
public class TelvaCoreJNI {
  static {
    System.loadLibrary("TelvaCore");
  }

  /** Reads a file through the reader base; the pointer comes from a reader's SWIGUpcast. */
  public final static native boolean Base_Reader_ReadFile(long jarg1, Base_Reader jarg1_, String jarg2);
  /** Transfers what the reader read into the document. */
  public final static native boolean Base_Reader_Transfer(long jarg1, Base_Reader jarg1_, long jarg2, ModelData_Model jarg2_);

  public final static native long new_ModelData_Model();
  public final static native void delete_ModelData_Model(long jarg1);
  public final static native String ModelData_Model_Dump(long jarg1, ModelData_Model jarg1_);
}
