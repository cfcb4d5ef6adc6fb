#pragma once

#include "levels/kit/QuestionLevel.h"

#include <span>

namespace plovix {

/// A level that shows a picture on top and asks for its match in a grid below. A paid continue
/// goes on with the board that was lost.
class MatchLevel : public QuestionLevel {
protected:
    /// The files of one round's pictures, each to be filled in with a picture's number from 1.
    struct Files {
        const char* asked;
        const char* offered;
    };

    enum class Deal {
        /// Every deal offers a new choice from the set, in the same places.
        kChoose,
        /// Every deal offers the whole set, in new places.
        kScatter,
    };

    struct Board {
        /// Round by round; the last row serves all later rounds.
        std::span<const Files> rounds;
        int setSize;
        int offeredCount;
        Deal deal;
        Grid grid;
        float offeredScale;
        const char* tapSound;
        const char* hint;
    };

    MatchLevel(int number, const Board& board);

private:
    std::string Hint() const override { return board.hint; }
    void AskQuestion() override;
    void HideQuestion() override;
    void onTouchBegan(Point at) override;

    const Board board;
    Picture* const askedPicture;
    /// In the order of the grid's places, though a scattering deal moves them about.
    const Pictures offeredPictures;
    int answer = 0;
};

} // namespace plovix
