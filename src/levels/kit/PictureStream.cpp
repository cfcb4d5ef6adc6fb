/*
 * Shows numbered pictures in one node. Draw only picks a number, so a caller can count or replace
 * it before showing it.
 */
#include "levels/kit/PictureStream.h"

namespace plovix {
namespace {

std::string FileOf(int picture) {
    return format("game_9_sphere_%d.png", picture);
}

} // namespace

PictureStream::PictureStream(Screen& screen, Point at, float scale, int kinds)
    : pictureNode(screen.AddPicture(FileOf(1), at, scale)), scale(scale * screen.sx), kinds(kinds) {
}

int PictureStream::Draw() const {
    return chance().between(1, kinds);
}

void PictureStream::Cut(int picture) const {
    // A pop still under way would go on changing the scale set below.
    pictureNode->stopAllActions();
    pictureNode->setFile(FileOf(picture));
    pictureNode->setScale(scale);
}

void PictureStream::Next(int picture) const {
    PopIn(picture);
    audio().stopAllEffects();
    audio().playEffect("g8_display_img_1.mp3");
}

void PictureStream::PopIn(int picture) const {
    // Qualified because the method hides the free function of the same name.
    plovix::PopIn(*pictureNode, FileOf(picture), scale);
}

} // namespace plovix
