#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace plovix {

/// A window size written as WxH, each side from 64 to 4096.
std::optional<engine::Size> ParseSize(std::string_view text);
/// Why a text is no such size, for the player to read; empty if it is one.
std::string WhatIsWrongWithSize(std::string_view text);

/// The assets beside the running program, or where an installation puts them.
std::string FindAssetFolder();

} // namespace plovix
