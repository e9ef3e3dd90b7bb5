// Small in-memory Creo models for the model-generation tests: entities made directly, parsed models
// filled by hand, structured models registered in a model set, and a face generator that hands out the
// faces of a box.
#ifndef _CreoModelG_TestModels_HeaderFile
#define _CreoModelG_TestModels_HeaderFile

#include <CreoBase_Model.hxx>
#include <CreoImpl_ModelSet.hxx>
#include <CreoModelG_FaceGenerator.hxx>
#include <CreoModelG_StructuredAssemblyModel.hxx>
#include <CreoModelG_StructuredPartModel.hxx>
#include <CreoSchema_Color.hxx>
#include <CreoSchema_ElementColor.hxx>
#include <CreoSchema_Member.hxx>
#include <CreoSchema_Surface.hxx>

#include <telva/Base_ProgressStatus.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace creomodel {

using namespace telva;
using namespace telva::internal;

template <typename T>
boost::intrusive_ptr<T> Make()
{
  return boost::intrusive_ptr<T>(new T());
}

inline boost::intrusive_ptr<CreoSchema_Member> Member(const char* theName, int theType, double theX = 0.0)
{
  auto aMember = Make<CreoSchema_Member>();
  aMember->name = theName;
  aMember->type = theType;
  aMember->e1 = {{1.0, 0.0, 0.0}};
  aMember->e2 = {{0.0, 1.0, 0.0}};
  aMember->e3 = {{0.0, 0.0, 1.0}};
  aMember->origin = {{theX, 0.0, 0.0}};
  return aMember;
}

inline boost::intrusive_ptr<CreoSchema_Color> Color(double theRed, double theGreen, double theBlue)
{
  auto aColor = Make<CreoSchema_Color>();
  aColor->color_rgb = std::array<double, 3>{{theRed, theGreen, theBlue}};
  aColor->highlight = std::array<double, 3>{{1.0, 1.0, 1.0}};
  aColor->ambient = 0.3;
  aColor->diffuse = 1.0;
  return aColor;
}

inline boost::intrusive_ptr<CreoSchema_ElementColor> ElementColor(int theElementId, std::vector<int> thePath,
                                                                  int theColorIndex)
{
  auto anElementColor = Make<CreoSchema_ElementColor>();
  anElementColor->element_id = theElementId;
  anElementColor->memb_id_tab.assign(thePath.begin(), thePath.end());
  anElementColor->color_inds = std::array<std::int32_t, 2>{{theColorIndex, 0}};
  return anElementColor;
}

inline std::shared_ptr<CreoModelG_StructuredAssemblyModel> Assembly(const char* theKey)
{
  auto aModel = std::make_shared<CreoModelG_StructuredAssemblyModel>();
  aModel->Name = theKey;
  return aModel;
}

inline std::shared_ptr<CreoModelG_StructuredPartModel> Part(const char* theKey)
{
  auto aModel = std::make_shared<CreoModelG_StructuredPartModel>();
  aModel->Name = theKey;
  return aModel;
}

//! Adds a member record under theId, with the assembly's element colours whose path leads through it.
inline void AddMember(CreoModelG_StructuredAssemblyModel& theAssembly, int theId,
                      const boost::intrusive_ptr<CreoSchema_Member>& theMember)
{
  theAssembly.Members.emplace(theId, CreoModelG_MemberRecord(theMember));
}

inline void AddColor(CreoModelG_BaseStructuredModel& theModel, const boost::intrusive_ptr<CreoSchema_ElementColor>& theElementColor)
{
  theModel.ElementColors.push_back(theElementColor);
  if (theElementColor->memb_id_tab.size() >= 2) {
    if (auto* anAssembly = dynamic_cast<CreoModelG_StructuredAssemblyModel*>(&theModel)) {
      const auto aRecord = anAssembly->Members.find(theElementColor->memb_id_tab.front());
      if (aRecord != anAssembly->Members.end()) {
        aRecord->second.ElementColors.push_back(theElementColor.get());
      }
    }
  }
}

inline void SetOwnColor(CreoModelG_BaseStructuredModel& theModel, int theColorIndex)
{
  auto anElementColor = ElementColor(-1, {}, theColorIndex);
  theModel.ElementColors.push_back(anElementColor);
  theModel.OwnElementColor = anElementColor.get();
  theModel.OwnColor = theModel.Colors.at(std::size_t(theColorIndex)).get();
}

