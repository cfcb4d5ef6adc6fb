// The bridge, against an activity in a real JVM that checks every JNI call.

#include "app/AppDelegate.h"
#include "app/NativeInterface.h"
#include "host/common/Options.h"
#include "host/jvm/JniJava.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace plovix {
namespace {

// JNI wants slashes, not dots, between the parts of a class name.
constexpr const char* kActivity = "com/kelto/plovix1/AppActivity";

// One test, because a process gets only one JVM.
TEST(Bridge, DeliversEveryRequestAndLeavesNothingBehind) {
    // The options keep bare pointers into these strings, so both must stay alive and unchanged
    // until the JVM has been created.
    std::string check = "-Xcheck:jni";
    std::string classPath = "-Djava.class.path=" PLOVIX_JAR;
    JavaVMOption options[] = {{check.data(), nullptr}, {classPath.data(), nullptr}};
    // The last member tells the JVM not to ignore options it does not know, so a mistyped one
    // makes its creation fail.
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};
    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    jclass activity = env->FindClass(kActivity);

    // What the engine is given is declared ahead of it, and so is destroyed after it.
    JniJava bridge(*machine);
    Recorder silence;
    StandIns standIns;
    const TempFolder data;
    const auto application = CreateApplication();
    const Engine game({FindAssetFolder(), data.Path(), {}, {}, silence, bridge, standIns.All()},
                      *application);

    // A method and then a class that cannot be found. Neither lookup may leave an exception
    // pending, since hardly any JNI call is allowed while there is one.
    bridge.callStatic({kActivity, "NoSuchMethod", "()V"}, {});
    bridge.callStatic({"no/such/Class", "LoadHouseAd", "()V"}, {});
    EXPECT_FALSE(env->ExceptionCheck());
    NativeInterface::ShowHouseAds();
    NativeInterface::OpenURL("market://x");
    // The fraction is dropped on the way: 12.9 is expected below as "Share 12".
    NativeInterface::OpenShareActivityWithScore(12.9F);
    NativeInterface::AddNativeAdBanner(false);
    NativeInterface::AddAdBanner(true);
    NativeInterface::AddAdBanner(false);
    NativeInterface::AddInterstitialAd();
    NativeInterface::RemoveNativeAdBannerIfExist();
    NativeInterface::RemoveAdBannerIfExist();
    NativeInterface::DismissLoadingScreen();
    // This call has no entry in the list below. The request after it must arrive all the same,
    // with no exception pending.
    bridge.callStatic({kActivity, "startFailing", "()V"}, {});
    NativeInterface::ShowLoadingScreen("Wait");
    EXPECT_FALSE(env->ExceptionCheck());

    EXPECT_TRUE(env->CallStaticBooleanMethod(
        activity, env->GetStaticMethodID(activity, "lastTextIsGone", "()Z")));
    ASSERT_FALSE(env->ExceptionCheck());
    auto* requests = static_cast<jstring>(env->CallStaticObjectMethod(
        activity, env->GetStaticMethodID(activity, "takeRequests", "()Ljava/lang/String;")));
    // The returned reference means nothing if the call threw, so the test stops before reading it.
    ASSERT_FALSE(env->ExceptionCheck());
    const char* text = env->GetStringUTFChars(requests, nullptr);
    EXPECT_STREQ(text,
                 "LoadHouseAd, OpenURL market://x, Share 12, moveNativeBannerAdAtTop, "
                 "moveBannerAdAtTop, moveBannerAdAtBottom, loadAdmobFullScreen, "
                 "hideNativeBannerAd, hideBannerAd, DismissLoadingScreen, ShowLoadingScreen Wait");
    // The characters belong to the JVM and may be read only until this call, so the comparison
    // comes first.
    env->ReleaseStringUTFChars(requests, text);
}

} // namespace
} // namespace plovix
