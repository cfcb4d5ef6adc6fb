#include "levels/Level14.h"

#include "levels/kit/Deal.h"

namespace plovix {
namespace {

constexpr const char* kHappy = "game_20_face_1.png";
constexpr const char* kSad = "game_20_face_2.png";
constexpr int kOddFaces = 4;

struct Round {
    const char* crowd;
    const char* odd;
    const char* hint;
    bool spins;
};

constexpr Round kRounds[] = {
    {kHappy, kSad, "Find all sad faces.", false},
    {kSad, kHappy, "Find all happy faces.", false},
    {kSad, kHappy, "Find all happy faces.", true},
};

/// One turn clockwise every five seconds, for as long as the level lasts.
Action Spin() {
    return forever(rotateBy(5, 360));
}

} // namespace

Level14::Level14()
    : Level(14, {.hints = LevelTraits::kAtOnce}),
      faces(AddPictures(*this, kHappy, kCrowdSize, kCrowd)) {}

void Level14::StartRound() {
    const Round& round = ForRound(kRounds);
    for (Picture* face : faces) {
        Hide(*face);
        face->setFile(round.crowd);
    }
    RevealInTurn(faces, sx, 0.03F, 0.1F);
    // Each deal of the spinning round sets the faces turning once more, beside the turning that an
    // earlier deal started: after a replay they spin faster.
    if (round.spins) {
        ++spins;
        for (Picture* face : faces) {
            face->runAction(Spin());
        }
    }
    for (const int odd : chance().distinct(kOddFaces, 0, kCrowdSize - 1)) {
        faces[odd]->setFile(round.odd);
    }
    foundCount = 0;
}

void Level14::Hide(Picture& face) const {
    // Stopping a face that may still be popping up stops its turning too, which goes on as before.
    Vanish({&face});
    for (int i = 0; i < spins; ++i) {
        face.runAction(Spin());
    }
}

std::string Level14::Hint() const {
    return ForRound(kRounds).hint;
}

void Level14::onTouchBegan(Point at) {
    // The boxes of spinning neighbours overlap, and each face under the finger is judged.
    for (Picture* face : faces) {
        if (!face->isHit(at) || !IsRoundOpen()) {
            continue;
        }
        PlayTap();
        if (face->file() != ForRound(kRounds).odd) {
            LoseRound();
            return;
        }
        Hide(*face);
        if (++foundCount == kOddFaces) {
            WinRound(0);
        }
    }
}

} // namespace plovix
