/*
 * Lays pictures out on grids, shuffles them, finds the touched one, and shows or hides them by
 * scale. SetScale and PopIn use a scale as it is given, so their callers multiply by the screen's
 * sx first.
 */
#include "levels/kit/Board.h"

namespace plovix {

Pictures AddPictures(Screen& screen, const std::string& file, int count, const Grid& grid,
                     float scale) {
    Pictures pictures(count);
    for (int i = 0; i < count; ++i) {
        pictures[i] = screen.AddPicture(file, grid[i], scale);
    }
    return pictures;
}

Point SquarelyAt(const Screen& screen, Point design) {
    // Both axes use sx, so equal gaps stay equal whatever the window's shape.
    return screen.At(kCenter) + (design - kCenter) * screen.sx;
}

void Scatter(const Screen& screen, const Pictures& pictures, const Grid& grid) {
    // A permutation gives each picture a place of its own, among the first pictures.size() places
    // of the grid.
    const std::vector<int> places = chance().permutation(static_cast<int>(pictures.size()));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pictures[i]->setPosition(screen.At(grid[places[i]]));
    }
}

std::optional<int> FirstHit(const Pictures& pictures, Point at) {
    for (int i = 0; i < std::ssize(pictures); ++i) {
        if (pictures[i]->isHit(at)) {
            return i;
        }
    }
    return std::nullopt;
}

void SetScale(const Pictures& pictures, float scale) {
    for (Picture* picture : pictures) {
        picture->setScale(scale);
    }
}

void Vanish(const Pictures& pictures) {
    for (Picture* picture : pictures) {
        // An action still running could scale the picture up again after it is set to 0.
        picture->stopAllActions();
        picture->setScale(0);
    }
}

Label* WriteOn(Picture& picture, std::string text, float size) {
    Label* label = picture.add<Label>(std::move(text), kTextFont, size);
    label->setPosition(picture.size().center());
    label->setColor(kBlack);
    return label;
}

void PopIn(Picture& picture, const std::string& file, float scale) {
    picture.setFile(file);
    picture.setScale(0);
    picture.runAction(after(0.2F, scaleTo(0.1F, scale)));
}

void PlayTap() {
    audio().playEffect("tap_2.mp3");
}

} // namespace plovix
