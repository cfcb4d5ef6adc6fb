#pragma once

#include "levels/kit/Board.h"

namespace plovix {

/// One place on the screen where the sphere pictures follow one another, numbered from 1.
class PictureStream {
public:
    PictureStream(Screen& screen, Point at, float scale, int kinds);

    /// A picture number, at random.
    int Draw() const;
    /// Shows a picture whole at once, cutting short a pop that is under way.
    void Cut(int picture) const;
    /// Shows the next picture of the stream: it pops in, with the stream's sound.
    void Next(int picture) const;
    /// Pops a picture in without a sound.
    void PopIn(int picture) const;

    Picture* const pictureNode;

private:
    const float scale;
    const int kinds;
};

} // namespace plovix
