#pragma once

#include "engine/scene/Scene.h"

namespace plovix {

/// A new scene of the level with this number, or null if there is no such level.
std::shared_ptr<engine::Scene> CreateLevelScene(int number);

} // namespace plovix
