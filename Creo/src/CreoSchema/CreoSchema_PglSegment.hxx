#ifndef _CreoSchema_PglSegment_HeaderFile
#define _CreoSchema_PglSegment_HeaderFile

#include <CreoSchema_Entity.hxx>

namespace telva {
namespace internal {

class CreoSchema_Surface;

//! A pgl segment, naming one face.
class CreoSchema_PglSegment : public CreoSchema_Entity
{
public:
  CreoSchema_PglSegment();
  ~CreoSchema_PglSegment() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! The face that the segment names; not owned.
  CreoSchema_Surface* surface;
};

} // namespace internal
} // namespace telva

#endif
