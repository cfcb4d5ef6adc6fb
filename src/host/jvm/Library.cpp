// The load hook, and the native methods of com.kelto.plovix1.GameLibrary.

#include "app/AppDelegate.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Canvas.h"
#include "host/common/StandIns.h"
#include "host/jvm/JniJava.h"

namespace plovix {
namespace {

using namespace engine;

// Set by JNI_OnLoad, and needed before a Run is built, which dereferences it.
JavaVM* machine = nullptr;
std::unique_ptr<Application> application;

// All that one launch needs. Members are built in the order of their declaration, so java, mixer
// and standIns must stay above game, which is handed them; they are also destroyed after it. The
// canvas takes its size from the director once, when it is built.
struct Run {
    Run(const std::string& assetFolder, const std::string& dataFolder, std::optional<View> view)
        : mixer(assetFolder), game({.assetFolder = assetFolder,
                                    .dataFolder = dataFolder,
                                    .view = std::move(view),
                                    .seed = std::nullopt,
                                    .audio = mixer,
                                    .java = java,
                                    .plugins = standIns.All()},
                                   *application) {
        mixer.open();
    }

    JniJava java{*machine};
    Mixer mixer;
    StandIns standIns;
    Engine game;
    Canvas canvas{director().windowSize()};
};

std::unique_ptr<Run> run;

// The way to the game for the native methods that need one: before a launch or after shutDown it
// throws, and Guarded passes that on to Java.
Run& Launched() {
    if (!run) {
        throw Error("the game has not been launched");
    }
    return *run;
}

std::string ToText(JNIEnv& env, jstring text) {
    if (text == nullptr) {
        throw Error("a folder is null");
    }
    // The two lengths differ: the buffer is measured in bytes of modified UTF-8, while the region
    // is counted in UTF-16 units. An "é" is two bytes but one unit.
    std::string bytes(env.GetStringUTFLength(text), '\0');
    env.GetStringUTFRegion(text, 0, env.GetStringLength(text), bytes.data());
    return bytes;
}

/// No C++ exception may cross into Java. It becomes an IllegalStateException.
template <class Body> void Guarded(JNIEnv* env, const Body& body) {
    try {
        body();
    } catch (const std::exception& failure) {
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), failure.what());
    }
}

} // namespace

extern "C" {

// The JVM calls this when it loads the library, before any native method. The application made
// here is kept across launches.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* loader, void*) {
    machine = loader;
    application = CreateApplication();
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_kelto_plovix1_GameLibrary_launch(JNIEnv* env, jclass,
                                                                 jstring assets, jstring data,
                                                                 jint width, jint height) {
    Guarded(env, [&] {
        const Size size{static_cast<float>(width), static_cast<float>(height)};
        // A size that counts as empty launches the game without a view.
        const auto view =
            Rect::of(size).empty() ? std::nullopt : std::optional(View{"Plovix", size});
        // The old run is replaced only once the new one is complete, so a launch that throws, on a
        // null folder for instance, leaves run as it was.
        run = std::make_unique<Run>(ToText(*env, assets), ToText(*env, data), view);
    });
}

JNIEXPORT void JNICALL Java_com_kelto_plovix1_GameLibrary_frame(JNIEnv* env, jclass) {
    Guarded(env, [] { Launched().game.frame(); });
}

JNIEXPORT void JNICALL Java_com_kelto_plovix1_GameLibrary_draw(JNIEnv* env, jclass,
                                                               jintArray target) {
    Guarded(env, [&] {
        if (target == nullptr) {
            throw Error("there is nothing to draw into");
        }
        Canvas& canvas = Launched().canvas;
        canvas.draw(director());
        // The array must have room for every pixel of the canvas: if it is shorter, JNI copies
        // nothing and raises an ArrayIndexOutOfBoundsException.
        env->SetIntArrayRegion(target, 0, static_cast<jsize>(canvas.pixels().size()),
                               reinterpret_cast<const jint*>(canvas.pixels().data()));
    });
}

JNIEXPORT void JNICALL Java_com_kelto_plovix1_GameLibrary_touch(JNIEnv* env, jclass, jint phase,
                                                                jfloat x, jfloat y) {
    // The phase must be the number of a TouchPhase value, since it is cast as it stands.
    Guarded(env, [&] { Launched().game.touch(static_cast<TouchPhase>(phase), {x, y}); });
}

JNIEXPORT void JNICALL Java_com_kelto_plovix1_GameLibrary_tilt(JNIEnv* env, jclass, jfloat x,
                                                               jfloat y) {
    Guarded(env, [&] {
        // Called for its check alone, so that a tilt without a run throws before it reaches the
        // director.
        Launched();
        director().setTilt({x, y});
    });
}

JNIEXPORT void JNICALL Java_com_kelto_plovix1_GameLibrary_enterBackground(JNIEnv* env, jclass) {
    Guarded(env, [] { Launched().game.enterBackground(); });
}

JNIEXPORT void JNICALL Java_com_kelto_plovix1_GameLibrary_enterForeground(JNIEnv* env, jclass) {
    Guarded(env, [] { Launched().game.enterForeground(); });
}

JNIEXPORT void JNICALL Java_com_kelto_plovix1_GameLibrary_shutDown(JNIEnv*, jclass) {
    // Does nothing if there is no run. A later launch can start another.
    run.reset();
}

} // extern "C"
} // namespace plovix
