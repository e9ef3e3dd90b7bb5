// telva-inspect nx FILE: reads an NX part file with NX_Reader and prints its models and the log. A partition
// line gives the size of a Parasolid partition in bytes and that of an object-model partition in entries
// (the objects created and the external entities).
#include "Inspect_Command.hxx"
#include "Inspect_LogLines.hxx"

#include <NXBase_Model.hxx>
#include <NXBase_OMPartition.hxx>
#include <NXBase_ParasolidPartition.hxx>
#include <NXImpl_Reader.hxx>

#include <telva/NX_Reader.hxx>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

using namespace telva::internal;

//! Reaches the implementation, whose model set the tool prints.
class InspectReader : public telva::NX_Reader
{
public:
  // Casts the base reader's implementation pointer to NXImpl_Reader so Run can reach the model set
  // after reading; the cast assumes Impl() holds that concrete type.
  const NXImpl_Reader& Implementation() const { return *static_cast<const NXImpl_Reader*>(Impl()); }
};

// Prints one line per partition of the model in ascending id order, adding a kind and a size for
// the two partition types it knows.
void PrintPartitions(const NXBase_Model& theModel, std::ostream& theOut)
{
  // Ids are copied out and sorted so the lines do not follow the container's own iteration order;
  // each is then looked up again with at(), whose id came from the same container.
  std::vector<std::uint64_t> anIds;
  for (const auto& anEntry : theModel.Partitions()) {
    anIds.push_back(anEntry.first);
  }
  std::sort(anIds.begin(), anIds.end());
  for (const std::uint64_t anId : anIds) {
    const NXBase_Partition* aPartition = theModel.Partitions().at(anId).get();
    theOut << "partition: id=" << anId << " type=" << aPartition->Type();
    // A partition of neither type ends its line after its id and type.
    if (const auto* aParasolid = dynamic_cast<const NXBase_ParasolidPartition*>(aPartition)) {
      theOut << " kind=parasolid size=" << aParasolid->Bytes().size();
    } else if (const auto* anObjectModel = dynamic_cast<const NXBase_OMPartition*>(aPartition)) {
      // Its bytes are gone once parsed; its size is the number of entries it holds.
      theOut << " kind=object-model entries=" << anObjectModel->Size();
    }
    theOut << "\n";
  }
}

int Run(const std::vector<std::string>& theArgs, std::ostream& theOut)
{
  // Anything but exactly one argument, the file path, yields the usage code without reading.
  if (theArgs.size() != 1) {
    return Inspect_Usage;
  }
  Inspect_LogLines aLog;
  InspectReader aReader;
  // The result is kept only for the exit code; whatever models the reader built are printed even
  // when it failed.
  const bool aRead = aReader.ReadFile(telva::Base_UTF16String(theArgs[0]));
  const NXBase_ModelSet& aSet = aReader.Implementation().ModelSet();
  const auto& aMain = aSet.MainModel();
  std::string aMainName = "none";
  std::size_t aPartitionCount = 0;
  // Without a main model the name stays none and the partition count stays 0, and the summary
  // reports these values.
  if (aMain) {
    aMainName = aMain->Name().ToStdString();
    aPartitionCount = aMain->Partitions().size();
    theOut << "main: " << aMainName << " format=" << aMain->FormatNumber() << " partitions=" << aPartitionCount
           << " trailing-records=" << aMain->TrailingRecords().size() << "\n";
    PrintPartitions(*aMain, theOut);
    // Records of type 6 print four fields each, indexed from 0; when the model has no table of
    // that type, no record lines appear.
    if (const NXBase_PartRecordTable* aTable = aMain->PartRecordsByType(6)) {
      for (std::size_t i = 0; i < aTable->records.size(); ++i) {
        const NXBase_PartRecord& aRecord = aTable->records[i];
        theOut << "record: " << i << " file=" << aRecord.fields[0] << " kind=" << aRecord.fields[1]
               << " third=" << aRecord.fields[2] << " fourth=" << aRecord.fields[3] << "\n";
      }
    }
  } else {
    theOut << "main: none\n";
  }
  // Referenced models are keyed by a name string; the pairs are sorted, key first, so their order
  // is stable from run to run.
  std::vector<std::pair<std::string, const NXBase_Model*>> aReferenced;
  for (const auto& anEntry : aSet.ReferencedModels()) {
    aReferenced.emplace_back(anEntry.first.ToStdString(), anEntry.second.get());
  }
  std::sort(aReferenced.begin(), aReferenced.end());
  for (const auto& anEntry : aReferenced) {
    theOut << "referenced: " << anEntry.first << " name=" << anEntry.second->Name().ToStdString()
           << " format=" << anEntry.second->FormatNumber() << " partitions=" << anEntry.second->Partitions().size()
           << " trailing-records=" << anEntry.second->TrailingRecords().size() << "\n";
  }
  // The log goes out after all model lines and before the summary.
  aLog.Print(theOut);
  // Warnings and errors are the log counts at levels 3 and 4.
  theOut << "summary: main=" << aMainName << " referenced=" << aReferenced.size() << " partitions=" << aPartitionCount
         << " warnings=" << aLog.Count(3) << " errors=" << aLog.Count(4) << "\n";
  // A failed read gives Inspect_NoModel even though model lines may already have been printed.
  return aRead ? Inspect_Ok : Inspect_NoModel;
}

// Pairs the command name nx and its help line with Run.
const Inspect_Command theCommand("nx", "nx FILE                  read an NX part file and its referenced part files",
                                 Run);

} // namespace
