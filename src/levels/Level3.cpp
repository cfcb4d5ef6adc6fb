/*
 * Deals statements about a drawn shape until enough have been judged right. GenerateNext draws the
 * figures, words the statement and stores its truth in answer; onTouchBegan compares the tapped
 * button with it. ScorePoint empties answer, which shuts out touches until GenerateNext fills it
 * again. A wrong tap loses the round.
 */
#include "levels/Level3.h"

#include "levels/kit/Tints.h"

namespace plovix {
namespace {

constexpr std::array shapeNames{"square", "circle", "pentagon", "star"};
constexpr int kPointsNeeded[] = {6, 7};

// The initialisers draw from chance(), so each Figure made by default is a new random one.
struct Figure {
    int colour = chance().index(kTints.size());
    int shape = chance().index(shapeNames.size());

    bool operator==(const Figure&) const = default;
    std::string Name() const { return format("%s %s", kTints[colour].name, shapeNames[shape]); }
};

} // namespace

void Level3::StartRound() {
    score = 0;
    ShowScore();
    GenerateNext();
}

void Level3::GenerateNext(float) {
    // Each is drawn by itself, so they rarely match.
    const Figure shown;
    const Figure named;
    const Figure other;
    // Rounds 1 and 2 use the plain and the negated statement; the either-or kind joins from round
    // 3.
    switch (chance().between(1, CountRound <= 2 ? 2 : 3)) {
    case 1:
        statementLabel->setText("It's " + named.Name() + " ");
        answer = shown == named;
        break;
    case 2:
        statementLabel->setText("It's not " + named.Name() + " ");
        answer = shown != named;
        break;
    default:
        statementLabel->setText("It's " + named.Name() + " or It's " + other.Name());
        answer = shown == named || shown == other;
    }
    shapePicture->setFile(format("shp%d.png", shown.shape + 1));
    shapePicture->setColor(kTints[shown.colour].color);
}

void Level3::onTouchBegan(Point at) {
    const auto isHitAtRest = [at](const Picture* button) {
        return button->isHit(at) && button->runningActions() == 0;
    };
    if (isHitAtRest(trueButton)) {
        if (answer != true) {
            LoseRound();
            return;
        }
        Press(*trueButton);
        if (ScorePoint()) {
            GenerateNext();
        }
    } else if (isHitAtRest(falseButton)) {
        Press(*falseButton);
        if (answer != false) {
            LoseRound();
        } else if (ScorePoint()) {
            // The next statement waits half a second here. The answer is empty meanwhile, so no
            // tap counts twice.
            scheduleOnce(&Level3::GenerateNext, 0.5F);
        }
    }
}

void Level3::Press(Picture& button) const {
    audio().playEffect("g3_tap_1.mp3");
    button.runAction(pulse(0.2F, 0.97F * sx, sx));
}

bool Level3::ScorePoint() {
    logDebug("True");
    answer.reset();
    ++score;
    ShowScore();
    if (score == ForRound(kPointsNeeded)) {
        WinRound(0.5F);
    }
    return IsRoundOpen();
}

void Level3::ShowScore() {
    scoreLabel->setText(format("  %d  /  %d", score, ForRound(kPointsNeeded)));
}

} // namespace plovix
