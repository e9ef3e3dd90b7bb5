// telva-inspect creo-geom FILE: converts every face reached from the part's solid and quilt chains
// in one generator pass and prints, per primitive class, the faces converted and failed, the edges
// built and the edges shared by two faces, then the messages and a summary with the total area.
#include "Inspect_Command.hxx"
#include "Inspect_LogLines.hxx"

#include <CreoBase_Model.hxx>
#include <CreoBase_ModelBuilder.hxx>
#include <CreoModelG_PassReport.hxx>
#include <CreoRM_Parser.hxx>
#include <CreoSchema_Entity.hxx>

#include <telva/Base_ProgressStatus.hxx>

#include <boost/core/demangle.hpp>

#include <cstdio>
#include <map>
#include <ostream>
#include <typeinfo>

namespace {

using namespace telva;
using namespace telva::internal;

// Copies the 1-based characters and writes '?' for each one outside ASCII.
std::string Text(const TCollection_ExtendedString& theText)
{
  std::string aText;
  for (Standard_Integer anIndex = 1; anIndex <= theText.Length(); ++anIndex) {
    const Standard_ExtCharacter aChar = theText.Value(anIndex);
    aText += aChar < 128 ? char(aChar) : '?';
  }
  return aText;
}

// Returns the demangled dynamic type with its namespaces stripped, or "?" for a null entity.
std::string ClassName(const Base_HandledObject* theEntity)
{
  if (!theEntity) {
    return "?";
  }
  std::string aName = boost::core::demangle(typeid(*theEntity).name());
  const std::size_t aColon = aName.rfind("::");
  return aColon == std::string::npos ? aName : aName.substr(aColon + 2);
}

// Prints six significant digits, e.g. 0.000123456789 prints as 0.000123457.
std::string Number(double theValue)
{
  char aText[64];
  std::snprintf(aText, sizeof(aText), "%.6g", theValue);
  return aText;
}

int Run(const std::vector<std::string>& theArgs, std::ostream& theOut)
{
  if (theArgs.size() != 1) {
    return Inspect_Usage;
  }
  const Base_UTF16String aPath(theArgs[0]);
  theOut << "file: " << theArgs[0] << "\n";
  Inspect_LogLines aLog;
  const CreoBase_ModelBuilder aBuilder;
  CreoRM_Parser aParser(Base_ProgressStatus(), aBuilder);
  // Null when the file gives no model; that path prints the captured lines and exits with
  // Inspect_NoModel.
  const std::shared_ptr<CreoBase_Model> aModel = ParseWithStandardSections(aParser, aPath);
  if (!aModel) {
    theOut << "no model\n";
    aLog.Print(theOut);
    return Inspect_NoModel;
  }
  const CreoModelG_PassReport aReport = CreoModelG_PassReport::OfModel(*aModel);
  theOut << "unit: " << aReport.UnitCoef << "\n";
  theOut << "reached: solid=" << aReport.SolidFaces << " sheet=" << aReport.SheetFaces << "\n";
  for (const auto& aTally : aReport.Tallies) {
    theOut << "class " << aTally.first << " faces=" << aTally.second.Faces << " converted=" << aTally.second.Converted
           << " failed=" << aTally.second.Failed << " edges=" << aTally.second.Edges
           << " shared=" << aTally.second.Shared << " gap=" << Number(aTally.second.MaxGap) << "\n";
  }
  for (const auto& aFailed : aReport.FailedFaces) {
    theOut << "failed face=" << aFailed.first << " class=" << aFailed.second << "\n";
  }
  // Identical messages are merged. The key is the entity's class plus the text, the value how
  // often it occurred, and the map prints them sorted.
  std::map<std::string, std::size_t> aMessages;
  for (const auto& aMessage : aReport.Messages) {
    ++aMessages[ClassName(aMessage.Entity.get()) + ": " + Text(aMessage.Text)];
  }
  for (const auto& aMessage : aMessages) {
    theOut << "message " << aMessage.first << " (" << aMessage.second << ")\n";
  }
  // Counts every reached face, solid or sheet. The failed count is derived as reached minus
  // converted, e.g. 120 + 8 reached with 125 converted prints failed=3.
  const std::size_t aFaces = aReport.SolidFaces + aReport.SheetFaces;
  aLog.Print(theOut);
  theOut << "summary: faces=" << aFaces << " converted=" << aReport.Converted
         << " failed=" << aFaces - aReport.Converted << " edges=" << aReport.Edges << " shared=" << aReport.Shared
         << " area=" << Number(aReport.Area) << "\n";
  return Inspect_Ok;
}

// Registered with the command list during static initialisation.
const Inspect_Command theCommand("creo-geom",
                                 "creo-geom FILE          Creo faces as Open CASCADE faces: counts, messages, area",
                                 Run);

} // namespace