//! A part of newer files: no first face in the geometry lists, one body per chain of six face records
//! (ids 1 to 6, 7 to 12, ...).
inline std::shared_ptr<CreoModelG_StructuredPartModel> BodiesPart(const char* theKey, int theBodies)
{
  auto aPart = Part(theKey);
  aPart->Geomlists = Make<CreoSchema_Geomlists>();
  for (int aBody = 0; aBody < theBodies; ++aBody) {
    CreoSchema_Surface* aPrevious = nullptr;
    auto anEntity = Make<CreoSchema_Body>();
    for (int anId = aBody * 6 + 1; anId <= aBody * 6 + 6; ++anId) {
      auto aSurface = Make<CreoSchema_Surface>();
      aPart->Surfaces.emplace(anId, aSurface);
      if (aPrevious) {
        aPrevious->next_geom_ptr = aSurface.get();
      } else {
        anEntity->first_geom_ptr = aSurface.get();
      }
      aPrevious = aSurface.get();
    }
    aPart->Bodies.push_back(anEntity);
  }
  return aPart;
}

//! A part whose solid chain is theCount face records with ids 1..theCount, linked in id order, or
//! closed into a loop when theLoop is set.
inline std::shared_ptr<CreoModelG_StructuredPartModel> ChainPart(const char* theKey, int theCount,
                                                                 bool theLoop = false)
{
  auto aPart = Part(theKey);
  std::vector<boost::intrusive_ptr<CreoSchema_Surface>> aSurfaces;
  for (int anId = 1; anId <= theCount; ++anId) {
    aSurfaces.push_back(Make<CreoSchema_Surface>());
    aPart->Surfaces.emplace(anId, aSurfaces.back());
  }
  for (std::size_t anIndex = 0; anIndex + 1 < aSurfaces.size(); ++anIndex) {
    aSurfaces[anIndex]->next_geom_ptr = aSurfaces[anIndex + 1].get();
  }
  if (theLoop && !aSurfaces.empty()) {
    aSurfaces.back()->next_geom_ptr = aSurfaces.front().get();
  }
  aPart->Geomlists = Make<CreoSchema_Geomlists>();
  aPart->Geomlists->frst_geom_ptr = aSurfaces.empty() ? nullptr : aSurfaces.front().get();
  return aPart;
}

//! Hands out the faces of a 10 x 20 x 30 box, surface id N getting face N, ids 7 to 12 those of a
//! second box beside it and ids 13 to 18 those of a unit cube inside the first, turned inwards (a
//! void); surfaces named in Failing
//! throw as a degenerate conversion does, those in Empty give nothing. Counts the passes started.
class BoxGenerator : public CreoModelG_FaceGenerator
{
public:
  explicit BoxGenerator(const CreoModelG_StructuredPartModel& thePart)
  {
    std::vector<TopoDS_Shape> aFaces;
    for (const TopoDS_Shape& aBox : {BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(),
                                     BRepPrimAPI_MakeBox(gp_Pnt(50.0, 0.0, 0.0), 1.0, 2.0, 3.0).Shape(),
                                     BRepPrimAPI_MakeBox(gp_Pnt(2.0, 2.0, 2.0), 1.0, 1.0, 1.0).Shape().Reversed()}) {
      for (TopExp_Explorer anExp(aBox, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFaces.push_back(anExp.Current());
      }
    }
    for (const auto& anEntry : thePart.Surfaces) {
      if (anEntry.first >= 1 && std::size_t(anEntry.first) <= aFaces.size()) {
        myFaces[anEntry.second.get()] = aFaces[std::size_t(anEntry.first - 1)];
      }
      myIds[anEntry.second.get()] = anEntry.first;
    }
  }

  std::unique_ptr<CreoModelG_FacePass> StartPass(double, Base_ProgressStatus& theStatus) const override
  {
    ++Passes;
    return std::unique_ptr<CreoModelG_FacePass>(new Pass(*this, theStatus));
  }

  std::set<int> Failing, Empty;
  int CancelAt = 0; //!< cancels the status when this surface is converted
  mutable std::atomic<int> Passes{0};
  mutable std::vector<std::string> Messages;

private:
  class Pass : public CreoModelG_FacePass
  {
  public:
    Pass(const BoxGenerator& theOwner, Base_ProgressStatus& theStatus) : myOwner(theOwner), myStatus(theStatus) {}
    TopoDS_Shape Convert(CreoSchema_Surface& theSurface) override
    {
      const int anId = myOwner.myIds.at(&theSurface);
      if (anId == myOwner.CancelAt) {
        myStatus.Cancel();
      }
      if (myOwner.Failing.count(anId) != 0) {
        throw Standard_Failure("degenerate surface");
      }
      const auto aFace = myOwner.myFaces.find(&theSurface);
      return myOwner.Empty.count(anId) != 0 || aFace == myOwner.myFaces.end() ? TopoDS_Shape() : aFace->second;
    }
    void AddFailMessage(CreoSchema_Surface& theSurface, const char* theText) override
    {
      myOwner.Messages.push_back(std::to_string(myOwner.myIds.at(&theSurface)) + ": " + theText);
    }

  private:
    const BoxGenerator& myOwner;
    Base_ProgressStatus myStatus;
  };

  std::map<const CreoSchema_Surface*, TopoDS_Shape> myFaces;
  std::map<const CreoSchema_Surface*, int> myIds;
};

} // namespace creomodel

#endif
