#ifndef _CreoModelG_BaseStructuredModel_HeaderFile
#define _CreoModelG_BaseStructuredModel_HeaderFile

#include <CreoSchema_Color.hxx>
#include <CreoSchema_ElementColor.hxx>

#include <telva/Base_Allocator.hxx>

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <vector>

namespace telva {
namespace internal {

class CreoModelG_ProductStructureVisitor;

//! One Creo file after the structured-model build, registered under its file key: the file-wide settings
//! (accuracy, length factor, own colour, colour table and element colours) that later stages need.
class CreoModelG_BaseStructuredModel : public std::enable_shared_from_this<CreoModelG_BaseStructuredModel>
{
public:
  typedef std::vector<boost::intrusive_ptr<CreoSchema_Color>, Base_Allocator<boost::intrusive_ptr<CreoSchema_Color>>>
    ColorList;
  typedef std::vector<boost::intrusive_ptr<CreoSchema_ElementColor>,
                      Base_Allocator<boost::intrusive_ptr<CreoSchema_ElementColor>>>
    ElementColorList;

  //! The accuracy used before a file gives its own.
  static constexpr double THE_DEFAULT_ACCURACY = 0.0012;

  virtual ~CreoModelG_BaseStructuredModel();

  //! Walks the model with theVisitor; the base has nothing to walk.
  virtual void Accept(CreoModelG_ProductStructureVisitor& theVisitor);

  //! The colour record that theElementColor selects in Colors; null when it selects none (no index, or
  //! one outside the table).
  CreoSchema_Color* ColorOf(const CreoSchema_ElementColor& theElementColor) const;

  double Accuracy = THE_DEFAULT_ACCURACY;
  double LengthFactor = 1.0;
  CreoSchema_Color* OwnColor = nullptr;               //!< the colour of the model as a whole
  CreoSchema_ElementColor* OwnElementColor = nullptr; //!< the element colour that selected it
  telva_string Name;                                  //!< the file key of the file
  ColorList Colors;                                   //!< the colour table, in visit order
  ElementColorList ElementColors;                     //!< all element colours, in visit order
};

} // namespace internal
} // namespace telva

#endif
