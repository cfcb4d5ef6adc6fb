/*
 * Shows the host's own panels and notices over the game, on a stage with its own scene. That scene
 * has separate nodes for panels, notices and timers: a child under panels is what makes the
 * dialogs modal, so notices never block the game. Panels close when an answer is pressed, the
 * loading panel when DismissLoading is called, and notices by themselves.
 */
#include "host/desktop/Dialogs.h"

#include "app/Screen.h"
#include "shop/Packs.h"

namespace plovix {
namespace {

/// A modal panel. Pressing any of its answers closes it.
class Panel : public Screen {
public:
    explicit Panel(const std::string& title, float titleY = 680)
        : menu(AddMenu(&Panel::buttonCallback)) {
        AddShield(*menu, "overlay.png");
        AddShield(*menu, "bg_mini_shop_2.png");
        AddBitmapLabel(title, kTitleFont, {384, titleY}, 0.8F);
    }

    void Say(const std::string& message, float y) {
        AddParagraph(message, 32, {384, y}, 570, kBlack);
    }

    void AddAnswer(const std::string& caption, Point at, std::function<void()> onPress) {
        // The tag is the place that the answer is about to take in answers, so the button must be
        // added before the push below.
        AddButton(*menu, "game_17_btn.png", static_cast<int>(answers.size()), at)
            ->setScale(0.85F * sx);
        AddLabel(caption, 30, at + Point{0, 4});
        answers.push_back(std::move(onPress));
    }

private:
    void buttonCallback(Button& sender) {
        if (sender.tag() != kNoTag) {
            PlayClick();
            removeFromParent();
            answers[sender.tag()]();
        }
    }

    Menu* const menu;
    std::vector<std::function<void()>> answers;
};

// Both lie 150 from the middle at 384.
constexpr float kLeftColumn = 234;
constexpr float kRightColumn = 534;

} // namespace

Dialogs::Dialogs() : stage(assets()) {
    const auto scene = std::make_shared<Scene>();
    panels = scene->add<Node>();
    notices = scene->add<Node>();
    // Holds nothing but the timed actions, so clearing away panels or notices does not cancel
    // them.
    timekeeper = scene->add<Node>();
    stage.runWithScene(scene);
}

void Dialogs::ShowLoading(const std::string& text) {
    // Keeps it to one loading panel at a time. It has no answers, so no press can close it.
    DismissLoading();
    loading = panels->add<Panel>(text, kCenter.y);
}

void Dialogs::DismissLoading() {
    if (loading != nullptr) {
        std::exchange(loading, nullptr)->removeFromParent();
    }
}

void Dialogs::AskToBuy(const Product& product, const std::function<void(bool)>& onAnswer) {
    // As on a phone: the store's question first, and the game's loading dialog once it is
    // answered, until the store reports.
    if (loading != nullptr) {
        // Hidden, not removed: it still counts as a child of panels and can come back with the
        // same text.
        loading->setVisible(false);
    }
    // Both buttons get a copy. The loading panel is shown again before onAnswer runs, so it is up
    // while the store settles.
    const auto answer = [this, onAnswer](bool confirmed) {
        if (loading != nullptr) {
            loading->setVisible(true);
        }
        onAnswer(confirmed);
    };
    // The product must be one of kPacks. SandboxStore::purchase sees to that: it asks only about a
    // pack it has found, and passes that pack's storeId as the id.
    const Pack& pack = *std::ranges::find(kPacks, product.id, &Pack::storeId);
    Panel* panel = panels->add<Panel>("Sandbox Store");
    panel->Say(
        format("Add %d Plovix?\nThis is not a real store:\nnothing is charged.", pack.credit), 545);
    panel->AddAnswer("Confirm", {kLeftColumn, 385}, [answer] { answer(true); });
    panel->AddAnswer("Cancel", {kRightColumn, 385}, [answer] { answer(false); });
}

void Dialogs::After(float seconds, std::function<void()> work) {
    timekeeper->runAction(after(seconds, call(std::move(work))));
}

void Dialogs::AskToRate(const RatingTexts& texts) {
    Panel* panel = panels->add<Panel>(texts.title);
    panel->Say(texts.message, 585);
    panel->AddAnswer(texts.rateButton, {384, 475},
                     [this] { Notice("Rating needs the phone's store."); });
    // These two only close the panel, which a press on any answer does.
    panel->AddAnswer(texts.laterButton, {kLeftColumn, 372}, [] {});
    panel->AddAnswer(texts.cancelButton, {kRightColumn, 372}, [] {});
}

void Dialogs::Notice(const std::string& text) {
    // A new notice replaces the one still showing, so two never overlap.
    notices->removeAllChildren();
    Screen* notice = notices->add<Screen>();
    notice->AddPicture("game_53_cube.png", {384, 1100}, 1.0F);
    notice->AddParagraph(text, 26, {384, 1103}, 340);
    // Half a second in, three seconds at rest and half a second back: it removes itself after four
    // seconds.
    notice->runAction(sequence(moveTo(0.5F, notice->At({0, -140}), ease::backInOut), delay(3),
                               moveTo(0.5F, {0, 0}, ease::backInOut), removeSelf()));
}

} // namespace plovix
