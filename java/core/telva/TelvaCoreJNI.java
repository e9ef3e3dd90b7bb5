package telva;

/** Native methods of the core library that the readers' Java bindings rely on. */
public class TelvaCoreJNI {
  static {
    System.loadLibrary("TelvaCore");
  }

  /** Reads a file through the reader base; the pointer comes from a reader's SWIGUpcast. */
  public final static native boolean Base_Reader_ReadFile(long jarg1, Base_Reader jarg1_, String jarg2);
}
