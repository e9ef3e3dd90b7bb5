// JNI side of the NX library's Java binding: the reader, its parameters and their upcasts to the core.
#include <telva/Base_Macros.hxx>
#include <telva/NX_Reader.hxx>
#include <telva/NX_ReaderParameters.hxx>

#include <jni.h>

#include <exception>
#include <new>

namespace {

void ThrowJava(JNIEnv* theEnv, const char* theClass, const char* theMessage)
{
  // A pending exception is cleared before FindClass and ThrowNew, which must not run with one
  // pending.
  theEnv->ExceptionClear();
  if (jclass aClass = theEnv->FindClass(theClass)) {
    theEnv->ThrowNew(aClass, theMessage);
  }
}

//! Runs theBody and turns a C++ exception into a Java one, so that none crosses into the JVM.
template <typename Body>
void Guarded(JNIEnv* theEnv, Body theBody)
{
  try {
    theBody();
  } catch (const std::bad_alloc&) {
    ThrowJava(theEnv, "java/lang/OutOfMemoryError", "out of memory");
  } catch (const std::exception& anError) {
    ThrowJava(theEnv, "java/lang/RuntimeException", anError.what());
  } catch (...) {
    ThrowJava(theEnv, "java/lang/RuntimeException", "unknown error");
  }
}

} // namespace

extern "C" {

TELVA_EXPORT JNIEXPORT jlong JNICALL Java_telva_TelvaNXJNI_new_1NX_1Reader(JNIEnv* jenv, jclass)
{
  // aResult stays 0 if construction throws, so Java gets a 0 handle together with the pending
  // exception.
  jlong aResult = 0;
  Guarded(jenv, [&] { aResult = reinterpret_cast<jlong>(new telva::NX_Reader()); });
  return aResult;
}

TELVA_EXPORT JNIEXPORT void JNICALL Java_telva_TelvaNXJNI_delete_1NX_1Reader(JNIEnv* jenv, jclass, jlong jarg1)
{
  // Deleting a 0 handle does nothing.
  Guarded(jenv, [&] { delete reinterpret_cast<telva::NX_Reader*>(jarg1); });
}

TELVA_EXPORT JNIEXPORT jlong JNICALL Java_telva_TelvaNXJNI_new_1NX_1ReaderParameters(JNIEnv* jenv, jclass)
{
  jlong aResult = 0;
  Guarded(jenv, [&] { aResult = reinterpret_cast<jlong>(new telva::NX_ReaderParameters()); });
  return aResult;
}

TELVA_EXPORT JNIEXPORT void JNICALL Java_telva_TelvaNXJNI_delete_1NX_1ReaderParameters(JNIEnv* jenv, jclass,
                                                                                       jlong jarg1)
{
  Guarded(jenv, [&] { delete reinterpret_cast<telva::NX_ReaderParameters*>(jarg1); });
}

TELVA_EXPORT JNIEXPORT jlong JNICALL Java_telva_TelvaNXJNI_NX_1Reader_1Parameters(JNIEnv* jenv, jclass, jlong jarg1,
                                                                                  jobject)
{
  auto* aReader = reinterpret_cast<telva::NX_Reader*>(jarg1);
  if (!aReader) {
    ThrowJava(jenv, "java/lang/NullPointerException", "telva::NX_Reader reference is null");
    return 0;
  }
  // The handle points into the reader, not at a copy, so it stays valid only as long as the reader
  // and must not be freed through delete_NX_ReaderParameters.
  return reinterpret_cast<jlong>(&aReader->Parameters());
}

TELVA_EXPORT JNIEXPORT void JNICALL Java_telva_TelvaNXJNI_NX_1Reader_1SetParameters(JNIEnv* jenv, jclass, jlong jarg1,
                                                                                    jobject, jlong jarg2, jobject)
{
  auto* aReader = reinterpret_cast<telva::NX_Reader*>(jarg1);
  const auto* aParameters = reinterpret_cast<const telva::NX_ReaderParameters*>(jarg2);
  // Both handles are checked before anything is copied; either one null becomes
  // NullPointerException and leaves the reader's settings unchanged.
  if (!aReader) {
    ThrowJava(jenv, "java/lang/NullPointerException", "telva::NX_Reader reference is null");
    return;
  }
  if (!aParameters) {
    ThrowJava(jenv, "java/lang/NullPointerException", "telva::NX_ReaderParameters & reference is null");
    return;
  }
  // The reader keeps its own parameters object; setting copies the settings into it.
  Guarded(jenv, [&] { aReader->Parameters() = *aParameters; });
}

TELVA_EXPORT JNIEXPORT jlong JNICALL Java_telva_TelvaNXJNI_NX_1Reader_1SWIGUpcast(JNIEnv*, jclass, jlong jarg1)
{
  // static_cast adjusts the address if the base does not sit at offset zero, so Java can pass the
  // result wherever a core Base_Reader handle is expected.
  return reinterpret_cast<jlong>(static_cast<telva::Base_Reader*>(reinterpret_cast<telva::NX_Reader*>(jarg1)));
}

TELVA_EXPORT JNIEXPORT jlong JNICALL Java_telva_TelvaNXJNI_NX_1ReaderParameters_1SWIGUpcast(JNIEnv*, jclass,
                                                                                            jlong jarg1)
{
  // Same as the reader's upcast, for the parameters; the result is a Base_ReaderParameters handle
  // for the core.
  return reinterpret_cast<jlong>(
    static_cast<telva::Base_ReaderParameters*>(reinterpret_cast<telva::NX_ReaderParameters*>(jarg1)));
}

} // extern "C"
