/*
 * Lets the player turn a row of level cards and start or buy the middle one. The constructor lays
 * the cards out on one carousel node, so paging, swiping and dragging move only that node, and
 * `current` names the card it should rest on. A tap on that card copies `current` to
 * `WhichLevelNo`, which the unlock popup's callback, StartLevel and the loading screen then read.
 * update keeps the card sizes, locks and balance in step until StartLevel stops it.
 */
#include "app/LavelScreen.h"

#include "app/LoadingScreen.h"
#include "app/MainScreen.h"
#include "app/NativeInterface.h"
#include "app/SavedGame.h"
#include "app/UnlockPopup.h"
#include "engine/scene/Particles.h"

namespace plovix {
namespace {

constexpr float kCardPitch = 384;
constexpr float kCenteredScale = 1.05F;
constexpr int kCardsPerPage = 4;
// In window pixels.
constexpr float kShortestSwipe = 80;
constexpr float kTapSlack = 10;

Point PlaceOf(int level) {
    return {kCardPitch * static_cast<float>(level), 512};
}

void Caption(Picture& picture, const std::string& text, Point at) {
    Label* label = picture.add<Label>(text, kTitleFont);
    label->setScale(0.7F);
    label->setPosition(at);
}

} // namespace

std::shared_ptr<Scene> LavelScreen::createScene() {
    return sceneOf(std::make_shared<LavelScreen>());
}

LavelScreen::LavelScreen() {
    NativeInterface::RemoveNativeAdBannerIfExist();
    NativeInterface::RemoveAdBannerIfExist();
    CountRound = 1;
    current = WhichLevelNo;
    setTouchMode(TouchMode::Listens);

    AddStretched(kBackdrop);
    Stretch(add<Particles>("bg_sparkle.plist"));
    Stretch(add<Particles>("bg.plist"));
    carousel = add<Node>();
    carousel->setPosition(RestOf(current));
    for (int level = 1; level <= kLevelCount; ++level) {
        cards[level] = AddCard(level);
    }
    homeButton = AddBottomButton("btn_opt_home.png", 384, 0.3F);
    nextButton = AddBottomButton("btn_next.png", 620, 0.5F);
    backButton = AddBottomButton("btn_back.png", 150, 0.1F);
    AddHeader();

    // The callback reads `unlockPopup` when it runs, so it can be made before that member is
    // assigned. ChooseCard has set `WhichLevelNo` to the offered level by then.
    const auto onUnlocked = [this] {
        unlockPopup->Park();
        cards[WhichLevelNo].lock->setVisible(false);
        StartLevel(0.5F);
    };
    unlockPopup =
        addChild(std::make_shared<UnlockPopup>(Point{384, 610}, onUnlocked), UnlockPopup::kZOrder);

    NativeInterface::AddInterstitialAd();
    scheduleUpdate();
}

// The lock is a sibling of the face and not its child, so update has to scale both.
LavelScreen::Card LavelScreen::AddCard(int level) {
    Picture* face =
        Place(carousel->add<Picture>(format("option_level_%d.png", level)), PlaceOf(level));
    Caption(*face, format("Level - %d", level), {face->size().width / 2, 505});
    const int stars = saved::BestStars(level);
    for (int i = 0; i < kMostStars; ++i) {
        face->add<Picture>(i < stars ? "option_star.png" : "option_star_empty.png")
            ->setPosition({41.126F + 66 * static_cast<float>(i), face->size().height - 421.854F});
    }

    Picture* lock = Place(carousel->add<Picture>("option_level_lock.png"), PlaceOf(level));
    Caption(*lock, std::to_string(LevelPrice(level)), {220, 120});
    lock->setVisible(!saved::IsUnlocked(level));
    return {face, lock};
}

Picture* LavelScreen::AddBottomButton(const std::string& file, float x, float slideDelay) {
    Picture* button = AddPicture(file, {x, -110});
    button->runAction(after(slideDelay, moveTo(1.0F, At({x, 110}), ease::backInOut)));
    return button;
}

void LavelScreen::AddHeader() {
    int totalStars = 0;
    for (int level = 1; level <= kLevelCount; ++level) {
        totalStars += saved::BestStars(level);
    }
    AddPicture("plovix.png", {508, 990});
    AddPicture("option_star.png", {50, 990});
    // 250 is fifty levels at five stars each.
    AddLabel(format("%d/250", totalStars), 50, {180, 990});
    balanceLabel = AddLabel(std::to_string(saved::Balance()), 50, {648, 990});
}

void LavelScreen::update(float) {
    balanceLabel->setText(std::to_string(saved::Balance()));
    if (carousel->position().x > 0) {
        carousel->setPosition({0, 0});
    }
    for (int level = 1; level <= kLevelCount; ++level) {
        const auto [face, lock] = cards[level];
        for (Picture* part : {face, lock}) {
            if (level != current) {
                part->setScale(sx);
            } else if (part->runningActions() == 0) {
                // The check for running actions keeps this from adding a new action in every
                // frame.
                part->runAction(after(0.05F, scaleTo(0, kCenteredScale * sx)));
            }
        }
        if (lock->isVisible() && saved::IsUnlocked(level)) {
            lock->setVisible(false);
        }
    }
}

// The shift that brings a card to the centre. With `sx` at 1, card 1 gives 384 - 384 = 0 and card
// 3 gives 384 - 1152 = -768.
Point LavelScreen::RestOf(int level) const {
    return At(kCenter - PlaceOf(level));
}

void LavelScreen::TurnTo(int level, float seconds) {
    current = level;
    carousel->runAction(moveTo(seconds, RestOf(level)));
}

void LavelScreen::onTouchBegan(Point at) {
    // Dragging a carousel that is still turning would leave it standing on the wrong card.
    armed = carousel->runningActions() == 0;
    touchStartX = at.x;
    // Keeps the carousel's distance from the finger: at -384 with a touch at 500 it is -884, so a
    // finger at 450 puts the carousel at -434.
    dragOffset = carousel->position().x - at.x;
    if (homeButton->isHit(at) && homeButton->opacity() == kOpaque) {
        homeButton->setOpacity(kOpaque - 1); // Marks it as pressed, once and for all.
        PlayClick();
        director().replaceScene(MainScreen::createScene(), kFadeSeconds);
    }
}

void LavelScreen::onTouchMoved(Point at) {
    if (armed) {
        carousel->setPosition({at.x + dragOffset, 0});
    }
}

// Turns four cards at a time while that stays short of the end card, and otherwise one: back from
// 7 goes to 3, but from 5 to 4; next from 45 goes to 49, but from 46 to 47.
bool LavelScreen::Page(Point at) {
    if (backButton->isHit(at) && current > 1) {
        PressFeedback(*backButton, 0.25F);
        TurnTo(current - (current - kCardsPerPage > 1 ? kCardsPerPage : 1), 0.5F);
        return true;
    }
    if (nextButton->isHit(at) && current < kLevelCount) {
        PressFeedback(*nextButton, 0.25F);
        TurnTo(current + (current + kCardsPerPage < kLevelCount ? kCardsPerPage : 1), 0.5F);
        return true;
    }
    return false;
}

// Travel is positive when the finger went left, which brings the next card. Answers false, with
// nothing moved, for less than 80 pixels or past either end, and the caller then has to deal with
// the dragged carousel.
bool LavelScreen::Swipe(float travel, float seconds) {
    const int neighbour = current + (travel > 0 ? 1 : -1);
    if (std::abs(travel) < kShortestSwipe || neighbour < 1 || neighbour > kLevelCount) {
        return false;
    }
    TurnTo(neighbour, seconds);
    return true;
}

void LavelScreen::onTouchEnded(Point at) {
    if (armed && carousel->runningActions() == 0) {
        if (Page(at)) {
            return;
        }
        const float travel = touchStartX - at.x;
        if (!Swipe(travel, 0.05F)) {
            carousel->runAction(moveBy(0.05F, {current == 1 ? 0 : travel, 0}));
            if (std::abs(travel) < kTapSlack &&
                cards[current].face->isHit(carousel->fromWindow(at))) {
                ChooseCard();
                return;
            }
        }
    }
    armed = false;
    logDebug("%.0f %.0f", at.x, at.y);
}

void LavelScreen::onTouchCancelled(Point at) {
    const float travel = touchStartX - at.x;
    if (std::exchange(armed, false) && !Swipe(travel, 0.5F)) {
        carousel->runAction(moveBy(0.2F, {travel, 0}));
    }
}

void LavelScreen::ChooseCard() {
    WhichLevelNo = current;
    PlayClick();
    if (saved::IsUnlocked(WhichLevelNo)) {
        StartLevel(1.0F);
    } else {
        unlockPopup->Offer(WhichLevelNo, "Unlock this level for %d Plovix?");
    }
}

// Input goes off so that a tap can't start a second level during the wait. unscheduleAll has to
// come before scheduleOnce, or it would drop RedirectLevel as well; stopping update also leaves
// the card's scale to the pulse.
void LavelScreen::StartLevel(float wait) {
    Stretch(carousel->add<Particles>("LevelSel.plist"), PlaceOf(WhichLevelNo));
    Touch_Disable();
    unscheduleAll();
    cards[WhichLevelNo].face->runAction(pulse(0.2F, sx, kCenteredScale * sx));
    scheduleOnce(&LavelScreen::RedirectLevel, wait);
}

// Input was switched off for the whole director, so it must be back on before the next scene takes
// over.
void LavelScreen::RedirectLevel(float) {
    Touch_Enable();
    director().replaceScene(LoadingScreen::createScene());
}

void LavelScreen::Touch_Enable() {
    director().setInputEnabled(true);
}

void LavelScreen::Touch_Disable() {
    director().setInputEnabled(false);
}

} // namespace plovix
