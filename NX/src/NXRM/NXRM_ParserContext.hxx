#ifndef _NXRM_ParserContext_HeaderFile
#define _NXRM_ParserContext_HeaderFile

#include <NXRM_OMLayout.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace telva {
namespace internal {

class NXBase_OMPartition;
class NXRM_BaseDriver;
class NXRM_DriverRegistry;
class NXSchema_BaseEntity;

//! What a driver may ask while one object of a partition is read: the partition's encoding and tables, its
//! objects by id, the current object's id and class, and the driver registry. Made by the object-model parser
//! for each object; it owns nothing.
//! It also keeps the nesting budget of the read: sub-objects and superclass parts are read by nested driver
//! calls whose depth the file decides, so every nested call takes a NestingScope.
class NXRM_ParserContext
{
public:
  //! Deepest nesting of sub-objects and superclass parts inside one object. Real files nest a few levels
  //! (attribute chains are the deepest); the bound keeps the stack small under hostile chains.
  static constexpr int THE_MAX_NESTING = 256;

  NXRM_ParserContext(NXBase_OMPartition* thePartition, const NXRM_DriverRegistry* theRegistry,
                     const OMLayout* theLayout, std::uint64_t theObjectId, const ClassDescriptor* theClassDescriptor);

  NXRM_ParserContext(const NXRM_ParserContext&) = delete;
  NXRM_ParserContext& operator=(const NXRM_ParserContext&) = delete;

  //! The object under the id in the partition (a new counted reference), or null.
  boost::intrusive_ptr<NXSchema_BaseEntity> FindObject(std::uint64_t theId) const;
  //! Whether the compact encodings are in force.
  bool IsCompressed() const { return (myLayout->flags & OMLayout::FlagCompact) != 0; }
  //! Whether plain integers are big-endian.
  bool ByteOrder() const { return myLayout->bigEndian; }
  std::uint64_t CurrentObjectId() const { return myObjectId; }
  //! Id of the first external entity: external references take ids from here on.
  std::int64_t FirstExternalId() const { return myLayout->objectCount; }
  std::size_t AttributeCount() const { return myLayout->attributes.size(); }
  //! The class-table entry at the index, or null when the index lies outside the table.
  const ClassDescriptor* ClassDescriptorAt(std::int32_t theIndex) const;
  //! The attribute-table entry at the index; the caller has tested the index against AttributeCount.
  const AttributeDescriptor& AttributeDescriptorAt(std::uint32_t theIndex) const
  {
    return myLayout->attributes[theIndex];
  }
  //! The superclass (null for a root class) of the first class-table entry named theClassName, as stored or
  //! without the class prefix. Throws NXBase_Exception when no entry has the name.
  const ClassDescriptor* FindSuperclassDescriptor(const telva_string& theClassName) const;
  //! The driver registered under the key, or null.
  const NXRM_BaseDriver* FindDriver(const telva_string& theKey) const;

  //! Class-table entry of the object being read.
  const ClassDescriptor* CurrentClassDescriptor() const { return myClassDescriptor; }
  const OMLayout& Layout() const { return *myLayout; }
  NXBase_OMPartition* Partition() const { return myPartition; }

  //! One level of nested reading; throws NXBase_Exception beyond THE_MAX_NESTING levels.
  class NestingScope
  {
  public:
    explicit NestingScope(const NXRM_ParserContext& theContext);
    ~NestingScope() { --myContext.myNesting; }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;

  private:
    const NXRM_ParserContext& myContext;
  };

private:
  NXBase_OMPartition* myPartition;
  const NXRM_DriverRegistry* myRegistry;
  const OMLayout* myLayout;
  std::uint64_t myObjectId;
  const ClassDescriptor* myClassDescriptor;
  mutable int myNesting = 0;
};

} // namespace internal
} // namespace telva

#endif
