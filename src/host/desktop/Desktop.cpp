#include "host/desktop/Desktop.h"

#include "app/AppDelegate.h"
#include "engine/services/Log.h"
#include "engine/time/FramePacer.h"
#include "host/common/Options.h"

#include <chrono>
#include <thread>

namespace plovix {
namespace {

using namespace engine;

constexpr const char* kTitle = "Plovix";
constexpr const char* kSteeringTitle = "Plovix - steer with the arrow keys or WASD";
constexpr float kStoreThinks = 0.8F;

Point HeldDirection() {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    const auto either = [held](SDL_Scancode arrow, SDL_Scancode letter) {
        return held[arrow] != 0 || held[letter] != 0 ? 1.0F : 0.0F;
    };
    // Opposite keys cancel out: with left and right both held, x is 1 - 1 = 0.
    return {either(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) - either(SDL_SCANCODE_LEFT, SDL_SCANCODE_A),
            either(SDL_SCANCODE_UP, SDL_SCANCODE_W) - either(SDL_SCANCODE_DOWN, SDL_SCANCODE_S)};
}

std::vector<Surface> DecodeWhatIsShown() {
    // Draws the current scene into a list alone, with no window needed, to learn which images the
    // first frame uses, and then asks each for its pixels.
    DrawList list;
    list.reset(director().windowSize(), 1);
    director().draw(list);
    std::vector<Surface> decoded;
    for (const Sprite& sprite : list.sprites()) {
        decoded.push_back(sprite.image->pixels());
    }
    return decoded;
}

} // namespace

// Members are set up in the order the header declares them, which matters here: the dialogs and
// the decoding thread both need the engine that game starts, and the window comes after the thread
// so that the two overlap. If the window fails to open, the future's destructor still waits for
// the thread to finish.
Desktop::Desktop(const DesktopOptions& options)
    : application(CreateApplication()), mixer(FindAssetFolder()),
      game({.assetFolder = FindAssetFolder(),
            .dataFolder = options.dataFolder,
            .view = View{kTitle, options.size},
            .seed = std::nullopt,
            .audio = mixer,
            .java = *this,
            .plugins = standIns.All()},
           *application),
      firstPictures(std::async(std::launch::async, DecodeWhatIsShown)),
      window(kTitle, options.size, application->contextAttributes(),
             ChooseDrawing(LookAtDrawing(display.Server()))) {
    standIns.rating.onShow = [this](const RatingTexts& texts) { dialogs.AskToRate(texts); };
    standIns.store.onPurchase = [this](const Product& product) {
        dialogs.AskToBuy(product, [this, product](bool confirmed) {
            // A store takes a moment over a payment, while the game shows its loading dialog.
            using enum SandboxStore::Outcome;
            // A confirmed purchase settles after 0.8 seconds. A cancelled one waits 0 seconds but
            // takes the same road through the dialogs' stage. Either way Settle is called once, as
            // the store requires.
            dialogs.After(confirmed ? kStoreThinks : 0, [this, product, confirmed] {
                standIns.store.Settle(product, confirmed ? Success : Cancel);
            });
        });
    };
}

// The names are compared as text, and one that matches nothing is only logged. ShowLoadingScreen
// must come with a string argument, or std::get throws.
void Desktop::callStatic(const JavaMethod& method, const JavaArgument& argument) {
    logDebug("activity: %s", method.name);
    // All the others are about ads, of which there are none.
    const std::string_view name = method.name;
    if (name == "ShowLoadingScreen") {
        dialogs.ShowLoading(std::get<std::string>(argument));
    } else if (name == "DismissLoadingScreen") {
        dialogs.DismissLoading();
    } else if (name == "OpenURL") {
        dialogs.Notice("More games need the phone's store.");
    } else if (name == "OpenShareActivityWithScore") {
        dialogs.Notice("Sharing needs the phone's share sheet.");
    }
}

void Desktop::Run() {
    {
        // Waits for the decoding thread, and rethrows here whatever it threw. The surfaces live
        // until the first frame is drawn and are let go at the end of this block.
        const std::vector<Surface> held = firstPictures.get();
        Draw();
        logDebug("first frame");
    }
    mixer.open();

    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    FramePacer pacer(director().frameInterval());
    for (Clock::time_point last = Clock::now(); !closed;) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            Handle(event);
        }
        // Blocks until an event comes, so a game in the background does not spin. Closing the
        // window gets through as well, since Handle sets closed.
        while (!director().isRunning() && !closed && SDL_WaitEvent(&event) != 0) {
            Handle(event);
            last = Clock::now(); // Time in the background is never caught up.
        }

        const Clock::time_point now = Clock::now();
        // The exchange gives the time since the last pass and moves last on in one go. If three
        // steps are due, the game advances three times and is drawn once.
        const int steps = pacer.stepsAfter(Seconds(now - std::exchange(last, now)).count());
        for (int i = 0; i < steps; ++i) {
            Step();
        }
        if (steps > 0) {
            Draw();
        } else {
            std::this_thread::sleep_for(Seconds(pacer.secondsToNextStep()));
        }
    }
}

void Desktop::Handle(const SDL_Event& event) {
    // SDL reports a touch screen's first finger as the mouse.
    switch (event.type) {
    case SDL_QUIT:
        closed = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            Touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                  event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        // Motion without the left button held is no finger on the glass, and is ignored.
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
            Touch(TouchPhase::Moved, event.motion.x, event.motion.y);
        }
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            // What the window showed may be lost, and only the changes would be shown again.
            window.Frame().forget();
        }
        FollowSight();
        break;
    case SDL_SYSWMEVENT:
        if (AffectsSight(*event.syswm.msg)) {
            FollowSight();
        }
        break;
    default:
        break;
    }
}

// Compares the window with the director's state and acts only where they disagree, so it may be
// called after any event, however often.
void Desktop::FollowSight() {
    // Nobody sees a window out of sight: it is the phone's background, where nothing is drawn.
    if (director().isRunning() && window.IsOutOfSight()) {
        logDebug("the window is out of sight: the game waits");
        game.enterBackground();
    } else if (!director().isRunning() && !window.IsOutOfSight()) {
        logDebug("the window is back in sight");
        game.enterForeground();
        window.Frame().forget();
    }
}

void Desktop::Touch(TouchPhase phase, int mouseX, int mouseY) {
    if (phase == TouchPhase::Began) {
        // Asked only at the press. A panel may open or close before the release, and asking again
        // would hand one side an end without its beginning.
        touchIsOnDialog = dialogs.IsModal();
    }
    const Point at = window.ToGame(mouseX, mouseY);
    if (touchIsOnDialog) {
        dialogs.stage.touch(phase, at);
    } else {
        game.touch(phase, at);
    }
}

void Desktop::Step() {
    // The tilt is set before the frame that uses it. Held keys add 0.03 g a step and reach the
    // full 0.18 g on the sixth; a sensor's tilt is added on top.
    director().setTilt(keyTilt.Step(HeldDirection()) + window.SensorTilt());
    game.frame();
    // Timers of the dialogs run on these steps too, so a pending purchase also waits while the
    // game is in the background.
    dialogs.stage.step();
}

void Desktop::Draw() {
    window.SetTitle(director().isTiltInUse() ? kSteeringTitle : kTitle);
    Renderer& frame = window.Frame();
    frame.startFrame();
    frame.draw(director());
    // After the game, so that the panels lie on top of it.
    frame.draw(dialogs.stage);
    window.Present(frame.finishFrame());
}

} // namespace plovix
