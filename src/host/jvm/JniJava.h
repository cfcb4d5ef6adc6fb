#pragma once

#include "engine/services/Java.h"

#include <jni.h>

namespace plovix {

/// Calls static Java methods for real. Nothing that goes wrong on the Java side comes back.
class JniJava final : public engine::Java {
public:
    explicit JniJava(JavaVM& machine) : machine(machine) {}

    void callStatic(const engine::JavaMethod& method,
                    const engine::JavaArgument& argument) override;

private:
    JavaVM& machine;
};

} // namespace plovix
