#ifndef _NXBase_BlockStream_HeaderFile
#define _NXBase_BlockStream_HeaderFile

#include <istream>
#include <memory>
#include <vector>

namespace telva {
namespace internal {

class NXBase_ParasolidPartition;

//! The Parasolid data of a partition, resolved from its block descriptor: the bytes (stored or inflated)
//! and a seekable input stream over them. The stream reads the bytes in place; it is declared after them,
//! so it goes first.
struct NXBase_BlockStream
{
  std::vector<char> bytes;
  const char* begin = nullptr;
  const char* end = nullptr;
  std::unique_ptr<std::istream> stream;

  //! Fills theBlock from the partition's descriptor, following indirect blocks into other partitions of the
  //! same model. A descriptor that points outside its partition, names a partition the model lacks, or
  //! leads round a cycle raises NXBase_Exception; inflated data is capped in proportion to its stored size.
  //! Errors of the zlib decompressor leave as Boost.Iostreams raises them.
  static void Open(NXBase_BlockStream& theBlock, const NXBase_ParasolidPartition& thePartition);
};

//! The operation under its design name.
inline void OpenBlockStream(NXBase_BlockStream& theBlock, const NXBase_ParasolidPartition& thePartition)
{
  NXBase_BlockStream::Open(theBlock, thePartition);
}

} // namespace internal
} // namespace telva

#endif
