#ifndef _CreoG_EdgeBuilder_HeaderFile
#define _CreoG_EdgeBuilder_HeaderFile

#include <CreoG_GeneratorContext.hxx>

#include <telva/BaseGGeom_Surface.hxx>

#include <TopoDS_Vertex.hxx>
#include <gp_Pnt2d.hxx>

namespace telva {
namespace internal {

class CreoSchema_Edge;
class CreoSchema_Surface;

//! What the edge operations need of the face being built.
struct CreoG_FaceBuildContext
{
  //! The converted primitive surface of the face.
  const opencascade::handle<BaseGGeom_Surface>& Surface;
  //! The face entity, compared by address with the faces an edge names.
  const CreoSchema_Surface* FaceEntity;
  //! The face under construction, made on the surface before any wire.
  TopoDS_Face& Face;
  //! The edges of the pass.
  CreoG_GeneratorContext::EdgeMapType& EdgeMap;
  //! The vertices of the pass; null: every vertex is a new one.
  CreoG_GeneratorContext::VertexPoolType* VertexPool = nullptr;
  //! The vertices of the pass by the corner they were made for; null with a null pool.
  CreoG_GeneratorContext::CornerMapType* CornerVertices = nullptr;
};

//! The edge of theEdge on the face being built, oriented for that face. The first face of a pass
//! builds it (pcurve, 3D curve) and records it; a later face adds its own pcurve to the recorded edge.
//! Raises Standard_ConstructionError when the edge carries no usable points for the face.
TopoDS_Edge BuildEdgeOnFace(const CreoSchema_Edge& theEdge, const CreoG_FaceBuildContext& theContext);

//! Gives theNew, just built for theEdge, the vertices it lacks when it follows thePrevious in a wire.
//! Its end is the start vertex that theNext (the edge after it on the face) already has, when it has
//! one at that point, so that the wire closes at corners where it meets edges of earlier faces.
void ConnectEdgeVertices(const TopoDS_Edge& thePrevious, const CreoSchema_Edge& theEdge,
                         const CreoG_FaceBuildContext& theContext, TopoDS_Edge& theNew,
                         const CreoSchema_Edge* theNext = nullptr);

//! The vertex at which the recorded edge of theEdge starts as it runs on the face being built; null
//! when the edge has no record or no vertex there yet.
TopoDS_Vertex StartVertexOnFace(const CreoSchema_Edge& theEdge, const CreoG_FaceBuildContext& theContext);

//! Gives the recorded edge of theEdge the vertices it lacks, two distinct ones.
void CompleteEdgeVertices(const CreoSchema_Edge& theEdge, const CreoG_FaceBuildContext& theContext);

//! Gives the recorded edge of theEdge, the only edge of its loop, one vertex at both ends where it
//! has none, so that the loop closes on itself.
void CloseSingleEdge(const CreoSchema_Edge& theEdge, const CreoG_FaceBuildContext& theContext);

//! A copy of the record of theEdge, or an empty record.
CreoG_EdgeRecord FindEdgeRecord(const CreoG_GeneratorContext::EdgeMapType& theMap, const CreoSchema_Edge& theEdge);

//! Whether theEdge has a vertex at its start (end) as it runs in its own orientation.
bool HasStartVertex(const TopoDS_Edge& theEdge);
bool HasEndVertex(const TopoDS_Edge& theEdge);

TopoDS_Vertex MakeVertexOnSurface(const opencascade::handle<Geom_Surface>& theSurface, const gp_Pnt2d& theUV);

//! The vertex of the pass at the point of theSurface at theUV, the corner at theEnd (0 first point,
//! 1 last) of theEdge: the nearest one made before within the corner distance (its tolerance raised to
//! reach the point), else a new one entered in theContext's pool. theOtherEnd and theNextEnd (the
//! vertices at the far ends of the edge and of the next edge, if any) are never taken: an edge shorter
//! than the corner distance keeps two vertices. Nor is a vertex made for another corner where the
//! faces' loops tell the two corners apart, while the vertex of the same corner is taken up to ten
//! times the corner distance away.
TopoDS_Vertex MakeCornerVertex(const CreoG_FaceBuildContext& theContext,
                               const opencascade::handle<Geom_Surface>& theSurface, const gp_Pnt2d& theUV,
                               const CreoSchema_Edge& theEdge, int theEnd,
                               const TopoDS_Vertex& theOtherEnd = TopoDS_Vertex(),
                               const TopoDS_Vertex& theNextEnd = TopoDS_Vertex());

//! Maps the knots of theCurve linearly onto [theFirst, theLast]; false for a null curve.
bool ReparametrizePCurve(double theFirst, double theLast, const opencascade::handle<Geom2d_BSplineCurve>& theCurve);

} // namespace internal
} // namespace telva

#endif
