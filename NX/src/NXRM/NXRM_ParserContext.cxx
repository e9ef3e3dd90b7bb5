/*
 * Answers the lookups that drivers make through the parser context and keeps its nesting count.
 * The table and object lookups give null for an absent partition or registry, or for an index
 * outside the table. Only the superclass lookup throws, when no class-table entry has the name.
 * NestingScope works on the context's mutable counter, so drivers that hold only a const context
 * can still open levels.
 */
#include <NXRM_ParserContext.hxx>

#include <NXBase_Exception.hxx>
#include <NXBase_OMPartition.hxx>
#include <NXRM_DriverKey.hxx>
#include <NXRM_DriverRegistry.hxx>

#include <string>

namespace telva {
namespace internal {

NXRM_ParserContext::NXRM_ParserContext(NXBase_OMPartition* thePartition, const NXRM_DriverRegistry* theRegistry,
                                       const OMLayout* theLayout, std::uint64_t theObjectId,
                                       const ClassDescriptor* theClassDescriptor)
  : myPartition(thePartition)
  , myRegistry(theRegistry)
  , myLayout(theLayout)
  , myObjectId(theObjectId)
  , myClassDescriptor(theClassDescriptor)
{
}

boost::intrusive_ptr<NXSchema_BaseEntity> NXRM_ParserContext::FindObject(std::uint64_t theId) const
{
  // A context built without a partition answers every id with null.
  return myPartition ? myPartition->Find(theId) : boost::intrusive_ptr<NXSchema_BaseEntity>();
}

const ClassDescriptor* NXRM_ParserContext::ClassDescriptorAt(std::int32_t theIndex) const
{
  // Negative indices and those at or past the table size give null; in a table of seven classes,
  // index 7 gives null.
  if (theIndex < 0 || static_cast<std::size_t>(theIndex) >= myLayout->classes.size()) {
    return nullptr;
  }
  return &myLayout->classes[static_cast<std::size_t>(theIndex)];
}

const ClassDescriptor* NXRM_ParserContext::FindSuperclassDescriptor(const telva_string& theClassName) const
{
  // Every object's superclass step asks: a scan of the class table per object would cost objects times
  // classes.
  if (const ClassDescriptor* aClass = myLayout->FindClass(theClassName)) {
    return aClass->superclass;
  }
  throw NXBase_Exception(Base_UTF16String("NX: the class table has no entry for class " + theClassName));
}

const NXRM_BaseDriver* NXRM_ParserContext::FindDriver(const telva_string& theKey) const
{
  return myRegistry ? myRegistry->Find(theKey) : nullptr;
}

NXRM_ParserContext::NestingScope::NestingScope(const NXRM_ParserContext& theContext)
  : myContext(theContext)
{
  // The check comes before the increment, so the 257th nested scope throws and leaves the count
  // unchanged; each scope that was built undoes exactly its own increment in its destructor.
  if (myContext.myNesting >= THE_MAX_NESTING) {
    throw NXBase_Exception(Base_UTF16String("NX: object " + std::to_string(myContext.myObjectId)
                                            + " nests sub-objects or superclass parts deeper than "
                                            + std::to_string(THE_MAX_NESTING) + " levels"));
  }
  ++myContext.myNesting;
}

} // namespace internal
} // namespace telva
