// telva-bench: the cost of each reading stage on every sample file, next to reference tools reading the
// same bytes, and the cost per instance of synthetic assemblies. Prints one table and writes it as CSV.
#include "Bench_Measure.hxx"
#include "Bench_Stages.hxx"

#include <telva/Base_Helper.hxx>

#include <boost/algorithm/string/predicate.hpp>
#include <boost/filesystem.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

namespace fs = boost::filesystem;

// Settings from the command line, with defaults when a flag is absent. Runs and StepRuns are the
// number of isolated runs each median is taken over; StepRuns applies only to the STEP reference.
struct Options
{
  std::string Samples = TELVA_SAMPLES_DIR;
  std::string Work = "build/bench";
  std::string Csv = "build/bench.csv";
  std::string OlefileScript;
  std::string Python = "/usr/bin/python3";
  std::string Only;
  int Runs = 5;
  int StepRuns = 3;
  int Timeout = 300; //!< seconds one run of one file may take

  // Instance counts of the synthetic assemblies, measured in this order. The per-instance ratio
  // needs 100 among them, and the marginal cost is measured from the first count.
  std::vector<std::size_t> Scale = {10, 100, 1000, 10000};
};

//! One row: a sample file or a synthetic assembly.
struct Row
{
  // The first two path components under the samples root, or "scale/<format>" for synthetic
  // assemblies.
  std::string Set;
  std::string File;
  // Decides which stage keys the format-dependent columns read.
  bool NX = false;
  double KiB = 0.0;
  Bench_Metrics M; //!< medians; anchors are "cat.ms", "gzip.ms", "olefile.ms", "step.ms", "zlib.ms"
};

bool Has(const Bench_Metrics& theM, const std::string& theKey)
{
  return theM.count(theKey) != 0;
}

// A missing key gives NaN, which Num and Mem print as "-" and PrintTotal skips. Absent stages
// therefore flow through the arithmetic without special cases.
double Get(const Bench_Metrics& theM, const std::string& theKey)
{
  const auto anIt = theM.find(theKey);
  return anIt == theM.end() ? NAN : anIt->second;
}

// Nonzero magnitudes under 0.01 get two significant digits, so 0.0042 prints as "0.0042". Values
// of 1000 and over get six digits, so 12345.6 prints as "12345.6" rather than "1.23e+04". All
// other values get theDigits significant digits: 3.14159 with 3 gives "3.14".
std::string Num(double theValue, int theDigits = 3)
{
  if (std::isnan(theValue)) {
    return "-";
  }
  char aBuffer[32];
  if (theValue != 0.0 && std::fabs(theValue) < 0.01) {
    std::snprintf(aBuffer, sizeof(aBuffer), "%.2g", theValue);
  } else {
    std::snprintf(aBuffer, sizeof(aBuffer), "%.*g", theValue >= 1000.0 ? 6 : theDigits, theValue);
  }
  return aBuffer;
}

// 2048 KiB gives "2.0M", 512 gives "512K", and NaN gives "-".
std::string Mem(double theKiB)
{
  if (std::isnan(theKiB)) {
    return "-";
  }
  char aBuffer[32];
  if (theKiB >= 1024.0) {
    std::snprintf(aBuffer, sizeof(aBuffer), "%.1fM", theKiB / 1024.0);
  } else {
    std::snprintf(aBuffer, sizeof(aBuffer), "%.0fK", theKiB);
  }
  return aBuffer;
}

//! "time/memory" of a stage, "-" when it did not run or failed.
std::string Cell(const Bench_Metrics& theM, const std::string& theStage)
{
  // The .ms key decides, because a failed stage records nothing. A missing .kb alone prints "-"
  // after the slash.
  if (!Has(theM, theStage + ".ms")) {
    return "-";
  }
  return Num(Get(theM, theStage + ".ms")) + "/" + Mem(Get(theM, theStage + ".kb"));
}

// The result is NaN when the anchor is zero, negative or NaN, so a missing reference shows as "-"
// rather than as a ratio.
double Ratio(double theOurs, double theAnchor)
{
  return theAnchor > 0.0 ? theOurs / theAnchor : NAN;
}

//! The reader's whole path: read, then transfer and the B-rep feed when they ran.
double ReaderMs(const Bench_Metrics& theM)
{
  // Without a read there is no reader path at all. A failed transfer or feed simply drops out of
  // the sum: read 10 ms plus transfer 5 ms with no brep gives 15 ms.
  if (!Has(theM, "read.ms")) {
    return NAN;
  }
  double aSum = Get(theM, "read.ms");
  for (const char* aStage : {"transfer.ms", "brep.ms"}) {
    if (Has(theM, aStage)) {
      aSum += Get(theM, aStage);
    }
  }
  return aSum;
}

