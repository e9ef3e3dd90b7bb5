#ifndef _CreoModelG_MemberRecord_HeaderFile
#define _CreoModelG_MemberRecord_HeaderFile

#include <CreoSchema_Member.hxx>

#include <boost/intrusive_ptr.hpp>

namespace telva {
namespace internal {

//! One member of an assembly model.
class CreoModelG_MemberRecord
{
public:
  explicit CreoModelG_MemberRecord(const boost::intrusive_ptr<CreoSchema_Member>& theMember) : myMember(theMember) {}

  const boost::intrusive_ptr<CreoSchema_Member>& Member() const { return myMember; }

private:
  boost::intrusive_ptr<CreoSchema_Member> myMember;
};

} // namespace internal
} // namespace telva

#endif
