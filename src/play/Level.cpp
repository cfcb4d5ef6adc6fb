/*
 * Takes a level through its rounds, with phase as the guard on each step. Begin deals the first
 * round and schedules its hint, which pauses the level until the popup calls CloseHint. A verdict
 * closes the round through Decide; a win then leads to NextRound, which grades it, raises
 * CountRound and deals again or completes the level.
 */
#include "play/Level.h"

#include "play/GameCompleted.h"
#include "play/GameOver.h"
#include "play/HintPopup.h"

namespace plovix {

Level::Level(int number, LevelTraits traits) : number(number), traits(traits) {
    // Must precede the ProgressHud, whose constructor reads it to choose the length of the first
    // run.
    WhichLevelNo = number;
    AddStretched(kBackdrop, kCenter, -2);
    setTouchMode(TouchMode::Listens);
    if (!traits.untimed) {
        progress = addChild(std::make_shared<ProgressHud>([this] { return TimeUp(); }), HudZOrder);
    }
}

void Level::Begin() {
    StartRound();
    ScheduleHint(0.1F);
}

bool Level::keepsTouch(Point) const {
    // Stricter than IsRoundOpen: a round that is dealt but has not had its hint yet takes no
    // touches.
    return phase == Phase::Playing && TakesTouches();
}

void Level::ScheduleHint(float wait) {
    scheduleOnce("CreateHint", wait, [this](float) { CreateHint(Hint()); });
}

void Level::CreateHint(std::string text) {
    phase = Phase::Playing;
    // The popup is added only afterwards, so it is not paused along with the other children.
    SetPaused(true);
    if (traits.loop != nullptr) {
        audio().pauseEffect(*traits.loop);
    }
    addChild(std::make_shared<HintPopup>(*this), OverlayZOrder)
        ->hintLabel->setText(std::move(text));
}

void Level::ResumeLoop() const {
    if (traits.loop != nullptr) {
        audio().resumeEffect(*traits.loop);
    }
}

void Level::CloseHint() {
    SetPaused(false);
}

void Level::SetPaused(bool paused) {
    const auto apply = paused ? &Node::pause : &Node::resume;
    (this->*apply)();
    // Goes two generations down, which reaches the timer bar, a child of the HUD. Anything deeper
    // is left to OnHint.
    for (const auto& child : children()) {
        // A game-over screen that is sliding away must not be left standing behind the hint.
        if (child->tag() == OverlayTag) {
            continue;
        }
        (*child.*apply)();
        for (const auto& grandchild : child->children()) {
            (*grandchild.*apply)();
        }
    }
    OnHint(paused);
}

void Level::Decide(Phase verdict) {
    phase = verdict;
    letGoOfTouch();
    // After a win the bar runs on, since NextRound still has to read it for the grade, and the
    // looping sound carries over.
    if (verdict == Phase::Won) {
        return;
    }
    if (progress != nullptr) {
        progress->StopProgress();
    }
    if (traits.loop != nullptr) {
        audio().stopAllEffects();
    }
}

void Level::WinRound() {
    if (IsRoundOpen()) {
        // Comes before NextRound, which sets the phase of the new round itself.
        Decide(Phase::Won);
        NextRound();
    }
}

void Level::WinRound(float wait) {
    if (IsRoundOpen()) {
        Decide(Phase::Won);
        scheduleOnce(&Level::NextRound, wait);
    }
}

GameOver* Level::LoseRound() {
    if (!IsRoundOpen()) {
        return nullptr;
    }
    Decide(Phase::Lost);
    GameOver* screen = addChild(std::make_shared<GameOver>(*this), OverlayZOrder);
    screen->setTag(OverlayTag);
    return screen;
}

void Level::JudgeRound(bool won) {
    if (won) {
        WinRound();
    } else {
        LoseRound();
    }
}

bool Level::TimeUp() {
    // During the wait after a win this answers false, so the bar stays full and the round is
    // graded as 100 percent used.
    if (phase != Phase::Playing) {
        return false;
    }
    // Playing counts as open, so LoseRound cannot answer null here.
    LoseRound()->titleLabel->setText("Time Is Up! Try Again");
    return true;
}

std::string Level::GameOverMessage() const {
    return chance().pick(
        std::array{"Never give up.", "Come on you can do it.", "Don't lose hope."});
}

void Level::NextRound(float) {
    // Has to read the bar before ResetTimer empties it.
    UpdateStarGrade();
    // Before the round is counted, so each round runs with the length of the one before.
    if (progress != nullptr) {
        progress->ResetTimer();
    }
    if (++CountRound > NoOfRound[number]) {
        Complete();
        return;
    }

    // Set before StartRound, because StartLoop stays silent while the phase is still Lost after a
    // paid continue.
    phase = Phase::Dealt;
    StartRound();
    if (traits.hints == LevelTraits::kAtOnce) {
        CreateHint(Hint());
    } else {
        ScheduleHint(0);
    }
}

void Level::Complete() {
    logDebug("Completed");
    // Drops a pending hint or NextRound, which would otherwise act on a completed level.
    unscheduleAll();
    Decide(Phase::Completed);
    addChild(std::make_shared<GameCompleted>(), OverlayZOrder)->setTag(OverlayTag);
}

void Level::UpdateStarGrade() {
    const float used = traits.untimed ? *traits.untimed : progress->timerBar->percentage();
    CountForStar[number] = static_cast<int>(static_cast<float>(CountForStar[number]) + used);
    // Divides by all rounds, not those played so far, so only the last round gives a true average.
    // Five rounds at 40 percent, counted from 0, give 8, 16, 24, 32 and 40, and the grade goes
    // from 5 stars to 4 in the fourth.
    const int average = CountForStar[number] / NoOfRound[number];
    // Outside these bands the grade stays what it was.
    if (average >= 1 && average <= 100) {
        LevelTotalStar[number] = average <= 30 ? 5 : average <= 50 ? 4 : 3;
        logDebug("%d star", LevelTotalStar[number]);
    }
    logDebug("CountForStar = %d", average);
}

// Only for a level whose traits set loop, as the new id is stored through it.
void Level::StartLoop(const std::string& sound) {
    if (phase != Phase::Lost && phase != Phase::Completed) {
        *traits.loop = audio().loopEffect(sound);
    }
}

void Level::HideCountdown() {
    progress->timerBar->setVisible(false);
}

void Level::StartCountdown() {
    progress->ResetTimer();
    progress->timerBar->setVisible(true);
}

} // namespace plovix
