#ifndef _Para_Reader_Private_HeaderFile
#define _Para_Reader_Private_HeaderFile

#include <telva/Base_ProgressStatus.hxx>
#include <telva/ParaBase_Model.hxx>

#include <iosfwd>
#include <memory>

namespace telva {
namespace internal {

//! Reads a Parasolid stream into a ParaBase_Model. It reads the library's own text form (see Para/README.md);
//! a stream in any other form, real Parasolid data included, yields no model and a level-4 message.
class TELVA_EXPORT Para_Reader_Private
{
public:
  //! Streams longer than this are not read.
  static constexpr std::size_t THE_MAX_STREAM_SIZE = std::size_t(64) << 20;
  //! Bodies beyond this many make the stream unreadable.
  static constexpr std::size_t THE_MAX_BODIES = 4096;

  //! Fills theModel with a new model and returns true, or leaves it null and returns false.
  //! theIsPartial is accepted for the callers' sake and changes nothing. A cancelled status reads nothing.
  static bool ReadFile(std::istream& theStream, std::shared_ptr<ParaBase_Model>& theModel, bool theIsPartial,
                       Base_ProgressStatus& theStatus);
};

} // namespace internal
} // namespace telva

#endif
