/*
 * Turns each request into one static Java method call on the host activity, with nothing returned.
 * Request supplies the class name and the common case of no argument.
 */
#include "app/NativeInterface.h"

#include "engine/Engine.h"
#include "engine/services/Log.h"

namespace plovix {
namespace {

// A JNI signature: one String in, void out. It has to agree with the argument that goes with it,
// since it is text the compiler can't check.
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

void Request(const char* method, const char* signature = "()V",
             const engine::JavaArgument& argument = {}) {
    engine::java().callStatic({"com/kelto/plovix1/AppActivity", method, signature}, argument);
}

} // namespace

void NativeInterface::ShowHouseAds() {
    Request("LoadHouseAd");
}

void NativeInterface::OpenURL(const char* url) {
    engine::logDebug("%s, str : %s", "OpenURL", url);
    Request("OpenURL", kTakesText, url);
}

void NativeInterface::OpenShareActivityWithScore(float score) {
    // J is a Java long, hence the 64-bit cast, which drops the fraction: 12.9 is sent as 12.
    Request("OpenShareActivityWithScore", "(J)V", static_cast<std::int64_t>(score));
}

void NativeInterface::AddNativeAdBanner(bool /*flag*/) {
    Request("moveNativeBannerAdAtTop");
}

void NativeInterface::AddAdBanner(bool top) {
    Request(top ? "moveBannerAdAtTop" : "moveBannerAdAtBottom");
}

void NativeInterface::AddInterstitialAd() {
    Request("loadAdmobFullScreen");
}

void NativeInterface::RemoveNativeAdBannerIfExist() {
    Request("hideNativeBannerAd");
}

void NativeInterface::RemoveAdBannerIfExist() {
    Request("hideBannerAd");
}

void NativeInterface::ShowLoadingScreen(const char* text) {
    Request("ShowLoadingScreen", kTakesText, text);
}

void NativeInterface::DismissLoadingScreen() {
    Request("DismissLoadingScreen");
}

} // namespace plovix
