/*
 * Sets up the per-pass edge map with 16 initial buckets and an edge count of 0, which means
 * unknown.
 */
#include <CreoG_GeneratorContext.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoG_GeneratorContext::CreoG_GeneratorContext() : EdgeMap(16), EdgeCount(0)
{
  // A load factor of 1 lets the map hold about one edge per bucket before it rehashes.
  EdgeMap.max_load_factor(1.0f);
}

//==============================================================================
CreoG_GeneratorContext::~CreoG_GeneratorContext() = default;

} // namespace internal
} // namespace telva
