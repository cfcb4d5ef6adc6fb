#pragma once

namespace plovix {

/// One-way requests to the host activity. A request that the host has no method for is skipped.
class NativeInterface {
public:
    NativeInterface() = delete;

    static void ShowHouseAds();
    static void OpenURL(const char* url);
    static void OpenShareActivityWithScore(float score);
    /// The native banner has only one place, at the top.
    static void AddNativeAdBanner(bool flag);
    static void AddAdBanner(bool top);
    static void AddInterstitialAd();
    static void RemoveNativeAdBannerIfExist();
    static void RemoveAdBannerIfExist();
    static void ShowLoadingScreen(const char* text);
    static void DismissLoadingScreen();
};

} // namespace plovix
