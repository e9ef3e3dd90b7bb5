#ifndef _CreoG_DriverDispatcher_HeaderFile
#define _CreoG_DriverDispatcher_HeaderFile

#include <CreoBase_VoidEntityVisitor.hxx>

#include <telva/Base_HandledObject.hxx>

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

#include <boost/intrusive_ptr.hpp>

namespace telva {
namespace internal {

class Base_GDriverContext;

//! Sends the entity that CreoG_DriverApplier::Apply holds to the conversion of its class. Compound
//! classes answer false to VisitEnter: their conversions reach their sub-entities themselves.
class CreoG_DriverDispatcher : public CreoBase_VoidEntityVisitor<false>
{
public:
  CreoG_DriverDispatcher(const boost::intrusive_ptr<Base_HandledObject>& theEntity,
                         opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
    : myEntity(theEntity), myResult(theResult), myContext(theContext)
  {
  }

  using CreoBase_VoidEntityVisitor<false>::Visit;
  using CreoBase_VoidEntityVisitor<false>::VisitEnter;

  void Visit(CreoSchema_BaseArc&) override;
  void Visit(CreoSchema_Cone&) override;
  void Visit(CreoSchema_Conic&) override;
  void Visit(CreoSchema_Contour&) override {}
  void Visit(CreoSchema_Cylinder&) override;
  void Visit(CreoSchema_Edge&) override {}
  void Visit(CreoSchema_Line&) override;
  void Visit(CreoSchema_Nurbs&) override;
  void Visit(CreoSchema_NurbsSurface&) override;
  void Visit(CreoSchema_Plane&) override;
  void Visit(CreoSchema_Spline&) override;
  void Visit(CreoSchema_SplineSurface&) override;
  void Visit(CreoSchema_Torus&) override;
  bool VisitEnterReserved() override { return false; }
  bool VisitEnter(CreoSchema_CylindricalSplineSurface&) override;
  bool VisitEnter(CreoSchema_FilletSurface&) override;
  bool VisitEnter(CreoSchema_RevolutionSurface&) override;
  bool VisitEnter(CreoSchema_RuledSurface&) override;
  bool VisitEnter(CreoSchema_Surface&) override;
  bool VisitEnter(CreoSchema_TabulatedCylinder&) override;

private:
  //! Calls theDriver with the held entity cast to its class (null when the cast fails).
  template <typename EntityClass, typename Driver>
  void Dispatch(Driver theDriver);

  const boost::intrusive_ptr<Base_HandledObject>& myEntity;
  opencascade::handle<Standard_Transient>& myResult;
  Base_GDriverContext& myContext;
};

} // namespace internal
} // namespace telva

#endif
