#pragma once

#include <string>

namespace engine {

/// The text that printf would print.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// The debug log is silent until this switches it on.
void setVerbose(bool verbose);
[[gnu::format(printf, 1, 2)]] void logDebug(const char* pattern, ...);

/// One line on standard error, for the player to read.
void logWarning(const std::string& text);

/// While it lives, only the game's own log reaches standard error. It is for calls into libraries
/// that print their own complaints before they report them: a sound library's lines about a
/// missing sound card would bury the game's one line that says so.
class Hush {
public:
    Hush();
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush();

private:
    int original_ = -1;
    int outer_ = -1;
};

} // namespace engine
