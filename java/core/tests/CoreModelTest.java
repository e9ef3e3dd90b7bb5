import telva.Base_Reader;
import telva.ModelData_Model;

/** The core's document through JNI: made, dumped, handed to the reader base, deleted. */
public class CoreModelTest {
  private static int failures = 0;

  private static void check(boolean condition, String what) {
    if (!condition) {
      System.err.println("FAIL: " + what);
      ++failures;
    }
  }

  /** A reader base without a native reader, to reach the binding's null check. */
  private static class DetachedReader extends Base_Reader {
    DetachedReader() {
      super(0, false);
    }
  }

  private static void expectNullPointer(Runnable action, String message) {
    try {
      action.run();
      check(false, "no exception, expected: " + message);
    } catch (NullPointerException e) {
      check(message.equals(e.getMessage()), "message \"" + e.getMessage() + "\", expected \"" + message + "\"");
    }
  }

  public static void main(String[] args) {
    ModelData_Model model = new ModelData_Model();
    String dump = model.Dump();
    check(dump.equals("model name=\"\" roots=0\n"), "dump of an empty document: " + dump);

    expectNullPointer(() -> new DetachedReader().Transfer(model), "telva::Base_Reader reference is null");

    model.delete();
    model.delete();
    expectNullPointer(() -> model.Dump(), "telva::ModelData_Model & reference is null");

    if (failures != 0) {
      System.exit(1);
    }
    System.out.println("CoreModelTest: passed");
  }
}
