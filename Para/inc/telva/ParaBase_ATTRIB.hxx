#ifndef _ParaBase_ATTRIB_HeaderFile
#define _ParaBase_ATTRIB_HeaderFile

#include <telva/ParaBase_Entity.hxx>

#include <string>
#include <vector>

namespace telva {
namespace internal {

//! A named attribute of an entity; its fields are value entities (INT_VALUES, CHAR_VALUES).
class TELVA_EXPORT ATTRIB : public ParaBase_Entity
{
public:
  ATTRIB(int theIndex, const std::string& theName) : ParaBase_Entity(theIndex), myName(theName) {}
  ~ATTRIB() override;
  const std::string& Name() const { return myName; }
  const std::vector<boost::intrusive_ptr<ParaBase_Entity>>& Fields() const { return myFields; }
  void AddField(const boost::intrusive_ptr<ParaBase_Entity>& theField) { myFields.push_back(theField); }
  //! Enters the attribute, then its fields.
  void Accept(ParaBase_EntityVisitor& theVisitor) override;

private:
  std::string myName;
  std::vector<boost::intrusive_ptr<ParaBase_Entity>> myFields;
};

} // namespace internal
} // namespace telva

#endif
