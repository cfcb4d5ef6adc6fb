#include "support/Campaign.h"

namespace plovix {
namespace {

void WinLevel(Player& player) {
    const float lingering = player.lingering;
    for (int attempt = 0; !player.PlayLevel(); ++attempt) {
        player.Wait(lingering);
        if (attempt == 3) {
            throw Stuck("level " + std::to_string(player.level) + " was lost four times");
        }
        // Some boards are lost by the time that a player has lingered on them: the next try is
        // played at once.
        player.lingering = 0;
        player.Press("btn_retry.png");
        player.Wait(1);
    }
    player.lingering = lingering;
    player.Wait(lingering);
}

/// Presses next, and pays if it is asked to and can. False if the popup shows too low a balance.
bool MoveOn(Player& player) {
    player.Press("btn_next_lvl.png");
    if (!player.Sees("btn_mini_shop_2_yes.png")) {
        return true;
    }
    const bool affordable =
        std::stoi(player.Texts().back()) >= NumbersIn(player.TextWith("Unlock")).at(0);
    player.Press(affordable ? "btn_mini_shop_2_yes.png" : "btn_mini_shop_2_no.png");
    return affordable;
}

} // namespace

void GoToLevelSelect(Player& player) {
    player.WaitUntil([&] { return player.Sees("title.png"); });
    player.Wait(2);
    player.Press("default_btn_play.png");
    player.WaitUntil([&] { return player.Sees("btn_opt_home.png"); });
    player.Wait(1.5F);
}

void PlayCampaign(Player& player) {
    player.Press("option_level_1.png");
    if (player.Sees("btn_mini_shop_2_yes.png")) {
        player.Press("btn_mini_shop_2_yes.png");
    }
    for (int replays = 0;; player.Wait(1)) {
        WinLevel(player);
        if (!player.Sees("btn_next_lvl.png")) {
            return;
        }
        if (MoveOn(player)) {
            replays = 0;
        } else if (++replays < 5) {
            player.Press("btn_retry.png");
        } else {
            throw Stuck("level " + std::to_string(player.level) + " does not pay for the next");
        }
    }
}

} // namespace plovix
