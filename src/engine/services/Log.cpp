#include "engine/services/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

bool debugLogOn = false;
/// Standard error, or while libraries are hushed, where it went before.
std::atomic<int> ourOutput = STDERR_FILENO;

void writeLine(std::string text) {
    text += '\n';
    // Whole, so that it is not torn apart by what other threads write.
    if (write(ourOutput, text.data(), text.size()) < 0) {
        return; // Nowhere else to say so.
    }
}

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
    writeLine(formatList(pattern, arguments));
    va_end(arguments);
}

void logWarning(const std::string& text) {
    writeLine(text);
}

Hush::Hush() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    original_ = nowhere >= 0 ? fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
    if (original_ >= 0) {
        dup2(nowhere, STDERR_FILENO);
        // A hush within another leaves our own lines where the outer one sent them.
        outer_ = ourOutput;
        if (outer_ == STDERR_FILENO) {
            ourOutput = original_;
        }
    }
    if (nowhere >= 0) {
        close(nowhere);
    }
}

Hush::~Hush() {
    if (original_ >= 0) {
        dup2(original_, STDERR_FILENO);
        ourOutput = outer_;
        close(original_);
    }
}

} // namespace engine
