#ifndef _CreoG_GeneratorContext_HeaderFile
#define _CreoG_GeneratorContext_HeaderFile

#include <CreoG_EdgeRecord.hxx>

#include <telva/Base_Allocator.hxx>
#include <telva/Base_GeneratorContext.hxx>

#include <boost/functional/hash.hpp>
#include <boost/unordered_map.hpp>

#include <TopoDS_Vertex.hxx>

#include <cstdint>
#include <vector>
#include <utility>

namespace telva {
namespace internal {

class CreoSchema_Edge;

//! The state of one generation pass: the edges its faces have built, so that faces of the pass
//! that bound one Creo edge share one Open CASCADE edge.
class CreoG_GeneratorContext : public Base_GeneratorContext
{
public:
  //! Hashes an edge by its address.
  struct EdgeHash
  {
    std::size_t operator()(const CreoSchema_Edge* theEdge) const
    {
      return boost::hash<std::uint64_t>()(reinterpret_cast<std::uintptr_t>(theEdge));
    }
  };

  typedef boost::unordered_map<const CreoSchema_Edge*, CreoG_EdgeRecord, EdgeHash,
                               std::equal_to<const CreoSchema_Edge*>,
                               telva::Base_Allocator<std::pair<const CreoSchema_Edge* const, CreoG_EdgeRecord>>>
    EdgeMapType;

  CreoG_GeneratorContext();
  ~CreoG_GeneratorContext() override;

  //! Cell of the vertex pool: coordinates divided by the cell size, rounded down.
  struct CellKey
  {
    std::int64_t X, Y, Z;
    bool operator==(const CellKey& theOther) const
    {
      return X == theOther.X && Y == theOther.Y && Z == theOther.Z;
    }
  };
  struct CellHash
  {
    std::size_t operator()(const CellKey& theKey) const
    {
      std::size_t aSeed = 0;
      boost::hash_combine(aSeed, theKey.X);
      boost::hash_combine(aSeed, theKey.Y);
      boost::hash_combine(aSeed, theKey.Z);
      return aSeed;
    }
  };
  //! A corner as the faces' loops name it: one end (0 first point, 1 last) of one of the Creo edges
  //! that meet there, the same end whichever edge of the corner it is asked from. A null edge: the
  //! loops do not close around the corner, so only the distance tells.
  struct CornerKey
  {
    const CreoSchema_Edge* Edge = nullptr;
    int End = 0;
    bool operator==(const CornerKey& theOther) const { return Edge == theOther.Edge && End == theOther.End; }
  };
  //! A vertex of the pool and the corner it was made for.
  struct PooledVertex
  {
    TopoDS_Vertex Vertex;
    CornerKey Corner;
  };
  typedef std::vector<PooledVertex, telva::Base_Allocator<PooledVertex>> VertexList;
  typedef boost::unordered_map<CellKey, VertexList, CellHash, std::equal_to<CellKey>,
                               telva::Base_Allocator<std::pair<const CellKey, VertexList>>>
    VertexPoolType;

  struct CornerHash
  {
    std::size_t operator()(const CornerKey& theKey) const
    {
      std::size_t aSeed = 0;
      boost::hash_combine(aSeed, reinterpret_cast<std::uintptr_t>(theKey.Edge));
      boost::hash_combine(aSeed, theKey.End);
      return aSeed;
    }
  };
  typedef boost::unordered_map<CornerKey, TopoDS_Vertex, CornerHash, std::equal_to<CornerKey>,
                               telva::Base_Allocator<std::pair<const CornerKey, TopoDS_Vertex>>>
    CornerMapType;

  EdgeMapType EdgeMap;
  //! The vertices made in the pass, by position: edges of different faces that meet at one corner
  //! share one vertex.
  VertexPoolType VertexPool;
  //! The first vertex made for each corner that the faces' loops name.
  CornerMapType CornerVertices;
  //! Edges of the part, set by the owner of the pass: no loop walk takes more steps. 0 when unknown;
  //! a walk still ends at the first edge it reaches twice.
  std::size_t EdgeCount;
};

} // namespace internal
} // namespace telva

#endif
