#ifndef _NX_Reader_HeaderFile
#define _NX_Reader_HeaderFile

#include <telva/Base_Reader.hxx>
#include <telva/NX_ReaderParameters.hxx>

namespace telva {

//! Reads an NX part file and the part files it references from the same folder: construct, set the
//! Parameters, then ReadFile and Transfer (from Base_Reader).
class TELVA_EXPORT NX_Reader : public Base_Reader
{
public:
  //! A reader with default parameters and nothing read.
  NX_Reader();

  //! The reader's settings.
  const NX_ReaderParameters& Parameters() const;
  //! The reader's settings, to change them.
  NX_ReaderParameters& Parameters();
};

} // namespace telva

#endif
