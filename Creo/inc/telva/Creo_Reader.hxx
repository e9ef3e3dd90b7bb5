#ifndef _Creo_Reader_HeaderFile
#define _Creo_Reader_HeaderFile

#include <telva/Base_Reader.hxx>
#include <telva/Creo_ReaderParameters.hxx>

namespace telva {

//! Reads Creo part (.prt) and assembly (.asm) files, also with a version suffix (bolt.prt.3), with the
//! member files of an assembly found in its folder.
class TELVA_EXPORT Creo_Reader : public Base_Reader
{
public:
  Creo_Reader();

  //! The reader's settings.
  const Creo_ReaderParameters& Parameters() const;
  Creo_ReaderParameters& Parameters();
  //! Takes over the settings of theParameters.
  void SetParameters(const Creo_ReaderParameters& theParameters);
};

} // namespace telva

#endif
