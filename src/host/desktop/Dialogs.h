#pragma once

#include "engine/scene/Director.h"
#include "engine/services/Plugins.h"

#include <functional>

namespace plovix {

/// The panels that the host itself shows over the game, on a stage of their own.
class Dialogs {
public:
    /// The engine must be running.
    Dialogs();

    void ShowLoading(const std::string& text);
    void DismissLoading();
    void AskToBuy(const engine::Product& product,
                  const std::function<void(bool confirmed)>& onAnswer);
    void AskToRate(const engine::RatingTexts& texts);
    /// Goes away by itself, and takes no touches.
    void Notice(const std::string& text);
    /// Runs on a frame of the stage this many seconds from now.
    void After(float seconds, std::function<void()> work);

    /// While a panel is up, the game must get no touches.
    bool IsModal() const { return !panels->children().empty(); }

    engine::Director stage;

private:
    engine::Node* panels = nullptr;
    engine::Node* notices = nullptr;
    engine::Node* loading = nullptr;
    engine::Node* timekeeper = nullptr;
};

} // namespace plovix
