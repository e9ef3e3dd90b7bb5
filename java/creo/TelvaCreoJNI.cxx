// JNI side of the Creo library's Java binding.
#include <telva/Base_Macros.hxx>
#include <telva/Creo_Reader.hxx>
#include <telva/Creo_ReaderParameters.hxx>

#include <jni.h>

#include <exception>

namespace {

void ThrowJava(JNIEnv* theEnv, const char* theClass, const char* theMessage)
{
  // A pending exception is cleared before the class lookup, since FindClass and ThrowNew must not
  // run with one pending.
  theEnv->ExceptionClear();
  if (jclass aClass = theEnv->FindClass(theClass)) {
    theEnv->ThrowNew(aClass, theMessage);
  }
}

// Returns theFunction's value, or theFailure after turning any C++ exception, std::bad_alloc
// included, into a RuntimeException. theFailure must have the function's exact return type, which
// is why callers write jlong(0) or 0.
template <typename Function>
auto Guarded(JNIEnv* theEnv, Function theFunction, decltype(theFunction()) theFailure) -> decltype(theFunction())
{
  try {
    return theFunction();
  } catch (const std::exception& anError) {
    ThrowJava(theEnv, "java/lang/RuntimeException", anError.what());
  } catch (...) {
    ThrowJava(theEnv, "java/lang/RuntimeException", "unknown error");
  }
  return theFailure;
}

} // namespace

extern "C" {

TELVA_EXPORT JNIEXPORT jlong JNICALL Java_telva_TelvaCreoJNI_new_1Creo_1Reader(JNIEnv* jenv, jclass)
{
  // The new reader's address is the Java handle; 0 means construction threw and an exception is
  // pending.
  return Guarded(jenv, [] { return reinterpret_cast<jlong>(new telva::Creo_Reader()); }, jlong(0));
}

TELVA_EXPORT JNIEXPORT void JNICALL Java_telva_TelvaCreoJNI_delete_1Creo_1Reader(JNIEnv*, jclass, jlong jarg1)
{
  // Deleting a 0 handle does nothing.
  delete reinterpret_cast<telva::Creo_Reader*>(jarg1);
}

TELVA_EXPORT JNIEXPORT jlong JNICALL Java_telva_TelvaCreoJNI_new_1Creo_1ReaderParameters(JNIEnv* jenv, jclass)
{
  return Guarded(jenv, [] { return reinterpret_cast<jlong>(new telva::Creo_ReaderParameters()); }, jlong(0));
}

TELVA_EXPORT JNIEXPORT void JNICALL Java_telva_TelvaCreoJNI_delete_1Creo_1ReaderParameters(JNIEnv*, jclass,
                                                                                           jlong jarg1)
{
  delete reinterpret_cast<telva::Creo_ReaderParameters*>(jarg1);
}

TELVA_EXPORT JNIEXPORT jlong JNICALL Java_telva_TelvaCreoJNI_Creo_1Reader_1Parameters(JNIEnv*, jclass, jlong jarg1,
                                                                                     jobject)
{
  auto* aReader = reinterpret_cast<telva::Creo_Reader*>(jarg1);
  // No object is made here: the handle is the address of the object Parameters() refers to, so it
  // is not one to pass to delete_Creo_ReaderParameters.
  return reinterpret_cast<jlong>(&aReader->Parameters());
}

TELVA_EXPORT JNIEXPORT void JNICALL Java_telva_TelvaCreoJNI_Creo_1Reader_1SetParameters(JNIEnv* jenv, jclass,
                                                                                       jlong jarg1, jobject,
                                                                                       jlong jarg2, jobject)
{
  auto* aReader = reinterpret_cast<telva::Creo_Reader*>(jarg1);
  auto* aParameters = reinterpret_cast<telva::Creo_ReaderParameters*>(jarg2);
  // A null parameters handle becomes NullPointerException before any call on the reader.
  if (!aParameters) {
    ThrowJava(jenv, "java/lang/NullPointerException", "telva::Creo_ReaderParameters & reference is null");
    return;
  }
  // SetParameters returns nothing, so the lambda returns a dummy 0 to give Guarded a return type.
  Guarded(jenv, [&] { aReader->SetParameters(*aParameters); return 0; }, 0);
}

TELVA_EXPORT JNIEXPORT jlong JNICALL Java_telva_TelvaCreoJNI_Creo_1Reader_1SWIGUpcast(JNIEnv*, jclass, jlong jarg1)
{
  // static_cast adjusts the address if Base_Reader does not sit at offset zero inside Creo_Reader;
  // Java uses the result as a core Base_Reader handle, for example for ReadFile.
  return reinterpret_cast<jlong>(static_cast<telva::Base_Reader*>(reinterpret_cast<telva::Creo_Reader*>(jarg1)));
}

TELVA_EXPORT JNIEXPORT jlong JNICALL Java_telva_TelvaCreoJNI_Creo_1ReaderParameters_1SWIGUpcast(JNIEnv*, jclass,
                                                                                               jlong jarg1)
{
  return reinterpret_cast<jlong>(
    static_cast<telva::Base_ReaderParameters*>(reinterpret_cast<telva::Creo_ReaderParameters*>(jarg1)));
}

} // extern "C"