//! The reader's peak above where the read began.
double ReaderKb(const Bench_Metrics& theM)
{
  // The .base and .top values are absolute resident KiB measured in the child, so the growth is
  // the highest stage top minus the base. For example, base 50000 with read.top 52000 and
  // transfer.top 60000 gives 10000. The result is clamped at zero.
  if (!Has(theM, "read.base")) {
    return NAN;
  }
  double aTop = 0.0;
  for (const char* aStage : {"read.top", "transfer.top", "brep.top"}) {
    if (Has(theM, aStage)) {
      aTop = std::max(aTop, Get(theM, aStage));
    }
  }
  return std::max(0.0, aTop - Get(theM, "read.base"));
}

std::vector<std::string> SampleFiles(const Options& theOptions)
{
  std::vector<std::string> aFiles;
  // Only the nx and creo subdirectories are searched, recursively; a missing one is skipped.
  for (const char* aFormat : {"nx", "creo"}) {
    const fs::path aRoot = fs::path(theOptions.Samples) / aFormat;
    if (!fs::is_directory(aRoot)) {
      continue;
    }
    for (fs::recursive_directory_iterator anIt(aRoot), anEnd; anIt != anEnd; ++anIt) {
      const fs::path& aPath = anIt->path();
      const std::string anExt = aPath.extension().string();
      // Files ending in .stp, .stl or .md are not measured as samples; the .stp files are found
      // later by StepExport as references.
      if (!fs::is_regular_file(aPath) || anExt == ".stp" || anExt == ".stl" || anExt == ".md") {
        continue;
      }
      // --only is a plain substring match on the full path.
      if (!theOptions.Only.empty() && aPath.string().find(theOptions.Only) == std::string::npos) {
        continue;
      }
      aFiles.push_back(aPath.string());
    }
  }
  // Sorting makes the table order and the warm-up choice independent of directory listing order.
  std::sort(aFiles.begin(), aFiles.end());
  return aFiles;
}

//! The author's STEP export of a Creo part or assembly: "<name>.stp" or "<name>_asm.stp" beside it.
std::string StepExport(const std::string& thePath)
{
  const fs::path aPath(thePath);
  const std::string aName = aPath.filename().string();
  // The base name ends at the first dot, so "base_support.prt.12" looks for "base_support.stp". A
  // first extension of ".asm", followed by a version or by nothing, marks an assembly: "arm.asm.3"
  // and "arm.asm" both look for "arm_asm.stp". The result is empty when that file does not exist.
  const std::size_t aDot = aName.find('.');
  if (aDot == std::string::npos) {
    return std::string();
  }
  const std::string aBase = aName.substr(0, aDot);
  const bool anAssembly = aName.compare(aDot, 5, ".asm.") == 0 || boost::algorithm::ends_with(aName, ".asm");
  const fs::path aStep = aPath.parent_path() / (aBase + (anAssembly ? "_asm" : "") + ".stp");
  return fs::exists(aStep) ? aStep.string() : std::string();
}

//! Median wall time of a program over theRuns runs; NaN when it fails.
double ProgramMs(const std::vector<std::string>& theArgs, int theRuns, double* theKb = nullptr)
{
  // Any failing or killed run makes the whole measure NaN instead of a median over fewer runs.
  std::vector<Bench_Metrics> aRuns;
  for (int i = 0; i < theRuns; ++i) {
    double aMs = 0.0, aKb = 0.0;
    if (!Bench_RunProgram(theArgs, aMs, aKb)) {
      return NAN;
    }
    aRuns.push_back({{"ms", aMs}, {"kb", aKb}});
  }
  // Time and memory are medianed separately, so ms and kb may come from different runs.
  const Bench_Metrics aMedian = Bench_Median(aRuns);
  if (theKb) {
    *theKb = Get(aMedian, "kb");
  }
  return Get(aMedian, "ms");
}

