#ifndef _CreoBase_ModelBuilder_HeaderFile
#define _CreoBase_ModelBuilder_HeaderFile

#include <memory>

namespace telva {
class Base_ProgressStatus;

namespace internal {

class CreoBase_Model;
class CreoModelG_BaseStructuredModel;
struct ParsedSections;

//! The two build steps that turn a decoded file into models: the parsed model from the decoded sections,
//! then the structured part or assembly model. The reader calls them for every file it reads.
class CreoBase_ModelBuilder
{
public:
  virtual ~CreoBase_ModelBuilder();

  //! The parsed model of one file; the sections are read, not taken over. Exceptions leave the parser.
  virtual std::shared_ptr<CreoBase_Model> BuildModelFromSections(Base_ProgressStatus& theProgress,
                                                                 const ParsedSections& theSections) const;

  //! The structured model of one parsed file: a part model for kind 0, an assembly model for kind 1,
  //! null for any other kind. It carries the parsed model's name.
  virtual std::shared_ptr<CreoModelG_BaseStructuredModel> BuildStructuredModel(
    const std::shared_ptr<CreoBase_Model>& theModel) const;
};

} // namespace internal
} // namespace telva

#endif
