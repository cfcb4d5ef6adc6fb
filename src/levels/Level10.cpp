/*
 * Shows which phone is lit, flips all three, shuffles them for some laps and compares the tapped
 * phone with the one remembered. Phones change places on the screen but not in mobiles, so
 * onMobile holds throughout. The timed steps run as actions of the level itself, which is what
 * keeps touches out meanwhile.
 */
#include "levels/Level10.h"

namespace plovix {
namespace {

constexpr Grid kPlaces{.columns = 3, .first = {150, 512}, .step = {250, 0}};
constexpr float kMoveSeconds = 0.5F;
/// How often the phones go up, back, down and back.
constexpr int kLaps[] = {2, 4, 6};
constexpr const char* kDark = "game_12_mobile_off.png";
constexpr const char* kLit = "game_12_mobile_on.png";

} // namespace

Level10::Level10()
    : Level(10, {.hints = LevelTraits::kAtOnce}), mobiles(AddPictures(*this, kDark, 3, kPlaces)) {}

void Level10::ShowAll(const char* file) {
    for (Picture* mobile : mobiles) {
        mobile->setFile(file);
    }
}

void Level10::StartRound() {
    statusLabel->setText(CountRound == 1 ? "Wait" : "Wait..");
    ShowAll(kDark);
    onMobile = chance().index(mobiles.size());
    mobiles[onMobile]->setFile(kLit);
    // This delay has no effect but to keep an action running, so that taps are refused until
    // ResetBall starts its own.
    runAction(delay(1.0F));
    scheduleOnce(&Level10::ResetBall, 1.0F);
}

void Level10::ResetBall(float) {
    ShowAll("game_12_mobile_flip.png");
    const auto then = [this](void (Level10::*move)()) {
        return after(kMoveSeconds, call(std::bind_front(move, this)));
    };
    // Each wait of 0.5 seconds comes before its move. A lap thus takes 2 seconds, and two laps
    // take 4.
    Action lap = sequence(then(&Level10::MoveUp), then(&Level10::MoveMid), then(&Level10::MoveDown),
                          then(&Level10::MoveMid));
    runAction(sequence(repeat(ForRound(kLaps), std::move(lap)), call([this] { ChangeMsg(); })));
}

void Level10::MoveToRow(float y) {
    std::minstd_rand0 generator(static_cast<std::uint32_t>(systemClockNanoseconds()));
    std::array columns{0, 1, 2};
    // A Fisher-Yates shuffle: all six orders can come up, including the one that leaves each phone
    // in its column.
    for (int i = 1; i < std::ssize(columns); ++i) {
        std::swap(columns[i], columns[std::uniform_int_distribution(0, i)(generator)]);
    }
    for (std::size_t i = 0; i < mobiles.size(); ++i) {
        // The last step of the move before would otherwise be added to this one.
        mobiles[i]->stopAllActions();
        mobiles[i]->runAction(moveTo(kMoveSeconds, At({kPlaces[columns[i]].x, y})));
    }
}

void Level10::onTouchBegan(Point at) {
    const std::optional<int> hit = FirstHit(mobiles, at);
    if (!hit) {
        return;
    }
    audio().playEffect("g1_tap_1.mp3");
    if (hit == onMobile) {
        mobiles[onMobile]->setFile(kLit);
        WinRound(1.0F);
    } else {
        LoseRound();
    }
}

} // namespace plovix