Bench_Metrics Isolated(const std::function<void(Bench_Metrics&)>& theWork, int theRuns, int theTimeout)
{
  std::vector<Bench_Metrics> aRuns;
  // Failed runs still contribute the stages they finished. A stage completed in most runs keeps
  // its median, and Bench_Median drops stages seen in half the runs or fewer.
  int aFailed = 0;
  for (int i = 0; i < theRuns; ++i) {
    Bench_Metrics aRun;
    if (!Bench_RunIsolated(theWork, theTimeout, aRun)) {
      ++aFailed;
    }
    aRuns.push_back(aRun);
  }
  Bench_Metrics aResult = Bench_Median(aRuns);
  if (aFailed > 0) {
    // A crash or a run past the time limit: the table says so.
    aResult["runs.failed"] = aFailed;
  }
  return aResult;
}

Row MeasureFile(const Options& theOptions, const std::string& thePath, std::vector<std::string>& theAllPayloads)
{
  Row aRow;
  // The two components give, for example, Set "creo/robotic-arm-creo7" for
  // "creo/robotic-arm-creo7/base_support.prt.12".
  const fs::path aRelative = fs::relative(thePath, theOptions.Samples);
  auto anIt = aRelative.begin();
  aRow.Set = (anIt++)->string();
  aRow.Set += "/" + (anIt++)->string();
  aRow.File = aRelative.filename().string();
  aRow.NX = Bench_IsNXFile(thePath);
  aRow.KiB = double(fs::file_size(thePath)) / 1024.0;
  const bool anNX = aRow.NX;
  // In each run one child process does the touch stage and then every format stage; the row keeps
  // per-key medians over theOptions.Runs runs.
  aRow.M = Isolated(
    [&](Bench_Metrics& theMetrics) {
      Bench_TouchStage(thePath, theMetrics);
      if (anNX) {
        Bench_NXStages(thePath, theMetrics);
      } else {
        Bench_CreoStages(thePath, theMetrics);
      }
    },
    theOptions.Runs, theOptions.Timeout);
  // cat reads the same bytes as a baseline for plain file reading. It runs as its own process, so
  // its time includes process start.
  aRow.M["cat.ms"] = ProgramMs({"cat", thePath}, theOptions.Runs);

  if (!anNX) {
    // The per-set subdirectory keeps files with the same name in different collections from
    // overwriting each other's payloads.
    const std::string aDir = theOptions.Work + "/lzw/" + aRow.Set + "/" + aRow.File;
    const std::vector<std::string> aPayloads = Bench_WriteLzwPayloads(thePath, aDir);
    if (!aPayloads.empty()) {
      std::vector<std::string> anArgs = {"gzip", "-dc"};
      anArgs.insert(anArgs.end(), aPayloads.begin(), aPayloads.end());
      double aKb = NAN;
      // gzip decodes all of this file's payloads in one process, and gzip.kb is that process's
      // peak resident size, not growth.
      aRow.M["gzip.ms"] = ProgramMs(anArgs, theOptions.Runs, &aKb);
      aRow.M["gzip.kb"] = aKb;
      // Collected for the single gzip run over every payload in main.
      theAllPayloads.insert(theAllPayloads.end(), aPayloads.begin(), aPayloads.end());
    }
    const std::string aStep = StepExport(thePath);
    if (!aStep.empty()) {
      // The STEP export is read over StepRuns runs, and its keys, step.ms among them, are merged
      // into the row, replacing any key of the same name.
      const Bench_Metrics aStepMetrics =
        Isolated([&](Bench_Metrics& theMetrics) { Bench_StepStage(aStep, theMetrics); }, theOptions.StepRuns,
                 theOptions.Timeout);
      for (const auto& anEntry : aStepMetrics) {
        aRow.M[anEntry.first] = anEntry.second;
      }
    }
  } else if (Bench_IsCompoundFile(thePath) && !theOptions.OlefileScript.empty()) {
    std::string anOutput;
    double aMs = 0.0, aKb = 0.0;
    // The script gets the run count and does its own repetitions. The first number on its output
    // is taken as its median, and the wall time of this one process is discarded. A failing script
    // or unparsable output leaves olefile.ms absent.
    if (Bench_RunProgram({theOptions.Python, theOptions.OlefileScript, std::to_string(theOptions.Runs), thePath}, aMs,
                         aKb, &anOutput)) {
      std::istringstream anIn(anOutput);
      double aMedian = NAN;
      if (anIn >> aMedian) {
        aRow.M["olefile.ms"] = aMedian;
      }
    }
  }
  return aRow;
}

// A table column: its header text and how one row renders as a cell.
struct Column
{
  const char* Title;
  std::function<std::string(const Row&)> Text;
};

