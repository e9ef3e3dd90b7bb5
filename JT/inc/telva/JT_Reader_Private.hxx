#ifndef _JT_Reader_Private_HeaderFile
#define _JT_Reader_Private_HeaderFile

#include <telva/Base_Reader_Private.hxx>
#include <telva/JT_ReaderParameters.hxx>
#include <telva/ModelData_Part.hxx>

#include <Poly_Triangulation.hxx>

#include <string>
#include <vector>

namespace telva {
namespace internal {

//! Reads JT data into polygonal representations: one per level of detail, each a list of triangle shapes.
//! It reads the library's own text form (see JT/README.md); data in any other form, real JT data included,
//! reads as nothing, with a level-4 message.
class TELVA_EXPORT JT_Reader_Private : public Base_Reader_Private
{
public:
  //! Data longer than this is not read.
  static constexpr std::size_t THE_MAX_DATA_SIZE = std::size_t(64) << 20;
  //! Levels of detail beyond this many make the data unreadable.
  static constexpr std::size_t THE_MAX_LEVELS = 64;

  JT_Reader_Private();
  ~JT_Reader_Private() override;

  const JT_ReaderParameters& Parameters() const { return myParameters; }
  void SetParameters(const JT_ReaderParameters& theParameters) { myParameters = theParameters; }

  using Base_Reader_Private::ReadFile;
  bool ReadFile(const Base_UTF16String& thePath) override;
  //! Reads the one stream that theFactory makes (the name goes to the factory).
  bool ReadFile(const std::shared_ptr<Base_StreamProviderFactory<std::istream>>& theFactory,
                const Base_UTF16String& theName) override;
  //! Adds one part holding what was read as a root of theModel.
  bool Transfer(ModelData_Model& theModel) override;
  //! Appends one polygonal representation per level of detail, in level order, to thePart. False when
  //! nothing was read.
  bool Transfer(ModelData_Part& thePart, ModelData_Model& theModel);

private:
  bool readStream(std::istream& theStream);

  typedef std::vector<Handle(Poly_Triangulation)> ShapeList;
  JT_ReaderParameters myParameters;
  std::vector<ShapeList> myLevels;
  bool myIsRead = false;
};

} // namespace internal
} // namespace telva

#endif
