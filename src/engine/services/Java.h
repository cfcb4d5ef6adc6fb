#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

struct JavaMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

using JavaArgument = std::variant<std::monostate, std::int64_t, std::string>;

/// The static Java methods of the host.
class Java {
public:
    virtual ~Java() = default;

    /// Looks a void method up and calls it. One that does not exist is skipped.
    virtual void callStatic(const JavaMethod& method, const JavaArgument& argument) = 0;
};

} // namespace engine
