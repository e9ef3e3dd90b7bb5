#ifndef _NXModelG_ColorProvider_HeaderFile
#define _NXModelG_ColorProvider_HeaderFile

#include <telva/ModelData_Color.hxx>

#include <boost/intrusive_ptr.hpp>
#include <boost/optional.hpp>

#include <cstdint>
#include <vector>

namespace telva {
namespace internal {

class NXSchema_COLOR_COLORTable;
class NXSchema_RMComplex_CLRDEF;

//! The colour definitions of one part file's colour table, by colour number.
class NXModelG_ColorProvider
{
public:
  //! The record-area type that holds a colour table's definitions.
  static constexpr std::int32_t THE_COLOR_AREA_TYPE = 1247942;

  //! Collects the definitions of theTable (which may be null: an empty provider).
  explicit NXModelG_ColorProvider(const NXSchema_COLOR_COLORTable* theTable);
  ~NXModelG_ColorProvider();

  //! Number of positions, colour definitions or not.
  std::size_t Size() const { return myColorDefinitions.size(); }
  //! The colour of a number: red, green and blue of its definition, alpha 1; none for a number outside the
  //! table or naming a record that is not a colour definition.
  boost::optional<ModelData_Color> ColorFromTable(std::int32_t theNumber) const;

private:
  std::vector<boost::intrusive_ptr<NXSchema_RMComplex_CLRDEF>> myColorDefinitions;
};

} // namespace internal
} // namespace telva

#endif
