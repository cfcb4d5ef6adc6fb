/*
 * Settles a won level while it is being constructed: stars become a reward, both are saved, and
 * then the panel is filled with praise, stars and buttons. The stars come from LevelTotalStar, so
 * the grade must be final before this screen is made. Presses go through buttonCallback, which
 * restarts the level, leaves for the level select, or moves on directly or by way of the unlock
 * popup.
 */
#include "play/GameCompleted.h"

#include "app/NativeInterface.h"
#include "app/SavedGame.h"
#include "app/UnlockPopup.h"

namespace plovix {
namespace {

const char* PraiseFor(int level) {
    const auto among = [level](std::initializer_list<int> levels) {
        return std::ranges::count(levels, level) > 0;
    };
    if (level == kLevelCount) {
        return "You have a genius plovix!";
    }
    if (among({1, 3, 4, 8, 19, 27, 31, 45, 46, 49})) {
        return "You have a good eye!";
    }
    if (among({2, 12, 14, 16, 18, 21, 22, 24, 25, 28, 29, 34, 38, 42, 44, 48})) {
        return "Wow! you are fast!";
    }
    if (among({5, 6, 7, 11, 13, 15, 23, 30, 33, 36, 41, 47})) {
        return "You have already improved your skills!";
    }
    if (among({9, 10, 20, 26, 37, 40, 43})) {
        return "You have a good memory!";
    }
    // Levels in none of the lists, such as 17, end up here.
    return "Your accuracy is high!";
}

} // namespace

GameCompleted::GameCompleted() : ResultScreen(Entrance::OverLevel) {
    // The count stands past the last round, or on the lost one after a paid finish, and leaving
    // for the level select does not reset it.
    CountRound = 1;
    audio().playEffect("win.mp3");
    const int stars = LevelTotalStar[level];
    // Each star pays a fifth of the level's price: at a price of 100, 3 stars pay 60 and 5 stars
    // the full 100.
    const int reward = LevelPrice(level) / 5 * stars;
    saved::RecordStars(level, stars);
    saved::Earn(reward);

    AddButtons();
    AddLabel("CONGRATS!", 40, {384, 750}, kBlack);
    AddParagraph(PraiseFor(level), 35, {384, 460}, 600, kBlack);
    AddPicture("plovix.png", {300, 542});
    AddLabel(format("+%d", reward), 35, {384, 542}, kBlack);
    AddStars(stars);

    unlockPopup =
        addChild(std::make_shared<UnlockPopup>(Point{384, 562}, [this] { StartNextLevel(); }),
                 UnlockPopup::kZOrder);
    // Runs after the reward has been booked above.
    unlockPopup->ShowBalance();
    NativeInterface::AddInterstitialAd();
}

void GameCompleted::AddButtons() {
    Button* next = AddButton(*menu, "btn_next_lvl.png", kNext, {464, 350});
    if (isLastLevel) {
        // The button is only invisible here and can still be pressed, so buttonCallback ignores it
        // on the last level. Retry takes the middle place instead.
        next->setOpacity(0);
    } else {
        next->runAction(forever(pulse(0.5F, 1.1F * sx, sx)));
    }
    AddButton(*menu, "btn_home_1.png", kHome, {224, 210});
    AddButton(*menu, "btn_retry.png", kRetry, {isLastLevel ? 384.0F : 304.0F, 350});
    AddMusicButton(kMusic, {544, 210});
    AddButton(*menu, "btn_share.png", kShare, {384, 210});
}

void GameCompleted::AddStars(int stars) {
    for (int i = 0; i < stars; ++i) {
        const auto turn = static_cast<float>(i);
        // Each star starts at scale 0 and waits 0.1 seconds longer than the one before: the third
        // begins to grow after 0.3 seconds and is full size at 0.5.
        AddPicture("star.png", {145.053F + 119 * turn, 660.401F}, 0)
            ->runAction(after(0.1F * (turn + 1), scaleTo(0.2F, sx)));
    }
}

void GameCompleted::buttonCallback(Button& sender) {
    if (sender.tag() == kNoTag || (sender.tag() == kNext && isLastLevel)) {
        return;
    }
    PressFeedback(sender);
    switch (sender.tag()) {
    case kNext:
        if (saved::IsUnlocked(level + 1)) {
            StartNextLevel();
        } else {
            unlockPopup->Offer(level + 1, "Unlock next level for %d Plovix?");
        }
        break;
    case kRetry:
        LeaveForLevel();
        break;
    case kHome:
        LeaveForLevelSelect(0);
        break;
    case kShare:
        NativeInterface::OpenShareActivityWithScore(0);
        break;
    case kMusic:
        ToggleSound();
    }
}

void GameCompleted::StartNextLevel() {
    // The level field keeps the number of the level just won; the next one is passed on through
    // this global.
    WhichLevelNo = level + 1;
    LeaveForLevel();
}

} // namespace plovix
