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

} // namespace

Level14::Level14()
    : Level(14, {.hints = LevelTraits::kAtOnce}),
      faces(AddPictures(*this, kHappy, kCrowdSize, kCrowd)) {}

void Level14::StartRound() {
    const Round& round = ForRound(kRounds);
    Vanish(faces);
    for (Picture* face : faces) {
        face->setFile(round.crowd);
        if (round.spins) {
            face->runAction(forever(rotateBy(5, 360)));
        }
    }
    RevealInTurn(faces, sx, 0.03F, 0.1F);
    for (const int odd : chance().distinct(kOddFaces, 0, kCrowdSize - 1)) {
        faces[odd]->setFile(round.odd);
    }
    foundCount = 0;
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
        Vanish({face});
        if (++foundCount == kOddFaces) {
            WinRound(0);
        }
    }
}

} // namespace plovix
