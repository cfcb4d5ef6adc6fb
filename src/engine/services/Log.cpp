#include "engine/services/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

bool debugLogOn = false;

std::string formatList(const char* pattern, std::va_list arguments) {
    std::va_list again;
    va_copy(again, arguments);
    std::string text(std::vsnprintf(nullptr, 0, pattern, arguments), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, again);
    va_end(again);
    return text;
}

} // namespace

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void setVerbose(bool verbose) {
    debugLogOn = verbose;
}

void logDebug(const char* pattern, ...) {
    if (!debugLogOn) {
        return;
    }
    std::va_list arguments;
    va_start(arguments, pattern);
    std::fprintf(stderr, "%s\n", formatList(pattern, arguments).c_str());
    va_end(arguments);
}

void logWarning(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

Hush::Hush() {
    const int nowhere = debugLogOn ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
        original_ = dup(STDERR_FILENO);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

Hush::~Hush() {
    if (original_ >= 0) {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }
}

} // namespace engine
