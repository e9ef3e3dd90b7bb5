// JNI side of the core's Java binding.
#include <telva/Base_Macros.hxx>
#include <telva/Base_Reader.hxx>
#include <telva/Base_UTF16String.hxx>

#include <jni.h>

#include <exception>

namespace {

void ThrowJava(JNIEnv* theEnv, const char* theClass, const char* theMessage)
{
  theEnv->ExceptionClear();
  if (jclass aClass = theEnv->FindClass(theClass)) {
    theEnv->ThrowNew(aClass, theMessage);
  }
}

//! Java strings arrive as UTF-16 units, which is what the core's strings hold.
telva::Base_UTF16String FromJava(JNIEnv* theEnv, jstring theText)
{
  const jsize aLength = theEnv->GetStringLength(theText);
  const jchar* aChars = theEnv->GetStringChars(theText, nullptr);
  if (!aChars) {
    return telva::Base_UTF16String();
  }
  telva::Base_UTF16String aResult(reinterpret_cast<const char16_t*>(aChars), static_cast<std::size_t>(aLength));
  theEnv->ReleaseStringChars(theText, aChars);
  return aResult;
}

} // namespace

extern "C" {

TELVA_EXPORT JNIEXPORT jboolean JNICALL Java_telva_TelvaCoreJNI_Base_1Reader_1ReadFile(JNIEnv* jenv, jclass,
                                                                                     jlong jarg1, jobject,
                                                                                     jstring jarg2)
{
  auto* aReader = reinterpret_cast<telva::Base_Reader*>(jarg1);
  if (!aReader) {
    ThrowJava(jenv, "java/lang/NullPointerException", "telva::Base_Reader reference is null");
    return JNI_FALSE;
  }
  if (!jarg2) {
    ThrowJava(jenv, "java/lang/NullPointerException", "null string");
    return JNI_FALSE;
  }
  try {
    return aReader->ReadFile(FromJava(jenv, jarg2)) ? JNI_TRUE : JNI_FALSE;
  } catch (const std::exception& anError) {
    ThrowJava(jenv, "java/lang/RuntimeException", anError.what());
  } catch (...) {
    ThrowJava(jenv, "java/lang/RuntimeException", "unknown error");
  }
  return JNI_FALSE;
}

} // extern "C"
