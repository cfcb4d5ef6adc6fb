#pragma once

#include "engine/Application.h"

#include <memory>

namespace plovix {

/// The library's entry point, run by the host when it loads the game.
std::unique_ptr<engine::Application> CreateApplication();

} // namespace plovix
