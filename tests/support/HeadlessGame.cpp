#include "support/HeadlessGame.h"

#include "app/AppDelegate.h"
#include "app/SharedState.h"
#include "engine/scene/FillBar.h"
#include "engine/scene/Label.h"
#include "host/common/Options.h"
#include "levels/LevelTable.h"

namespace plovix {

// Sounds and host calls are handed over once, but the loops are gathered anew from the live map,
// so a loop that keeps running is reported again by the next call.
Heard Recorder::Take() {
    for (const auto& [id, loop] : loops) {
        if (!loop.paused) {
            heard.loops.push_back(loop.name);
        }
    }
    return std::exchange(heard, {});
}

void Recorder::playEffect(const std::string& name) {
    assets().pathOf(name); // A sound that does not exist fails here as it would in the mixer.
    heard.sounds.push_back(name);
}

EffectId Recorder::loopEffect(const std::string& name) {
    // The start of a loop therefore counts among the sounds as well.
    playEffect(name);
    loops[++lastId] = {name};
    return lastId;
}

void Recorder::SetPaused(EffectId id, bool paused) {
    // An id can outlive its loop, since stopAllEffects empties the map. Such an id is ignored.
    if (const auto loop = loops.find(id); loop != loops.end()) {
        loop->second.paused = paused;
    }
}

void Recorder::callStatic(const JavaMethod& method, const JavaArgument&) {
    heard.host.emplace_back(method.name);
}

HeadlessGame::HeadlessGame(const HeadlessOptions& options)
    : size(options.size), application(CreateApplication()),
      engine(
          {.assetFolder = FindAssetFolder(),
           .dataFolder = options.dataFolder.empty() ? scratch.emplace().Path() : options.dataFolder,
           .view = View{"headless", size},
           .seed = options.seed,
           .audio = recorder,
           .java = recorder,
           .plugins = standIns.All()},
          *application) {
    standIns.store.onPurchase = [this](const Product& product) {
        // The outcome is read when a purchase is made, so a test can change it between two
        // purchases.
        standIns.store.Settle(product, purchasesEndIn);
    };
}

void HeadlessGame::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        observer([this] { engine.frame(); });
    }
}

void HeadlessGame::Touch(TouchPhase phase, Point at) {
    observer([&] { engine.touch(phase, at); });
}

// No frame runs between the two phases or after them. What needs a frame to take effect waits for
// the next Frames or Wait.
void HeadlessGame::Tap(Point at) {
    Touch(TouchPhase::Began, at);
    Touch(TouchPhase::Ended, at);
}

void HeadlessGame::StartLevel(int number) {
    // The screen that is cut short gets no chance to tidy up after itself.
    director().runWithScene(std::make_shared<Scene>());
    // Input may have been switched off by the screen just dropped, and CountRound is global, so
    // both are reset before the new level is made.
    director().setInputEnabled(true);
    recorder.stopAllEffects();
    CountRound = 1;
    director().replaceScene(CreateLevelScene(number));
}

Items HeadlessGame::Look() const {
    Items items;
    director().shownScene().visit({}, [&](const Node& node, const Transform& toWindow) {
        Item item{.box = toWindow(Rect::of(node.size())),
                  .color = node.color(),
                  .opacity = node.opacity(),
                  .rotation = node.rotation()};
        // Nodes without an area are left out, but ones that are neither label nor picture stay in,
        // with both names empty.
        if (item.box.empty()) {
            return;
        }
        if (const auto* label = dynamic_cast<const Label*>(&node)) {
            item.text = label->text();
        } else if (const auto* picture = dynamic_cast<const Picture*>(&node)) {
            item.picture = picture->file();
        }
        // This is no else branch, because a bar can be a picture too: timer.png has both a name
        // and a fill.
        if (const auto* bar = dynamic_cast<const FillBar*>(&node)) {
            item.fill = bar->percentage();
        }
        items.push_back(std::move(item));
    });
    return items;
}

// No frame is run here, so changes that wait for the next one are not in the image.
void HeadlessGame::Shot(const std::string& file) {
    Canvas canvas(size);
    canvas.draw(director());
    canvas.savePng(file);
}

} // namespace plovix