std::vector<Column> Columns()
{
  // Titles with '|' show the Creo or NX value by the row's format. "(above)" and "(model)" mark a
  // stage that is counted in another column for that format. The brep/face and x-median columns
  // read keys that FeedCostPerFace adds.
  return {
    {"set", [](const Row& r) { return r.Set; }},
    {"file", [](const Row& r) { return r.File; }},
    {"KiB", [](const Row& r) { return Num(r.KiB, 4); }},
    {"touch", [](const Row& r) { return Num(Get(r.M, "touch.ms")); }},
    {"cat", [](const Row& r) { return Num(Get(r.M, "cat.ms")); }},
    {"container", [](const Row& r) { return Cell(r.M, r.NX ? "cfb" : "dir"); }},
    {"directory", [](const Row& r) { return r.NX ? Cell(r.M, "dir") : std::string("(above)"); }},
    {"lzw|inflate", [](const Row& r) { return Cell(r.M, r.NX ? "inflate" : "lzw"); }},
    {"entries", [](const Row& r) { return r.NX ? std::string("(model)") : Cell(r.M, "decode"); }},
    {"model", [](const Row& r) { return Cell(r.M, "model"); }},
    {"read", [](const Row& r) { return Cell(r.M, "read"); }},
    {"transfer", [](const Row& r) { return Cell(r.M, "transfer"); }},
    {"brep", [](const Row& r) { return Cell(r.M, "brep"); }},
    {"brep/face", [](const Row& r) { return Num(Get(r.M, "brep.ms_per_face")); }},
    {"x-median", [](const Row& r) { return Num(Get(r.M, "brep.x_median")); }},
    {"reader-peak", [](const Row& r) { return Mem(ReaderKb(r.M)); }},
    {"read/touch", [](const Row& r) { return Num(Ratio(Get(r.M, "read.ms"), Get(r.M, "touch.ms"))); }},
    {"gzip|zlib", [](const Row& r) { return Num(Get(r.M, r.NX ? "zlib.ms" : "gzip.ms")); }},
    {"lzw/gzip|inflate/zlib",
     [](const Row& r) {
       return r.NX ? Num(Ratio(Get(r.M, "inflate.ms"), Get(r.M, "zlib.ms")))
                   : Num(Ratio(Get(r.M, "lzw.ms"), Get(r.M, "gzip.ms")));
     }},
    {"olefile|step", [](const Row& r) { return Num(Get(r.M, r.NX ? "olefile.ms" : "step.ms")); }},
    {"cfb/olefile|ours/step",
     [](const Row& r) {
       // For Creo rows the whole reader path is compared with reading the STEP export.
       return r.NX ? Num(Ratio(Get(r.M, "cfb.ms"), Get(r.M, "olefile.ms")))
                   : Num(Ratio(ReaderMs(r.M), Get(r.M, "step.ms")));
     }},
    {"failed-runs",
     [](const Row& r) { return Has(r.M, "runs.failed") ? Num(Get(r.M, "runs.failed")) : std::string(); }},
  };
}

void PrintTable(const std::vector<Row>& theRows, std::ostream& theOut)
{
  // Cells are rendered first so that each column's width is its widest cell, header included.
  const std::vector<Column> aColumns = Columns();
  std::vector<std::vector<std::string>> aCells;
  std::vector<std::size_t> aWidths(aColumns.size(), 0);
  std::vector<std::string> aHead;
  for (const Column& aColumn : aColumns) {
    aHead.push_back(aColumn.Title);
  }
  aCells.push_back(aHead);
  for (const Row& aRow : theRows) {
    std::vector<std::string> aLine;
    for (const Column& aColumn : aColumns) {
      aLine.push_back(aColumn.Text(aRow));
    }
    aCells.push_back(aLine);
  }
  for (const auto& aLine : aCells) {
    for (std::size_t i = 0; i < aLine.size(); ++i) {
      aWidths[i] = std::max(aWidths[i], aLine[i].size());
    }
  }
  for (const auto& aLine : aCells) {
    for (std::size_t i = 0; i < aLine.size(); ++i) {
      // Every cell, the last one included, is padded to its column width, and columns are
      // separated by two spaces.
      theOut << (i ? "  " : "") << aLine[i] << std::string(aWidths[i] - aLine[i].size(), ' ');
    }
    theOut << "\n";
  }
}

