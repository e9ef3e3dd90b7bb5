#ifndef _Creo_ReaderParameters_HeaderFile
#define _Creo_ReaderParameters_HeaderFile

#include <telva/Base_ReaderParameters.hxx>

namespace telva {

//! The settings of the Creo reader: the core's reader settings.
class TELVA_EXPORT Creo_ReaderParameters : public Base_ReaderParameters
{
public:
  Creo_ReaderParameters();
  //! A new set with the settings of theOther.
  Creo_ReaderParameters(const Creo_ReaderParameters& theOther);
  Creo_ReaderParameters& operator=(const Creo_ReaderParameters& theOther) = default;
  ~Creo_ReaderParameters() override;
};

} // namespace telva

#endif
