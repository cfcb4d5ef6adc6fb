#pragma once

#include <stdexcept>

namespace engine {

/// Something the game cannot run without has failed. The text is one line, fit to show a player.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
