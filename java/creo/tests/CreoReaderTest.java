import java.io.File;

import telva.Base_Reader;
import telva.Creo_Reader;
import telva.Creo_ReaderParameters;
import telva.ModelData_Model;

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

  /** Walks the document's text: one root assembly, its instances each placing a part with faces. */
  private static void walkDocument(String theDump) {
    String[] aLines = theDump.split("\n");
    check(aLines.length > 1 && aLines[0].equals("model name=\"\" roots=1"), "one root: " + aLines[0]);
    check(aLines[1].startsWith("assembly #1 name=\"skid_assem\" children=4"), "the root assembly: " + aLines[1]);
    int anInstances = 0, aParts = 0, aRepeated = 0, aFacedBReps = 0;
    String aParent = null;
    for (String aLine : aLines) {
      String aTrimmed = aLine.trim();
      if (aTrimmed.startsWith("instance ")) {
        ++anInstances;
        aParent = aTrimmed;
      } else if (aTrimmed.startsWith("part ")) {
        check(aParent != null, "a part below an instance: " + aTrimmed);
        ++aParts;
        aRepeated += aTrimmed.endsWith("repeated") ? 1 : 0;
      } else if (aTrimmed.startsWith("brep ")) {
        aFacedBReps += aTrimmed.contains(" faces=0 ") ? 0 : 1;
      }
    }
    check(anInstances == 4, "four instances, got " + anInstances);
    check(aParts == 4 && aRepeated == 1, "four placed parts, one of them shared: " + aParts + ", " + aRepeated);
    check(aFacedBReps == 3, "three distinct parts with faces, got " + aFacedBReps);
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
      ModelData_Model aModel = new ModelData_Model();
      check(aBase.Transfer(aModel), "the assembly transfers");
      walkDocument(aModel.Dump());
      aModel.delete();
    } else {
      System.out.println("skipped: the sample files are absent");
    }
    aReader.delete();

    System.out.println(passed + " passed, " + failed + " failed");
    System.exit(failed == 0 ? 0 : 1);
  }
}
