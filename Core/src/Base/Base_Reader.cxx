/*
 * Forwards each public reader call to a Base_Reader_Private, which it owns and deletes in its
 * destructor; the reader keeps no state of its own.
 */
#include <telva/Base_Reader.hxx>

#include <telva/Base_Reader_Private.hxx>

namespace telva {

// Ownership of theImpl passes here, and the destructor deletes it.
Base_Reader::Base_Reader(internal::Base_Reader_Private* theImpl) : myImpl(theImpl) {}

Base_Reader::~Base_Reader()
{
  delete myImpl;
}

bool Base_Reader::ReadFile(const Base_UTF16String& thePath)
{
  return myImpl->ReadFile(thePath);
}

bool Base_Reader::ReadFile(std::istream& theStream)
{
  return myImpl->ReadFile(theStream);
}

bool Base_Reader::ReadFile(const std::shared_ptr<internal::Base_StreamProviderFactory<std::istream>>& theFactory,
                           const Base_UTF16String& theName)
{
  return myImpl->ReadFile(theFactory, theName);
}

bool Base_Reader::Transfer(ModelData_Model& theModel)
{
  return myImpl->Transfer(theModel);
}

Base_ProgressStatus& Base_Reader::ProgressStatus()
{
  return myImpl->ProgressStatus();
}

void Base_Reader::SetProgressStatus(const Base_ProgressStatus& theStatus)
{
  myImpl->SetProgressStatus(theStatus);
}

} // namespace telva
