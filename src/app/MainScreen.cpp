/*
 * Builds the title menu, whose buttons slide in and pulse for ever, and answers taps on them.
 * Touches are tested against the buttons by hand in onTouchBegan, and two guards keep a press from
 * counting twice: the play button's opacity and, for more, rate and shop, the number of running
 * actions. Play leads on to the level select after a short delay.
 */
#include "app/MainScreen.h"

#include "app/LavelScreen.h"
#include "app/NativeInterface.h"
#include "engine/scene/Particles.h"
#include "shop/ShopScene.h"

namespace plovix {
namespace {

// Anchoring at the middle of the lower edge keeps a button's foot in place while it is squashed.
constexpr Point kFoot{0.5F, 0};
constexpr int kShopZOrder = 500;

const char* MusicPicture() {
    return Sound_flag ? "default_btn_music_on.png" : "default_btn_music_off.png";
}

} // namespace

std::shared_ptr<Scene> MainScreen::createScene() {
    return sceneOf(std::make_shared<MainScreen>());
}

MainScreen::MainScreen() {
    NativeInterface::RemoveNativeAdBannerIfExist();
    director().releaseCachedData();
    NativeInterface::ShowHouseAds();

    AddStretched(kBackdrop);
    Stretch(add<Particles>("bg_sparkle.plist"));
    AddTitle();
    AddPlayButton();
    shopButton = AddRowButton("default_btn_shop.png", 678, 0.7F, 1.2F);
    rateButton = AddRowButton("default_btn_rate.png", 482, 0.5F, 0.9F);
    musicButton = AddRowButton(MusicPicture(), 90, 0.1F, 0.3F);
    moreButton = AddRowButton("default_btn_more.png", 286, 0.3F, 0.6F);
    setTouchMode(TouchMode::Listens);
}

void MainScreen::AddTitle() {
    Picture* title = AddPicture("title.png", {384, 769}, 0);
    // The two moves cancel out, so the bobbing doesn't drift. It runs alongside the spin and the
    // growth from scale 0 below.
    title->runAction(forever(sequence(moveBy(0.5F, At({0, 10})), moveBy(0.5F, At({0, -10})))));
    title->runAction(
        together(rotateBy(1.0F, 720, ease::circleInOut), scaleTo(1.0F, sx, ease::elasticInOut)));
}

void MainScreen::AddPlayButton() {
    playButton = AddPicture("default_btn_play.png", {-384, 238});
    playButton->setScale(sy);
    playButton->setAnchor(kFoot);
    playButton->runAction(after(0.1F, moveTo(1.0F, At({384, 238}), ease::backInOut)));
    playButton->runAction(
        forever(sequence(delay(0.5F), scaleTo(0.2F, sy, 0.5F * sy), scaleTo(0.2F, sy),
                         jumpBy(0.5F, At({0, 50}), 50), jumpBy(0.5F, At({0, -50}), 50))));
}

// Leaves the button with exactly one action, the endless pulse, once the slide is over, which
// onTouchBegan relies on. The shop button gets there after 0.7 + 1.0 = 1.7 seconds.
Picture* MainScreen::AddRowButton(const std::string& file, float x, float slideDelay,
                                  float pulseDelay) {
    Picture* button = AddPicture(file, {x, -200});
    button->setScale(m);
    button->setAnchor(kFoot);
    button->runAction(after(slideDelay, moveTo(1.0F, At({x, 26}), ease::backInOut)));
    button->runAction(
        forever(sequence(delay(pulseDelay), scaleTo(0.2F, m, 0.9F * m), scaleTo(0.2F, m))));
    return button;
}

// The exchange starts the music on the first visit only; coming back finds `PlayMusic` true and
// lets the track run on.
void MainScreen::onEnter() {
    if (!std::exchange(PlayMusic, true)) {
        audio().playMusic("bg.mp3");
    }
    NativeInterface::AddAdBanner(true);
}

void MainScreen::Squeeze(Picture& button, float restScale) {
    PlayClick();
    button.runAction(pulse(0.1F, 0.9F * restScale, restScale));
}

void MainScreen::onTouchBegan(Point at) {
    // A row button that runs more than its idle pulse is still sliding in, or being pressed.
    const auto isHitAtRest = [at](const Picture* button) {
        return button->isHit(at) && button->runningActions() == 1;
    };

    if (playButton->isHit(at) && playButton->opacity() == kOpaque) {
        playButton->setOpacity(kOpaque - 1); // Marks it as pressed, once and for all.
        Squeeze(*playButton, sy);
        // As long as the squeeze, 0.1 seconds each way. The opacity mark keeps a second tap from
        // scheduling this again.
        scheduleOnce(&MainScreen::RedirectLevel, 0.2F);
    }
    if (isHitAtRest(moreButton)) {
        Squeeze(*moreButton, m);
        NativeInterface::OpenURL("market://search?q=pub:Vantorel");
    }
    if (isHitAtRest(rateButton)) {
        Squeeze(*rateButton, m);
        plugins().rating.show(true);
    }
    if (isHitAtRest(shopButton)) {
        NativeInterface::RemoveAdBannerIfExist();
        Squeeze(*shopButton, m);
        addChild(ShopScene::create(), kShopZOrder);
    }
    if (musicButton->isHit(at)) {
        Squeeze(*musicButton, m);
        // MusicPicture reads the flag that ToggleSound has just flipped, so the order matters.
        ToggleSound();
        musicButton->setFile(MusicPicture());
    }
}

void MainScreen::RedirectLevel(float) {
    NativeInterface::RemoveAdBannerIfExist();
    director().replaceScene(LavelScreen::createScene(), kFadeSeconds);
}

} // namespace plovix
