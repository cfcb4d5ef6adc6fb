/*
 * Starts the plugins, fills in the state the game needs at launch and puts the splash screen up,
 * then stops and restarts the animation as the host goes to the background and back. Engine's
 * constructor makes the launch call, and a false answer there ends in a thrown error.
 */
#include "app/AppDelegate.h"

#include "app/SavedGame.h"
#include "app/SplashScreen.h"

namespace plovix {
namespace {

class AppDelegate final : public Application {
public:
    ContextAttributes contextAttributes() const override {
        return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
    }

    bool applicationDidFinishLaunching() override {
        const auto& [purchases, ads, secondAds, rating] = plugins();
        purchases.start();
        ads.start();
        purchases.setDebug(true);
        rating.start();
        secondAds.start();
        secondAds.setAutoCache(true);

        // The platform may already have given a view. One must exist before the splash screen is
        // built, because Screen works out `sx` and `sy` from the window size while it is
        // constructed.
        if (!director().view()) {
            director().setView({.name = "Tessalune"});
        }
        rating.setTexts({.title = "Plovix",
                         .message = "If You Enjoy It. Rate Us!! Thanks For Your Support",
                         .cancelButton = "No Thanks!",
                         .rateButton = "Rate it Now",
                         .laterButton = "Remind Me Later"});
        ResetSharedState();
        saved::WriteFirstRunDefaults();
        director().setFrameInterval(1.0 / 60);
        ads.cache("gameover");
        ads.cache("home");
        director().runWithScene(SplashScreen::createScene());
        return true;
    }

    void applicationDidEnterBackground() override { director().stopAnimation(); }
    void applicationWillEnterForeground() override { director().startAnimation(); }
};

} // namespace

std::unique_ptr<Application> CreateApplication() {
    logDebug("main: CreateApplication");
    return std::make_unique<AppDelegate>();
}

} // namespace plovix
