#ifndef _CreoModelG_FaceGenerator_HeaderFile
#define _CreoModelG_FaceGenerator_HeaderFile

#include <TopoDS_Shape.hxx>

#include <memory>
#include <string>
#include <vector>

namespace telva {
class Base_ProgressStatus;

namespace internal {

class CreoSchema_Surface;

//! Converts the face records of one pass into faces; the faces of one pass share their edges.
class CreoModelG_FacePass
{
public:
  virtual ~CreoModelG_FacePass();

  //! The face, or compound of faces, of theSurface; a null shape when it was not converted.
  virtual TopoDS_Shape Convert(CreoSchema_Surface& theSurface) = 0;
  //! Records a failure about theSurface.
  virtual void AddFailMessage(CreoSchema_Surface& theSurface, const char* theText) = 0;
  //! The texts of the messages recorded since the last call.
  virtual std::vector<std::string> TakeMessages();
};

//! Starts the passes of the B-rep provider. The library's own runs the core's geometry generator; tests
//! may hand the provider another.
class CreoModelG_FaceGenerator
{
public:
  virtual ~CreoModelG_FaceGenerator();

  //! A new pass whose lengths are multiplied by theUnitCoef, polling theStatus.
  virtual std::unique_ptr<CreoModelG_FacePass> StartPass(double theUnitCoef, Base_ProgressStatus& theStatus) const = 0;

  //! The library's own generator.
  static std::shared_ptr<const CreoModelG_FaceGenerator> Default();
};

} // namespace internal
} // namespace telva

#endif
