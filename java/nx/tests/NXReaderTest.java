import java.io.File;

import telva.Base_Reader;
import telva.ModelData_Model;
import telva.NX_Reader;
import telva.NX_ReaderParameters;

/** The NX binding from Java: construction, parameters, reading through the reader base; argv[0] holds the samples. */
public class NXReaderTest {
  private static int passed = 0;
  private static int failed = 0;

  private static void check(boolean theCondition, String theWhat) {
    if (theCondition) {
      ++passed;
    } else {
      ++failed;
      System.out.println("FAILED: " + theWhat);
    }
  }

  public static void main(String[] args) {
    NX_Reader aReader = new NX_Reader();

    // Parameters() is the reader's own object; SetParameters copies into it instead of replacing it.
    NX_ReaderParameters aParameters = aReader.Parameters();
    check(aParameters.BaseCPtr() != 0, "the reader's parameters upcast to the core's");
    check(aParameters.IsSameAs(aReader.Parameters()), "Parameters() gives the reader's one object");
    NX_ReaderParameters anOwn = new NX_ReaderParameters();
    aReader.SetParameters(anOwn);
    check(!anOwn.IsSameAs(aReader.Parameters()), "SetParameters copies the settings");
    check(aParameters.IsSameAs(aReader.Parameters()), "SetParameters keeps the reader's object");
    anOwn.delete();
    anOwn.delete();

    String aMessage = null;
    try {
      aReader.SetParameters(null);
    } catch (NullPointerException anError) {
      aMessage = anError.getMessage();
    }
    check("telva::NX_ReaderParameters & reference is null".equals(aMessage),
          "a null parameters argument raises NullPointerException, got " + aMessage);

    Base_Reader aBase = aReader;
    ModelData_Model aDocument = new ModelData_Model();
    check(!aBase.ReadFile("/nonexistent/folder/missing.prt"), "a missing file reads nothing");
    check(!aBase.Transfer(aDocument), "nothing read, nothing transferred");

    File aSamples = new File(args.length > 0 ? args[0] : "", "nx");
    if (aSamples.isDirectory()) {
      for (String aName : new String[] {"skittle-sorter-nx1953/wheel_assembly.prt",
                                        "robotic-arm-nx10/Robotic_Arm_Assembly.prt"}) {
        check(aBase.ReadFile(new File(aSamples, aName).getPath()), "reads " + aName + " through the reader base");
      }
      // The last file read is the robotic arm: its document is one assembly placing the four member parts.
      ModelData_Model anArm = new ModelData_Model();
      check(aBase.Transfer(anArm), "transfers the robotic arm");
      String aDump = anArm.Dump();
      check(aDump.contains("assembly #1 name=\"Robotic_Arm_Assembly\""), "the root is the arm's assembly:\n" + aDump);
      for (String aMember : new String[] {"model1", "model2", "model3", "model4"}) {
        check(aDump.contains("part #") && aDump.contains("name=\"" + aMember + "\""), "the document holds " + aMember);
      }
      check(aDump.contains("instance #"), "the members are placed by instances");
      anArm.delete();
    } else {
      System.out.println("skipped: the sample files are absent");
    }
    aDocument.delete();
    aReader.delete();
    aReader.delete();

    System.out.println(passed + " passed, " + failed + " failed");
    System.exit(failed == 0 ? 0 : 1);
  }
}