void WriteCsv(const std::vector<Row>& theRows, const std::string& thePath)
{
  // The header is the union of metric keys over all rows, sorted. Rows of any kind share one
  // layout, with an empty field for each key a row lacks.
  std::vector<std::string> aKeys;
  for (const Row& aRow : theRows) {
    for (const auto& anEntry : aRow.M) {
      if (std::find(aKeys.begin(), aKeys.end(), anEntry.first) == aKeys.end()) {
        aKeys.push_back(anEntry.first);
      }
    }
  }
  std::sort(aKeys.begin(), aKeys.end());
  std::ofstream anOut(thePath);
  anOut << "set,file,format,kib";
  for (const std::string& aKey : aKeys) {
    anOut << "," << aKey;
  }
  anOut << "\n";
  for (const Row& aRow : theRows) {
    // Doubles use the stream's default formatting.
    anOut << aRow.Set << "," << aRow.File << "," << (aRow.NX ? "nx" : "creo") << "," << aRow.KiB;
    for (const std::string& aKey : aKeys) {
      anOut << ",";
      if (Has(aRow.M, aKey)) {
        anOut << Get(aRow.M, aKey);
      }
    }
    anOut << "\n";
  }
}

//! The B-rep feed's cost per face of each row, and its multiple of the median over the sample parts
//! (rows without instances); returns the summary line.
std::string FeedCostPerFace(std::vector<Row>& theRows)
{
  std::vector<double> aPartCosts;
  for (Row& aRow : theRows) {
    // Rows whose feed did not run or reported no faces are skipped; the negated comparison also
    // skips a NaN face count.
    if (!Has(aRow.M, "brep.ms") || !(Get(aRow.M, "brep.faces") > 0.0)) {
      continue;
    }
    // For example, 30 ms over 600 faces is 0.05 ms per face.
    const double aCost = Get(aRow.M, "brep.ms") / Get(aRow.M, "brep.faces");
    aRow.M["brep.ms_per_face"] = aCost;
    // Only plain parts feed the median; rows with instances and synthetic "scale/" rows are left
    // out.
    if (!(Get(aRow.M, "instances") > 0.0) && aRow.Set.compare(0, 6, "scale/") != 0) {
      aPartCosts.push_back(aCost);
    }
  }
  if (aPartCosts.empty()) {
    return "brep feed per face: no part was fed\n";
  }
  std::sort(aPartCosts.begin(), aPartCosts.end());
  const std::size_t aMiddle = aPartCosts.size() / 2;
  // Part costs of 0.1, 0.2, 0.4 and 0.5 give a median of 0.3, so a row at 0.6 ms per face gets an
  // x_median of 2.
  const double aMedian = aPartCosts.size() % 2 ? aPartCosts[aMiddle]
                                               : 0.5 * (aPartCosts[aMiddle - 1] + aPartCosts[aMiddle]);
  double aWorst = 0.0;
  std::string aWorstFile;
  for (Row& aRow : theRows) {
    if (Has(aRow.M, "brep.ms_per_face")) {
      // Every fed row gets its multiple, assemblies included, but only rows without instances
      // compete for the worst.
      const double aMultiple = Ratio(Get(aRow.M, "brep.ms_per_face"), aMedian);
      aRow.M["brep.x_median"] = aMultiple;
      if (!(Get(aRow.M, "instances") > 0.0) && aMultiple > aWorst) {
        aWorst = aMultiple;
        aWorstFile = aRow.File;
      }
    }
  }
  return "brep feed per face over " + std::to_string(aPartCosts.size()) + " parts: median=" + Num(aMedian)
         + "ms worst=" + Num(aWorst) + "x median (" + aWorstFile + ")\n";
}

//! Sums of a stage and of its anchor over the rows that have both.
void PrintTotal(const std::vector<Row>& theRows, const char* theTitle, const std::function<double(const Row&)>& theOurs,
                const std::function<double(const Row&)>& theAnchor, std::ostream& theOut)
{
  // A row missing either side is left out of both sums, so both totals cover the same files. With
  // no such rows the line shows files=0 and ratio "-".
  double anOurs = 0.0, anAnchor = 0.0;
  std::size_t aCount = 0;
  for (const Row& aRow : theRows) {
    const double a = theOurs(aRow), b = theAnchor(aRow);
    if (!std::isnan(a) && !std::isnan(b)) {
      anOurs += a;
      anAnchor += b;
      ++aCount;
    }
  }
  theOut << "total " << theTitle << ": files=" << aCount << " ours=" << Num(anOurs) << "ms anchor=" << Num(anAnchor)
         << "ms ratio=" << Num(Ratio(anOurs, anAnchor)) << "\n";
}

