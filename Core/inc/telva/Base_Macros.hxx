#ifndef _Base_Macros_HeaderFile
#define _Base_Macros_HeaderFile

//! Symbols of the libraries are hidden by default; these mark what a library exports.
#define TELVA_EXPORT __attribute__((visibility("default")))

#endif
