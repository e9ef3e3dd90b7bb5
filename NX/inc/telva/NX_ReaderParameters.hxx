#ifndef _NX_ReaderParameters_HeaderFile
#define _NX_ReaderParameters_HeaderFile

#include <telva/Base_ReaderParameters.hxx>

namespace telva {

//! Settings of the NX reader. It adds none of its own: all settings are the core reader parameters.
class TELVA_EXPORT NX_ReaderParameters : public Base_ReaderParameters
{
public:
  //! Default settings.
  NX_ReaderParameters();
};

} // namespace telva

#endif
