#pragma once

#include "app/Screen.h"

namespace plovix {

/// Places in rows, counted from 0 at the top left.
struct Grid {
    int columns;
    Point first;
    Point step;

    constexpr Point operator[](int index) const {
        const int row = index / columns;
        return {first.x + step.x * static_cast<float>(index % columns),
                first.y + step.y * static_cast<float>(row)};
    }
};

/// 84 small places that fill the window.
inline constexpr Grid kCrowd{.columns = 7, .first = {80, 940}, .step = {100, -80}};
inline constexpr int kCrowdSize = 84;

using Pictures = std::vector<Picture*>;

/// Adds the same picture on the first `count` places of a grid.
Pictures AddPictures(Screen& screen, const std::string& file, int count, const Grid& grid,
                     float scale = 1);

/// Where a design point lies when the grid keeps its proportions about the window's centre.
Point SquarelyAt(const Screen& screen, Point design);

/// Deals the pictures onto as many places of a grid, at random.
void Scatter(const Screen& screen, const Pictures& pictures, const Grid& grid);

/// The first of the pictures that a touch hits. One at scale 0 is never hit.
std::optional<int> FirstHit(const Pictures& pictures, Point at);

void SetScale(const Pictures& pictures, float scale);
/// Stops whatever they are doing and scales them to nothing.
void Vanish(const Pictures& pictures);

/// Black text in the middle of a picture, which it moves and scales with.
Label* WriteOn(Picture& picture, std::string text, float size);

/// Shows a picture of a stream: nothing for a moment, and then it pops up to `scale`.
void PopIn(Picture& picture, const std::string& file, float scale);

/// The sound of a tap in most levels.
void PlayTap();

} // namespace plovix
