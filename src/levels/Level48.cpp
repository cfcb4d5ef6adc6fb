#include "levels/Level48.h"

#include "levels/kit/Deal.h"

namespace plovix {
namespace {

constexpr Point kButtonPlaces[] = {{384, 800}, {120, 512}, {648, 512}, {384, 224}};
constexpr int kVehiclesPerRound = 10;
/// In these rounds the buttons fade, so that the player must remember where each category is.
constexpr std::pair<int, std::uint8_t> kFading[] = {{2, 50}, {3, 0}};
constexpr float kVehicleScale = 0.5F;
constexpr float kFlightSeconds = 1.0F;

} // namespace

Level48::Level48() : Level(48) {
    for (int i = 0; i < std::ssize(kButtonPlaces); ++i) {
        categoryButtons.push_back(
            AddPicture(format("game_58_btn_%d.png", i + 1), kButtonPlaces[i]));
    }
}

void Level48::StartRound() {
    unschedule(&Level48::NextVehicle);
    sortedCount = 0;
    DealVehicle();
}

void Level48::DealVehicle() {
    vehicleCategory = chance().between(1, static_cast<int>(categoryButtons.size()));
    logDebug("CorrctAns = %d", vehicleCategory);
    vehiclePicture->setFile(format("game_58_%d_%d.png", vehicleCategory, chance().between(1, 5)));
    vehiclePicture->setPosition(At(kCenter));
    Vanish({vehiclePicture});
    Reveal(*vehiclePicture, kVehicleScale * sx, 0.5F, 0.5F, DealsAtOnce() && sortedCount == 0);
}

void Level48::onTouchBegan(Point at) {
    const std::optional<int> hit = FirstHit(categoryButtons, at);
    if (!hit) {
        return;
    }
    categoryButtons[*hit]->runAction(pulse(0.2F, 0.9F * sx, sx));
    if (*hit + 1 == vehicleCategory) {
        Sort(*categoryButtons[*hit]);
    } else {
        LoseRound();
    }
}

void Level48::Sort(const Picture& button) {
    audio().playEffect(format("g48_%d.mp3", vehicleCategory));
    vehiclePicture->runAction(
        together(moveTo(kFlightSeconds, button.position()), scaleTo(kFlightSeconds, 0)));
    // Ten seconds after a right answer the buttons that are still clear begin to fade. Faded ones
    // stay as they are to the end of the level.
    for (const auto& [round, opacity] : kFading) {
        if (round != CountRound) {
            continue;
        }
        for (Picture* button : categoryButtons) {
            if (button->opacity() == 255) {
                button->runAction(after(10, fadeTo(0.5F, opacity)));
            }
        }
    }
    if (++sortedCount < kVehiclesPerRound) {
        scheduleOnce(&Level48::NextVehicle, kFlightSeconds);
    } else {
        progress->StopProgress();
        WinRound(kFlightSeconds);
    }
}

void Level48::NextVehicle(float) {
    if (IsRoundOpen()) {
        // Here every vehicle is graded, not only every round.
        UpdateStarGrade();
        DealVehicle();
    }
}

} // namespace plovix
