import java.io.File;

import telva.Base_Reader;
import telva.Creo_Reader;
import telva.Creo_ReaderParameters;

/** The Creo binding from Java: construction, parameters, reading through the reader base. */
public class CreoReaderTest {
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
    Creo_Reader aReader = new Creo_Reader();

    Creo_ReaderParameters aParameters = aReader.Parameters();
    check(aParameters.BaseCPtr() != 0, "the reader's parameters upcast to the core's");
    check(aParameters.IsSameAs(aReader.Parameters()), "Parameters() gives the reader's one object");

    Creo_ReaderParameters anOwn = new Creo_ReaderParameters();
    aReader.SetParameters(anOwn);
    check(!anOwn.IsSameAs(aReader.Parameters()), "SetParameters copies the settings");
    anOwn.delete();

    String aMessage = null;
    try {
      aReader.SetParameters(null);
    } catch (NullPointerException anError) {
      aMessage = anError.getMessage();
    }
    check("telva::Creo_ReaderParameters & reference is null".equals(aMessage),
          "a null parameters argument raises NullPointerException, got " + aMessage);

    Base_Reader aBase = aReader;
    check(!aBase.ReadFile("/nonexistent/folder/missing.prt"), "a missing file reads nothing");
    check(!aBase.ReadFile("no-extension"), "a name without extension reads nothing");

    File aSample = new File(args.length > 0 ? args[0] : "", "creo/vahana-skid-creo3/skid_strut.prt");
    if (aSample.isFile()) {
      check(aBase.ReadFile(aSample.getPath()), "a real part file reads");
      File anAssembly = new File(aSample.getParentFile(), "skid_assem.asm");
      check(aBase.ReadFile(anAssembly.getPath()), "a real assembly file reads");
    } else {
      System.out.println("skipped: the sample files are absent");
    }
    aReader.delete();

    System.out.println(passed + " passed, " + failed + " failed");
    System.exit(failed == 0 ? 0 : 1);
  }
}
