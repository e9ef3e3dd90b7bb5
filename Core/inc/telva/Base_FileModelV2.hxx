#ifndef _Base_FileModelV2_HeaderFile
#define _Base_FileModelV2_HeaderFile

#include <NCollection_IncAllocator.hxx>

#include <boost/functional/hash.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/mem_fun.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/ordered_index.hpp>
#include <boost/multi_index_container.hpp>

#include <cstddef>
#include <limits>
#include <new>

namespace telva {
namespace internal {

//! Object store of a file model: counted objects under ids, found by id and by identity.
//! All table memory comes from one incremental allocator of the store and goes back only when the store dies.
template <class T>
class Base_FileModelV2
{
public:
  typedef boost::intrusive_ptr<T> ObjectPtr;

  //! One entry: the id and one counted reference to the object.
  struct Entry
  {
    std::size_t Id;
    ObjectPtr Object;

    const T* Address() const { return Object.get(); }
  };

private:
  //! Standard allocator over the store's incremental allocator.
  template <class U>
  class StoreAllocator
  {
  public:
    typedef U value_type;
    template <class V>
    struct rebind
    {
      typedef StoreAllocator<V> other;
    };

    explicit StoreAllocator(const Handle(NCollection_BaseAllocator) & theAllocator)
      : myAllocator(theAllocator)
    {
    }
    template <class V>
    StoreAllocator(const StoreAllocator<V>& theOther)
      : myAllocator(theOther.Allocator())
    {
    }

    U* allocate(std::size_t theCount)
    {
      if (theCount > std::numeric_limits<std::size_t>::max() / sizeof(U)) {
        throw std::bad_array_new_length();
      }
      void* aBlock = myAllocator->Allocate(theCount * sizeof(U));
      if (!aBlock) {
        throw std::bad_alloc();
      }
      return static_cast<U*>(aBlock);
    }
    void deallocate(U* theBlock, std::size_t) { myAllocator->Free(theBlock); }

    const Handle(NCollection_BaseAllocator) & Allocator() const { return myAllocator; }

    template <class V>
    bool operator==(const StoreAllocator<V>& theOther) const
    {
      return myAllocator == theOther.Allocator();
    }
    template <class V>
    bool operator!=(const StoreAllocator<V>& theOther) const
    {
      return !(*this == theOther);
    }

  private:
    Handle(NCollection_BaseAllocator) myAllocator;
  };

  struct ById
  {
  };
  struct ByAddress
  {
  };

  typedef boost::multi_index_container<
    Entry,
    boost::multi_index::indexed_by<
      boost::multi_index::ordered_unique<boost::multi_index::tag<ById>,
                                         boost::multi_index::member<Entry, std::size_t, &Entry::Id>>,
      boost::multi_index::hashed_unique<boost::multi_index::tag<ByAddress>,
                                        boost::multi_index::const_mem_fun<Entry, const T*, &Entry::Address>,
                                        boost::hash<const T*>>>,
    StoreAllocator<Entry>>
    Table;

public:
  //! Block size of the store's incremental allocator.
  static constexpr std::size_t THE_BLOCK_SIZE = 24600;

  typedef typename Table::template index<ById>::type IdIndex;
  typedef typename IdIndex::const_iterator const_iterator;

  Base_FileModelV2()
    : myAllocator(new NCollection_IncAllocator(THE_BLOCK_SIZE))
    , myTable(typename Table::ctor_args_list(), StoreAllocator<Entry>(myAllocator))
  {
    auto& aHashed = myTable.template get<ByAddress>();
    aHashed.max_load_factor(1.0f);
    aHashed.rehash(53);
  }

  Base_FileModelV2(const Base_FileModelV2&) = delete;
  Base_FileModelV2& operator=(const Base_FileModelV2&) = delete;

  //! Enters the object under the id. Id 0, a null object, an object already present or an id already taken
  //! add nothing. Returns whether the entry was added.
  bool Add(std::size_t theId, const ObjectPtr& theObject)
  {
    if (theId == 0 || !theObject) {
      return false;
    }
    const auto& aHashed = myTable.template get<ByAddress>();
    if (aHashed.find(theObject.get()) != aHashed.end()) {
      return false;
    }
    const auto& anIds = myTable.template get<ById>();
    if (anIds.find(theId) != anIds.end()) {
      return false;
    }
    return myTable.insert(Entry{theId, theObject}).second;
  }

  //! The object under the id (a new counted reference), or null.
  ObjectPtr Find(std::size_t theId) const
  {
    const auto& anIds = myTable.template get<ById>();
    const auto anIt = anIds.find(theId);
    return anIt == anIds.end() ? ObjectPtr() : anIt->Object;
  }

  //! Whether the object itself is in the store.
  bool Contains(const T* theObject) const
  {
    const auto& aHashed = myTable.template get<ByAddress>();
    return theObject && aHashed.find(theObject) != aHashed.end();
  }

  //! Number of entries.
  std::size_t Size() const { return myTable.size(); }

  //! Entries in ascending id order.
  const_iterator begin() const { return myTable.template get<ById>().begin(); }
  const_iterator end() const { return myTable.template get<ById>().end(); }

private:
  // Declared first so that it outlives the table's nodes.
  Handle(NCollection_BaseAllocator) myAllocator;
  Table myTable;
};

} // namespace internal
} // namespace telva

#endif