void Scaling(const Options& theOptions, std::vector<Row>& theRows, std::ostream& theOut)
{
  struct Source
  {
    const char* Format;
    const char* Part;
  };
  // One fixed part per format is replicated into assemblies; a missing part skips that format with
  // a note.
  const Source aSources[] = {{"creo", "creo/robotic-arm-creo7/base_support.prt.12"},
                             {"nx", "nx/robotic-arm-nx10/model1.prt"}};
  theOut << "\nscaling (per instance: time in microseconds, memory in KiB; the ratio compares each row with the "
            "100-instance one)\n";
  for (const Source& aSource : aSources) {
    const std::string aPart = theOptions.Samples + "/" + aSource.Part;
    if (!fs::exists(aPart)) {
      theOut << aSource.Format << ": sample part " << aSource.Part << " absent\n";
      continue;
    }
    const std::string aDir = theOptions.Work + "/scale/" + aSource.Format;
    double aBaseUs = NAN, aBaseKb = NAN, aFirstMs = NAN, aFirstKb = NAN;
    std::size_t aFirstCount = 0;
    // Each count writes a new assembly under Work/scale/<format> and measures it like a sample
    // file, but with twice the time limit.
    for (const std::size_t aCount : theOptions.Scale) {
      const bool anNX = std::string(aSource.Format) == "nx";
      const std::string aPath = anNX ? Bench_WriteNXAssembly(aPart, aCount, aDir)
                                     : Bench_WriteCreoAssembly(aPart, aCount, aDir);
      Row aRow;
      aRow.Set = std::string("scale/") + aSource.Format;
      aRow.File = fs::path(aPath).filename().string();
      aRow.NX = anNX;
      aRow.KiB = double(fs::file_size(aPath)) / 1024.0;
      aRow.M = Isolated(
        [&](Bench_Metrics& theMetrics) {
          Bench_TouchStage(aPath, theMetrics);
          if (anNX) {
            Bench_NXStages(aPath, theMetrics);
          } else {
            Bench_CreoStages(aPath, theMetrics);
          }
        },
        theOptions.Runs, 2 * theOptions.Timeout);
      // The reader path per instance in microseconds: 140 ms for 100 instances is 1400 us.
      const double aUs = ReaderMs(aRow.M) * 1000.0 / double(aCount);
      const double aKb = ReaderKb(aRow.M) / double(aCount);
      // The 100-instance row is the base for the ratios, so rows listed before it print no ratio.
      if (aCount == 100) {
        aBaseUs = aUs;
        aBaseKb = aKb;
      }
      // What one more instance costs, from the smallest assembly on: the part file read once is left out.
      double aMarginalUs = NAN, aMarginalKb = NAN;
      // With 50 ms at 10 instances and 140 ms at 100, the marginal cost is (140 - 50) * 1000 / 90
      // = 1000 us per extra instance. The first row has no marginal cost.
      if (aFirstCount == 0) {
        aFirstCount = aCount;
        aFirstMs = ReaderMs(aRow.M);
        aFirstKb = ReaderKb(aRow.M);
      } else {
        aMarginalUs = (ReaderMs(aRow.M) - aFirstMs) * 1000.0 / double(aCount - aFirstCount);
        aMarginalKb = (ReaderKb(aRow.M) - aFirstKb) / double(aCount - aFirstCount);
      }
      // These are stored as metrics so they reach the CSV. Scale rows are added after the table is
      // printed, so they appear only in the CSV and in these lines.
      aRow.M["scale.marginal_us"] = aMarginalUs;
      aRow.M["scale.marginal_kb"] = aMarginalKb;
      aRow.M["scale.count"] = double(aCount);
      aRow.M["scale.us_per_instance"] = aUs;
      aRow.M["scale.kb_per_instance"] = aKb;
      theOut << aSource.Format << " instances=" << aCount << " read=" << Cell(aRow.M, "read")
             << " transfer=" << Cell(aRow.M, "transfer") << " brep=" << Cell(aRow.M, "brep")
             << " doc-instances=" << Num(Get(aRow.M, "instances")) << " per-instance=" << Num(aUs) << "us/"
             << Num(aKb) << "KiB marginal=" << Num(aMarginalUs) << "us/" << Num(aMarginalKb) << "KiB";
      if (!std::isnan(aBaseUs)) {
        theOut << " time-ratio=" << Num(Ratio(aUs, aBaseUs)) << " memory-ratio=" << Num(Ratio(aKb, aBaseKb));
      }
      // NX lists each member twice (two record kinds), as real assemblies do.
      const double anExpected = double(aCount) * (anNX ? 2.0 : 1.0);
      // The comparison is exact. A missing members key is NaN, so it always warns.
      if (Get(aRow.M, "members") != anExpected) {
        theOut << " WARNING: the model holds " << Num(Get(aRow.M, "members")) << " members, not " << Num(anExpected);
      }
      theOut << "\n";
      theRows.push_back(aRow);
    }
  }
}

