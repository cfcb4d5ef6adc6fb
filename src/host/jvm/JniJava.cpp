/*
 * Finds a static Java method by its class path, name and signature on each call, and passes it one
 * argument. The helper returns as soon as a step fails, because further JNI calls must not be made
 * with an exception pending, and callStatic then clears it in one place.
 */
#include "host/jvm/JniJava.h"

#include "engine/services/Log.h"

namespace plovix {
namespace {

/// May leave an exception pending.
void LookUpAndCall(JNIEnv& env, const engine::JavaMethod& method,
                   const engine::JavaArgument& argument) {
    jclass owner = env.FindClass(method.classPath);
    if (owner == nullptr) {
        return;
    }
    jmethodID id = env.GetStaticMethodID(owner, method.name, method.signature);
    if (id == nullptr) {
        return;
    }
    // With neither a number nor a text it stays zero. JNI reads only as many values as the
    // signature names.
    jvalue value{};
    if (const auto* number = std::get_if<std::int64_t>(&argument)) {
        value.j = *number;
    } else if (const auto* text = std::get_if<std::string>(&argument)) {
        value.l = env.NewStringUTF(text->c_str());
        if (value.l == nullptr) {
            return;
        }
    }
    env.CallStaticVoidMethodA(owner, id, &value);
}

} // namespace

void JniJava::callStatic(const engine::JavaMethod& method, const engine::JavaArgument& argument) {
    JNIEnv* env = nullptr;
    // Fails on a thread that is not attached to the JVM, and the call is dropped.
    if (machine.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        return;
    }
    // The frame takes the class and the string with it.
    if (env->PushLocalFrame(2) == JNI_OK) {
        LookUpAndCall(*env, method, argument);
        env->PopLocalFrame(nullptr);
    }
    if (env->ExceptionCheck() == JNI_TRUE) {
        env->ExceptionClear();
        engine::logDebug("activity: %s is missing or has failed", method.name);
    }
}

} // namespace plovix
