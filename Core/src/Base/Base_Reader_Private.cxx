/*
 * Serves the reader's stream and factory entry points by reducing them to the path-based ReadFile.
 * A stream is copied into a file in a fresh owner-only temporary folder and read by path. The
 * folder is removed when the function returns. A factory is asked for a stream provider, which is
 * opened if needed, read and then closed. Allocation goes through telva_malloc and telva_free.
 */
#include <telva/Base_Reader_Private.hxx>

#include <telva/Base_Allocator.hxx>

#include <boost/filesystem.hpp>

#include <fstream>
#include <istream>

namespace telva {
namespace internal {

Base_Reader_Private::Base_Reader_Private() = default;

Base_Reader_Private::~Base_Reader_Private() = default;

void* Base_Reader_Private::operator new(std::size_t theSize)
{
  void* aBlock = telva_malloc(theSize);
  if (!aBlock) {
    throw std::bad_alloc();
  }
  return aBlock;
}

void Base_Reader_Private::operator delete(void* theBlock) noexcept
{
  telva_free(theBlock);
}

bool Base_Reader_Private::ReadFile(std::istream& theStream)
{
  namespace fs = boost::filesystem;
  // A private folder, so that no other user can swap the file between writing and reading it.
  const fs::path aDir = fs::temp_directory_path() / fs::unique_path("telva-%%%%-%%%%-%%%%-%%%%");
  fs::create_directory(aDir);
  fs::permissions(aDir, fs::owner_all);
  // Removes the folder on every exit, including early returns and exceptions. The error_code
  // overload keeps the destructor from throwing.
  struct Cleanup
  {
    fs::path Dir;
    ~Cleanup()
    {
      boost::system::error_code anError;
      fs::remove_all(Dir, anError);
    }
  } aCleanup{aDir};

  const fs::path aFile = aDir / "input";
  {
    // The inner block closes and flushes the file before it is read by path.
    std::ofstream anOut(aFile.string(), std::ios::binary);
    anOut << theStream.rdbuf();
    if (!anOut) {
      return false;
    }
  }
  return ReadFile(Base_UTF16String(aFile.string()));
}

bool Base_Reader_Private::ReadFile(const std::shared_ptr<Base_StreamProviderFactory<std::istream>>& theFactory,
                                   const Base_UTF16String& theName)
{
  if (!theFactory) {
    return false;
  }
  auto aProvider = theFactory->CreateStream(theName);
  if (!aProvider) {
    return false;
  }
  if (!aProvider->IsOpen()) {
    aProvider->Open();
  }
  const bool aResult = ReadFile(aProvider->Stream());
  aProvider->Close();
  return aResult;
}

} // namespace internal
} // namespace telva
