#ifndef _CreoSchema_Entity_HeaderFile
#define _CreoSchema_Entity_HeaderFile

#include <telva/Base_Allocator.hxx>
#include <telva/Base_HandledObject.hxx>

#include <boost/intrusive_ptr.hpp>
#include <boost/multi_array.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace telva {
namespace internal {

class CreoBase_EntityVisitor;

//! Doubles read from one array entry.
typedef std::vector<double, telva::Base_Allocator<double>> CreoSchema_DoubleVector;
//! 32-bit integers read from one array entry.
typedef std::vector<std::int32_t, telva::Base_Allocator<std::int32_t>> CreoSchema_IntVector;
//! Two-dimensional array of doubles, row-major, index bases 0; 0 x 0 until read.
typedef boost::multi_array<double, 2, telva::Base_Allocator<double>> CreoSchema_DoubleArray2D;

//! Base of every Creo entity. An entity does not know its id: ids live in the parsed model's table.
//! Entities are held through boost::intrusive_ptr and allocated through the core allocator.
class CreoSchema_Entity : public Base_HandledObject
{
public:
  ~CreoSchema_Entity() override;

  //! Calls the visitor operations of the entity's class, and visits its sub-entities when asked.
  virtual void Accept(CreoBase_EntityVisitor& theVisitor) = 0;

  static void* operator new(std::size_t theSize);
  static void operator delete(void* theBlock) noexcept;
};

} // namespace internal
} // namespace telva

#endif