// Printed for an unknown flag or for a flag that lacks its value; the exit code is 2.
int Usage()
{
  std::cerr << "usage: telva-bench [--quick] [--runs N] [--samples DIR] [--work DIR] [--csv FILE]\n"
               "                   [--olefile-script FILE] [--python EXE] [--only TEXT] [--no-scale] [--no-samples]\n"
               "                   [--scale N,N,...]\n";
  return 2;
}

} // namespace

int main(int argc, char** argv)
{
  telva::internal::Base_Helper::InitStatic();
  Options anOptions;
  bool aScale = true;
  bool aSamples = true;
  // Flags apply in order, so a later --quick overrides an earlier --runs and the reverse. A value
  // flag given last has no value and falls through to Usage.
  for (int i = 1; i < argc; ++i) {
    const std::string anArg = argv[i];
    const bool aValue = i + 1 < argc;
    if (anArg == "--quick") {
      anOptions.Runs = 3;
      anOptions.StepRuns = 1;
      anOptions.Timeout = 60;
    } else if (anArg == "--runs" && aValue) {
      // This also sets the STEP runs, and a value below 1 or a non-numeric value becomes 1.
      anOptions.Runs = std::max(1, std::atoi(argv[++i]));
      anOptions.StepRuns = anOptions.Runs;
    } else if (anArg == "--samples" && aValue) {
      anOptions.Samples = argv[++i];
    } else if (anArg == "--work" && aValue) {
      anOptions.Work = argv[++i];
    } else if (anArg == "--csv" && aValue) {
      anOptions.Csv = argv[++i];
    } else if (anArg == "--olefile-script" && aValue) {
      anOptions.OlefileScript = argv[++i];
    } else if (anArg == "--python" && aValue) {
      anOptions.Python = argv[++i];
    } else if (anArg == "--only" && aValue) {
      anOptions.Only = argv[++i];
    } else if (anArg == "--no-scale") {
      aScale = false;
    } else if (anArg == "--scale" && aValue) {
      // Comma-separated instance counts; the per-instance ratio is taken against 100 when it is listed.
      anOptions.Scale.clear();
      std::istringstream aList(argv[++i]);
      std::string aCount;
      while (std::getline(aList, aCount, ',')) {
        // Counts that are unparsable or outside 1..1000000 are dropped. An empty list makes
        // Scaling measure nothing.
        const long aValueOf = std::atol(aCount.c_str());
        if (aValueOf > 0 && aValueOf <= 1000000) {
          anOptions.Scale.push_back(static_cast<std::size_t>(aValueOf));
        }
      }
    } else if (anArg == "--no-samples") {
      aSamples = false;
    } else {
      return Usage();
    }
  }
  // The work directory must exist before payloads and assemblies are written under it.
  fs::create_directories(anOptions.Work);
  const std::vector<std::string> aFiles = aSamples ? SampleFiles(anOptions) : std::vector<std::string>();
  // With --no-samples the table is empty and only the scaling part produces rows.
  if (aFiles.empty() && aSamples) {
    std::cerr << "telva-bench: no sample files under " << anOptions.Samples << "\n";
    return 1;
  }
  // Registries and other statics are built on first use; build them here, once per format, so that no
  // measured child pays for them. Transfer is left out: the geometry may start worker threads, which a
  // forked child would not have.
  for (const bool anNX : {false, true}) {
    // One file per format is enough. A file whose read fails moves the warm-up on to the next file
    // of that format.
    for (const std::string& aFile : aFiles) {
      if (Bench_IsNXFile(aFile) != anNX) {
        continue;
      }
      Bench_Metrics aWarm;
      if (anNX) {
        Bench_NXStages(aFile, aWarm, false);
      } else {
        Bench_CreoStages(aFile, aWarm, false);
      }
      if (Has(aWarm, "read.ms")) {
        break;
      }
    }
  }
  std::vector<Row> aRows;
  std::vector<std::string> aPayloads;
  const double aStart = Bench_NowMs();
  for (std::size_t i = 0; i < aFiles.size(); ++i) {
    // Progress goes to stderr so that stdout holds only the report.
    std::cerr << "[" << (i + 1) << "/" << aFiles.size() << "] " << aFiles[i] << "\n";
    aRows.push_back(MeasureFile(anOptions, aFiles[i], aPayloads));
  }
  // This must run before PrintTable, because it adds the brep.ms_per_face and brep.x_median keys
  // the table shows.
  const std::string aFeedCost = FeedCostPerFace(aRows);
  std::cout << "runs per file: " << anOptions.Runs << " (STEP: " << anOptions.StepRuns
            << "); cells are median wall time in ms / peak resident growth of the stage; '-' = stage did not run\n\n";
  PrintTable(aRows, std::cout);
  std::cout << "\n";
  PrintTotal(aRows, "lzw vs gzip -dc (one process per file)", [](const Row& r) { return Get(r.M, "lzw.ms"); },
             [](const Row& r) { return Get(r.M, "gzip.ms"); }, std::cout);
  if (!aPayloads.empty()) {
    // One process over every payload, so that its start-up cost is paid once.
    std::vector<std::string> anArgs = {"gzip", "-dc"};
    anArgs.insert(anArgs.end(), aPayloads.begin(), aPayloads.end());
    double anOurs = 0.0;
    // Only files measured by both LZW and gzip count, so both sides cover the same payloads.
    for (const Row& aRow : aRows) {
      if (Has(aRow.M, "gzip.ms") && Has(aRow.M, "lzw.ms")) {
        anOurs += Get(aRow.M, "lzw.ms");
      }
    }
    const double aGzip = ProgramMs(anArgs, anOptions.Runs);
    // What gzip costs before it decodes anything: a one-byte payload.
    const std::string aSmallest = anOptions.Work + "/lzw/one-byte.Z";
    // Written in binary mode so that the bytes reach the file unchanged.
    std::ofstream(aSmallest, std::ios::binary) << std::string("\x1f\x9d\x10\x61\x00", 5);
    // Taking this start-up time off the combined gzip time leaves roughly its decoding work.
    const double aStartUp = ProgramMs({"gzip", "-dc", aSmallest}, anOptions.Runs);
    std::cout << "total lzw vs one gzip -dc over all " << aPayloads.size() << " payloads: ours=" << Num(anOurs)
              << "ms anchor=" << Num(aGzip) << "ms ratio=" << Num(Ratio(anOurs, aGzip)) << "; gzip start-up "
              << Num(aStartUp) << "ms, ratio without it=" << Num(Ratio(anOurs, aGzip - aStartUp)) << "\n";
  }
  PrintTotal(aRows, "compound-file reading vs olefile", [](const Row& r) { return Get(r.M, "cfb.ms"); },
             [](const Row& r) { return Get(r.M, "olefile.ms"); }, std::cout);
  PrintTotal(aRows, "block stream vs zlib inflate", [](const Row& r) { return Get(r.M, "inflate.ms"); },
             [](const Row& r) { return Get(r.M, "zlib.ms"); }, std::cout);
  // Only rows with a STEP export are compared; the others give NaN and are left out.
  PrintTotal(aRows, "read+transfer+brep vs STEP read+transfer", [](const Row& r) {
    return Has(r.M, "step.ms") ? ReaderMs(r.M) : NAN; }, [](const Row& r) { return Get(r.M, "step.ms"); }, std::cout);
  std::cout << aFeedCost;
  PrintTotal(aRows, "read vs touch", [](const Row& r) { return Get(r.M, "read.ms"); },
             [](const Row& r) { return Get(r.M, "touch.ms"); }, std::cout);
  PrintTotal(aRows, "read vs cat", [](const Row& r) { return Get(r.M, "read.ms"); },
             [](const Row& r) { return Get(r.M, "cat.ms"); }, std::cout);
  // Runs after the table and the totals, so its rows reach only the CSV written next.
  if (aScale) {
    Scaling(anOptions, aRows, std::cout);
  }
  WriteCsv(aRows, anOptions.Csv);
  // The elapsed time counts from the first measured sample file and so leaves out the warm-up.
  std::cout << "\ncsv: " << anOptions.Csv << "\nelapsed: " << Num((Bench_NowMs() - aStart) / 1000.0) << "s\n";
  return 0;
}
