import java.io.File;

import telva.NX_Reader;
import telva.NX_ReaderParameters;
import telva.TelvaNXJNI;

/** Drives the NX reader through its Java binding; argv[0] is the folder of the sample files. */
public class NXReaderTest {
  private static int failures = 0;

  private static void check(boolean condition, String what) {
    if (!condition) {
      System.out.println("FAILED: " + what);
      ++failures;
    }
  }

  public static void main(String[] args) {
    NX_Reader reader = new NX_Reader();
    check(NX_Reader.getCPtr(reader) != 0, "a reader is constructed");
    check(TelvaNXJNI.NX_Reader_SWIGUpcast(NX_Reader.getCPtr(reader)) != 0, "the reader upcasts to its base");

    // Parameters() refers to the reader's own object; SetParameters copies into it instead of replacing it.
    NX_ReaderParameters own = reader.Parameters();
    check(NX_ReaderParameters.getCPtr(own) != 0, "the reader has parameters");
    check(NX_ReaderParameters.getCPtr(reader.Parameters()) == NX_ReaderParameters.getCPtr(own),
          "Parameters() gives the same object each time");
    NX_ReaderParameters other = new NX_ReaderParameters();
    check(NX_ReaderParameters.getBaseCPtr(other) != 0, "parameters upcast to the core's base");
    reader.SetParameters(other);
    check(NX_ReaderParameters.getCPtr(reader.Parameters()) == NX_ReaderParameters.getCPtr(own),
          "SetParameters keeps the reader's object");
    check(NX_ReaderParameters.getCPtr(own) != NX_ReaderParameters.getCPtr(other),
          "a new parameters object is distinct from the reader's");

    try {
      reader.SetParameters(null);
      check(false, "null parameters raise NullPointerException");
    } catch (NullPointerException e) {
      check("telva::NX_ReaderParameters & reference is null".equals(e.getMessage()),
            "the null-parameters message, got: " + e.getMessage());
    }

    check(!reader.ReadFile("/nonexistent/folder/none.prt"), "a missing file reads nothing");

    File samples = new File(args.length > 0 ? args[0] : "", "nx");
    if (!samples.isDirectory()) {
      System.out.println("NXReaderTest: samples folder " + samples + " absent; sample reads skipped");
    } else {
      String[] files = {"skittle-sorter-nx1953/wheel_assembly.prt", "robotic-arm-nx10/Robotic_Arm_Assembly.prt"};
      for (String name : files) {
        File file = new File(samples, name);
        check(reader.ReadFile(file.getPath()), "reads " + name + " through the reader base");
      }
    }

    other.delete();
    other.delete();
    reader.delete();
    reader.delete();
    if (failures != 0) {
      System.out.println("NXReaderTest: " + failures + " failure(s)");
      System.exit(1);
    }
    System.out.println("NXReaderTest: passed");
  }
}
