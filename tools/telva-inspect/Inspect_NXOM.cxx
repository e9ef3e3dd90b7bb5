// telva-inspect nx-om FILE [--fields]: the object-model partitions of an NX part file as the object-model parser
// reads them: header fields, class tables with their drivers, the objects created, failed and left with unread
// bytes per class, the attribute table; with --fields, every created object's fields.
#include "Inspect_Command.hxx"
#include "Inspect_LogLines.hxx"
#include "Inspect_NXFieldPrinter.hxx"

#include <NXBase_HiddenTexts.hxx>
#include <NXRM_DriverKey.hxx>
#include <NXRM_DriverRegistry.hxx>
#include <NXRM_ModelIndexReader.hxx>
#include <NXRM_OMParser.hxx>
#include <NXRM_PartitionDirectory.hxx>
#include <NXRM_Storage.hxx>
#include <NXSchema_ExternalEntity.hxx>


#include <algorithm>
#include <map>
#include <ostream>
#include <sstream>
#include <vector>

namespace {

using namespace telva::internal;

struct Totals
{
  std::size_t partitions = 0;
  std::size_t classes = 0;
  std::size_t objects = 0;
  std::size_t created = 0;
  std::size_t failed = 0;
};

//! The part records of the model index by partition id; empty when the file has no index or it cannot be read
//! (the records then only name external references where the partition carries its own).
NXBase_ModelIndex::PartRecordTableMap ReadIndexRecords(const NXRM_Storage& theStorage)
{
  const telva_string anIndexName(NXBase_HiddenTexts::ModelIndexStream);
  if (!theStorage.HasStream(anIndexName)) {
    return {};
  }
  try {
    const NXRM_Storage::ByteVector aBytes = theStorage.ReadStream(anIndexName);
    Base_ByteView aView(aBytes.data(), aBytes.size());
    ModelIndexHeader aHeader;
    return ParseModelIndex(aHeader, aView).partRecordTables;
  } catch (const std::exception&) {
    return {};
  }
}

void PrintPartition(std::uint64_t theId, std::int32_t theType, const telva::internal::Base_ByteView& theBytes,
                    const NXBase_PartRecordTable* theIndexRecords, bool theFields, std::ostream& theOut,
                    Totals& theTotals)
{
  NXRM_OMParser aParser(0, theType);
  Base_ByteView aView = theBytes;
  aParser.Parse(aView);
  const OMLayout& aLayout = *aParser.Layout();
  const auto& aRecords = aParser.PartRecords();
  theOut << "partition: id=" << theId << " type=" << theType << " format=" << aLayout.format << " flags=0x" << std::hex
         << aLayout.flags << std::dec << " byte-order=" << (aLayout.bigEndian ? "big" : "little")
         << " encoding=" << ((aLayout.flags & OMLayout::FlagCompact) ? "packed" : "plain")
         << " objects=" << aLayout.objectCount << " classes=" << aLayout.classCount
         << " attributes=" << aLayout.attributes.size() << " externals=" << aLayout.externalCount
         << " strings=" << aLayout.stringCount << " part-records=" << (aRecords ? aRecords->records.size() : 0)
         << " created=" << aParser.NbCreatedObjects() << " failed=" << aParser.NbFailedObjects()
         << " unread-tails=" << aParser.NbUnreadTails() << "\n";
  // Embedded objects are created while their owners are read: the walk over the created objects counts them,
  // and prints the fields when asked.
  std::ostringstream aBlocks;
  // The reader takes the index's records over the partition's own; so does the printer.
  Inspect_NXFieldPrinter aPrinter(aBlocks, *aParser.Partition(),
                                  theIndexRecords ? theIndexRecords : (aRecords ? &*aRecords : nullptr));
  for (const auto& anEntry : *aParser.Partition()) {
    if (!dynamic_cast<const NXSchema_ExternalEntity*>(anEntry.Object.get())) {
      aPrinter.Print(anEntry.Id, *anEntry.Object);
    }
  }
  std::map<std::string, std::size_t> anEmbedded = aPrinter.SubObjects();
  const NXRM_DriverRegistry& aRegistry = GetDriverRegistry();
  const auto& aTallies = aParser.ClassTallies();
  for (std::size_t i = 0; i < aLayout.classes.size(); ++i) {
    const ClassDescriptor& aClass = aLayout.classes[i];
    const NXRM_OMParser::ClassTally aTally = i < aTallies.size() ? aTallies[i] : NXRM_OMParser::ClassTally();
    std::size_t aCreated = aTally.created;
    const auto anEmbeddedCount = anEmbedded.find(StripClassPrefix(aClass.name).c_str());
    if (anEmbeddedCount != anEmbedded.end()) {
      aCreated += anEmbeddedCount->second;
      anEmbedded.erase(anEmbeddedCount);
    }
    theOut << "class: " << i << " name=" << StripClassPrefix(aClass.name) << " version=" << aClass.version
           << " objects=" << aClass.objectCounter << " created=" << aCreated
           << " driver=" << (aRegistry.Find(MakeDriverKey(aClass, true)) ? "yes" : "no");
    if (aTally.failed > 0) {
      theOut << " failed=" << aTally.failed;
    }
    if (aTally.unreadTails > 0) {
      theOut << " unread-tails=" << aTally.unreadTails << " unread-bytes=" << aTally.fewestUnread << "-"
             << aTally.mostUnread;
    }
    theOut << "\n";
  }
  for (std::size_t i = 0; i < aLayout.attributes.size(); ++i) {
    const AttributeDescriptor& anAttribute = aLayout.attributes[i];
    theOut << "attribute: " << i << " name=" << anAttribute.name << " class=" << StripClassPrefix(anAttribute.valueClass)
           << " version=" << anAttribute.version << "\n";
  }
  if (theFields) {
    theOut << aBlocks.str();
  }
  ++theTotals.partitions;
  theTotals.classes += aLayout.classes.size();
  theTotals.objects += static_cast<std::size_t>(aLayout.objectCount);
  theTotals.created += aParser.NbCreatedObjects();
  theTotals.failed += aParser.NbFailedObjects();
}

int Run(const std::vector<std::string>& theArgs, std::ostream& theOut)
{
  const bool isFields = theArgs.size() == 2 && theArgs[1] == "--fields";
  if (theArgs.size() != 1 && !isFields) {
    return Inspect_Usage;
  }
  std::unique_ptr<NXRM_Storage> aStorage = OpenStorage(telva::Base_UTF16String(theArgs[0]));
  if (!aStorage) {
    theOut << "error: the file cannot be opened or mapped\n";
    return Inspect_NoModel;
  }
  const std::unique_ptr<PartitionDirectory> aDirectory = ReadPartitionDirectory(*aStorage);
  std::vector<std::uint64_t> anIds;
  for (const auto& anEntry : aDirectory->partitionBytes) {
    if (IsOMPartitionType(aDirectory->TypeOf(anEntry.first))) {
      anIds.push_back(anEntry.first);
    }
  }
  std::sort(anIds.begin(), anIds.end());
  // Objects that fail are logged at level 4, what is read in their place at level 3.
  Inspect_LogLines aLog;
  const NXBase_ModelIndex::PartRecordTableMap anIndexRecords = ReadIndexRecords(*aStorage);
  Totals aTotals;
  for (const std::uint64_t anId : anIds) {
    const auto aRecords = anIndexRecords.find(anId);
    PrintPartition(anId, aDirectory->TypeOf(anId), aDirectory->partitionBytes.at(anId),
                   aRecords == anIndexRecords.end() ? nullptr : &aRecords->second, isFields, theOut, aTotals);
  }
  aLog.Print(theOut);
  theOut << "warnings: " << aLog.Count(3) << "\n";
  theOut << "summary: partitions=" << aTotals.partitions << " classes=" << aTotals.classes
         << " objects=" << aTotals.objects << " created=" << aTotals.created << " failed=" << aTotals.failed << "\n";
  return Inspect_Ok;
}

const Inspect_Command theCommand("nx-om",
                                 "nx-om FILE [--fields]     object-model partitions of an NX part file; with --fields "
                                 "every created object's fields",
                                 Run);

} // namespace
