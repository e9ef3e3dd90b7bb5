#include <NXRM_JTStreamProvider.hxx>
#include <NXRM_JTStreamProviderFactory.hxx>

namespace telva {
namespace internal {

namespace {
// An empty block still needs an address for the stream to be open over.
const char THE_EMPTY[1] = {0};
} // namespace

NXRM_JTStreamProviderFactory::~NXRM_JTStreamProviderFactory() = default;

NXRM_JTStreamProviderFactory::ProviderPtr NXRM_JTStreamProviderFactory::CreateStream()
{
  return std::make_shared<NXRM_JTStreamProvider>(&myJTBytes);
}

NXRM_JTStreamProvider::NXRM_JTStreamProvider(const std::vector<char>* theBytes)
  : myBytes(theBytes)
  , myBegin(theBytes->empty() ? THE_EMPTY : theBytes->data())
  , myEnd(myBegin + theBytes->size())
{
  // Opened here rather than through the stream's constructor, which does not open over an empty range.
  myStream.open(boost::iostreams::basic_array_source<char>(myBegin, myEnd));
}

NXRM_JTStreamProvider::~NXRM_JTStreamProvider()
{
  Close();
}

bool NXRM_JTStreamProvider::IsOpen() const
{
  return myStream.is_open();
}

std::istream& NXRM_JTStreamProvider::Stream()
{
  return myStream;
}

void NXRM_JTStreamProvider::Open()
{
  if (myStream.is_open()) {
    return;
  }
  myStream.clear();
  myStream.open(boost::iostreams::basic_array_source<char>(myBegin, myEnd));
}

void NXRM_JTStreamProvider::Close()
{
  if (myStream.is_open()) {
    myStream.close();
  }
}

} // namespace internal
} // namespace telva
