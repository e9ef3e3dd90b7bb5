// JNI side of the core's Java binding.
#include <telva/Base_Macros.hxx>
#include <telva/Base_Reader.hxx>
#include <telva/Base_UTF16String.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_ModelDumper.hxx>

#include <jni.h>

#include <exception>
#include <limits>
#include <new>

namespace {

void ThrowJava(JNIEnv* theEnv, const char* theClass, const char* theMessage)
{
  // Any pending Java exception is cleared first, because FindClass and ThrowNew must not run with
  // one pending; if the class is not found, FindClass leaves its own exception pending instead.
  theEnv->ExceptionClear();
  if (jclass aClass = theEnv->FindClass(theClass)) {
    theEnv->ThrowNew(aClass, theMessage);
  }
}

//! Java strings arrive as UTF-16 units, which is what the core's strings hold.
telva::Base_UTF16String FromJava(JNIEnv* theEnv, jstring theText)
{
  // The length is read in UTF-16 units before the characters are fetched; if GetStringChars fails,
  // an empty string is returned, so an empty result does not prove the Java string was empty.
  const jsize aLength = theEnv->GetStringLength(theText);
  const jchar* aChars = theEnv->GetStringChars(theText, nullptr);
  if (!aChars) {
    return telva::Base_UTF16String();
  }
  // Exactly aLength units are copied, since the JNI buffer need not end in a NUL; the copy is made
  // before the buffer is released.
  telva::Base_UTF16String aResult(reinterpret_cast<const char16_t*>(aChars), static_cast<std::size_t>(aLength));
  theEnv->ReleaseStringChars(theText, aChars);
  return aResult;
}

//! Java strings are UTF-16; NewStringUTF would want modified UTF-8, which names from files need not be.
jstring ToJava(JNIEnv* theEnv, const std::string& theUtf8)
{
  // The UTF-8 text is converted first, because the limit applies to UTF-16 units, the count that
  // NewString takes as a jsize.
  const telva::Base_UTF16String aText(theUtf8);
  if (aText.Length() > std::size_t(std::numeric_limits<jsize>::max())) {
    // Returns null with the exception pending; the caller passes that null straight back to Java.
    ThrowJava(theEnv, "java/lang/RuntimeException", "text too long for a Java string");
    return nullptr;
  }
  return theEnv->NewString(reinterpret_cast<const jchar*>(aText.c_str()), jsize(aText.Length()));
}

} // namespace

extern "C" {

TELVA_EXPORT JNIEXPORT jboolean JNICALL Java_telva_TelvaCoreJNI_Base_1Reader_1ReadFile(JNIEnv* jenv, jclass,
                                                                                     jlong jarg1, jobject,
                                                                                     jstring jarg2)
{
  // The jlong is the address of a Base_Reader held by the Java side; a null reader or path becomes
  // NullPointerException, and any C++ exception from reading becomes RuntimeException with false
  // returned, so none crosses into the JVM.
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

TELVA_EXPORT JNIEXPORT jboolean JNICALL Java_telva_TelvaCoreJNI_Base_1Reader_1Transfer(JNIEnv* jenv, jclass,
                                                                                     jlong jarg1, jobject,
                                                                                     jlong jarg2, jobject)
{
  auto* aReader = reinterpret_cast<telva::Base_Reader*>(jarg1);
  // Both handles are raw addresses; the model is filled in place through the reference, so the
  // Java model object must stay alive for the call.
  auto* aModel = reinterpret_cast<telva::ModelData_Model*>(jarg2);
  if (!aReader) {
    ThrowJava(jenv, "java/lang/NullPointerException", "telva::Base_Reader reference is null");
    return JNI_FALSE;
  }
  if (!aModel) {
    ThrowJava(jenv, "java/lang/NullPointerException", "telva::ModelData_Model & reference is null");
    return JNI_FALSE;
  }
  try {
    return aReader->Transfer(*aModel) ? JNI_TRUE : JNI_FALSE;
  } catch (const std::exception& anError) {
    ThrowJava(jenv, "java/lang/RuntimeException", anError.what());
  } catch (...) {
    ThrowJava(jenv, "java/lang/RuntimeException", "unknown error");
  }
  return JNI_FALSE;
}

TELVA_EXPORT JNIEXPORT jlong JNICALL Java_telva_TelvaCoreJNI_new_1ModelData_1Model(JNIEnv* jenv, jclass)
{
  try {
    // The heap model's address becomes the Java handle, to be freed once through
    // delete_ModelData_Model; on failure 0 is returned with a Java exception pending.
    return reinterpret_cast<jlong>(new telva::ModelData_Model());
  } catch (const std::bad_alloc&) {
    ThrowJava(jenv, "java/lang/OutOfMemoryError", "out of memory");
  } catch (const std::exception& anError) {
    ThrowJava(jenv, "java/lang/RuntimeException", anError.what());
  }
  return 0;
}

TELVA_EXPORT JNIEXPORT void JNICALL Java_telva_TelvaCoreJNI_delete_1ModelData_1Model(JNIEnv*, jclass, jlong jarg1)
{
  // Deleting a 0 handle does nothing.
  delete reinterpret_cast<telva::ModelData_Model*>(jarg1);
}

TELVA_EXPORT JNIEXPORT jstring JNICALL Java_telva_TelvaCoreJNI_ModelData_1Model_1Dump(JNIEnv* jenv, jclass,
                                                                                    jlong jarg1, jobject)
{
  const auto* aModel = reinterpret_cast<const telva::ModelData_Model*>(jarg1);
  if (!aModel) {
    ThrowJava(jenv, "java/lang/NullPointerException", "telva::ModelData_Model & reference is null");
    return nullptr;
  }
  try {
    // Dump returns UTF-8 text, which ToJava turns into UTF-16; a null from ToJava already has its
    // exception pending.
    return ToJava(jenv, telva::ModelData_ModelDumper::Dump(*aModel));
  } catch (const std::exception& anError) {
    ThrowJava(jenv, "java/lang/RuntimeException", anError.what());
  } catch (...) {
    ThrowJava(jenv, "java/lang/RuntimeException", "unknown error");
  }
  return nullptr;
}

} // extern "C"
