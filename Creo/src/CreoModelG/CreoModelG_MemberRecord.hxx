#ifndef _CreoModelG_MemberRecord_HeaderFile
#define _CreoModelG_MemberRecord_HeaderFile

#include <CreoSchema_ElementColor.hxx>
#include <CreoSchema_Member.hxx>

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace telva {
namespace internal {

//! One member of an assembly model, with the element colours of the assembly whose member path leads
//! through it.
class CreoModelG_MemberRecord
{
public:
  typedef std::vector<CreoSchema_ElementColor*, Base_Allocator<CreoSchema_ElementColor*>> ElementColorList;

  explicit CreoModelG_MemberRecord(const boost::intrusive_ptr<CreoSchema_Member>& theMember) : myMember(theMember) {}

  const boost::intrusive_ptr<CreoSchema_Member>& Member() const { return myMember; }

  //! Not owned: the assembly's element colour list keeps them.
  ElementColorList ElementColors;

private:
  boost::intrusive_ptr<CreoSchema_Member> myMember;
};

} // namespace internal
} // namespace telva

#endif
