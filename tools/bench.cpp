// plovix-bench: how fast and how small the game is. Each ratio is measured side by side. It needs
// a display, for which `xvfb-run` will do.

#include "app/AppDelegate.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Image.h"
#include "engine/services/Log.h"
#include "host/common/Options.h"
#include "host/desktop/Window.h"
#include "support/Campaign.h"

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>

namespace plovix {
namespace {

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The median times of two rivals that take turns.
std::pair<double, double> SideBySide(int turns, const std::function<double()>& ours,
                                     const std::function<double()>& theirs) {
    std::vector<double> ourTimes;
    std::vector<double> theirTimes;
    for (int turn = 0; turn < turns; ++turn) {
        ourTimes.push_back(ours());
        theirTimes.push_back(theirs());
    }
    return {Median(ourTimes), Median(theirTimes)};
}

void Row(const std::string& what, const std::string& measured, const char* target, bool met) {
    std::printf("| %-46s | %-30s | %-14s | %-6s |\n", what.c_str(), measured.c_str(), target,
                met ? "met" : "MISSED");
    std::fflush(stdout);
}

void RatioRow(const std::string& what, std::pair<double, double> times, double limit) {
    const auto [ours, theirs] = times;
    Row(what, format("%.2f x (%.1f / %.1f ms)", ours / theirs, ours, theirs),
        format("%.2f x", limit).c_str(), ours <= limit * theirs);
}

/// A busy screen: the level select if `level` is 0, and otherwise a round of that level.
struct BusyScreen {
    const char* name;
    int level;
    int round;

    void Open(Player& player) const {
        if (level == 0) {
            GoToLevelSelect(player);
            return;
        }
        player.game.StartLevel(level);
        for (int won = 1; won < round; ++won) {
            player.PlayRound();
        }
        player.DismissHint();
        player.Wait(3);
    }
};

constexpr BusyScreen kBusyScreens[] = {{"level select", 0, 0},
                                       {"level 1", 1, 1},
                                       {"level 14, spinning", 14, 3},
                                       {"level 25, numbers", 25, 3},
                                       {"level 27", 27, 1}};

void MeasureFrame(const BusyScreen& screen) {
    HeadlessGame game;
    Player player(game);
    screen.Open(player);
    constexpr int kFrames = 600;
    DrawList list;
    const double each = Milliseconds([&] {
                            for (int i = 0; i < kFrames; ++i) {
                                game.engine.frame();
                                list.reset(game.size, 1);
                                director().draw(list);
                            }
                        }) /
                        kFrames;
    Row(format("frame outside the renderer: %s", screen.name), format("%.3f ms", each), "0.25 ms",
        each <= 0.25);
}

void MeasureDrawing(const BusyScreen& screen, Window& window) {
    HeadlessGame game;
    Player player(game);
    screen.Open(player);
    SDL_Renderer* output = &window.Output();

    // The rival has the same pictures ready as textures, and only copies them.
    DrawList list;
    list.reset(game.size, 1);
    director().draw(list);
    std::map<const Image*, Handle<SDL_Texture, SDL_DestroyTexture>> textures;
    for (const Sprite& sprite : list.sprites()) {
        if (auto& texture = textures[sprite.image]; !texture) {
            texture.reset(SDL_CreateTextureFromSurface(output, sprite.image->pixels().get()));
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        }
    }
    const auto bare = [&] {
        SDL_RenderClear(output);
        for (const Sprite& sprite : list.sprites()) {
            const SDL_FRect target{sprite.box.left, game.size.height - sprite.box.top,
                                   sprite.box.width(), sprite.box.height()};
            SDL_RenderCopyExF(output, textures[sprite.image].get(), nullptr, &target,
                              sprite.rotation, nullptr, SDL_FLIP_NONE);
        }
        window.Present();
    };
    const auto ours = [&] {
        window.Frame().clear();
        window.Frame().draw(director());
        window.Present();
    };
    RatioRow(format("drawn frame / bare SDL: %s", screen.name),
             SideBySide(
                 61, [&] { return Milliseconds(ours); }, [&] { return Milliseconds(bare); }),
             1.5);
}

/// From starting a program beside this one until it logs its first frame.
double TimeToFirstFrame(Names command) {
    command[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command[0]);
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    int ends[2] = {};
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw Error("cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const double time = Milliseconds([&] {
        posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
        close(ends[1]);
        std::string log;
        for (char letter = 0; !log.ends_with("first frame\n"); log += letter) {
            if (read(ends[0], &letter, 1) != 1) {
                throw Error(command[0] + " showed no frame: " + log);
            }
        }
    });
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ends[0]);
    posix_spawn_file_actions_destroy(&actions);
    return time;
}

void MeasureStart() {
    const TempFolder data;
    RatioRow("start to first frame / empty SDL window",
             SideBySide(
                 21,
                 [&] {
                     return TimeToFirstFrame({"plovix", "--verbose", "--data-dir", data.Path()});
                 },
                 [] { return TimeToFirstFrame({"plovix-empty-window"}); }),
             1.25);
}

/// In megabytes.
struct Memory {
    double resident;
    /// What the game has allocated and not given back.
    double heap;

    static Memory Now() {
        malloc_trim(0);
        double pages = 0;
        std::ifstream("/proc/self/statm") >> pages >> pages;
        return {pages * getpagesize() / (1 << 20),
                static_cast<double>(mallinfo2().uordblks) / (1 << 20)};
    }

    std::string Text() const { return format("%.1f MB (heap %.2f MB)", resident, heap); }
};

void MeasureMemory() {
    HeadlessGame game;
    Player player(game);
    game.observer = [&](const auto& work) {
        work();
        game.recorder.Take();
    };
    GoToLevelSelect(player);
    PlayCampaign(player);
    const Memory first = Memory::Now();

    player.Press("btn_home_1.png");
    player.Wait(2);
    while (!player.Sees("option_level_1.png") || player.Sees("option_level_3.png")) {
        player.Press("btn_back.png");
        player.Wait(0.6F);
    }
    PlayCampaign(player);
    const Memory second = Memory::Now();
    Row("headless memory after a campaign", first.Text(), "80 MB", first.resident <= 80);
    Row("and after a second one", second.Text(), "no growth",
        second.heap < first.heap + 0.01 && second.resident < first.resident + 0.25);
}

/// Times all that a host does for a frame short of drawing it: the touches before it, the step,
/// the draw list, and decoding the pictures and sounds that it is the first to need.
void MeasureSlowestFrame() {
    HeadlessGame game;
    Player player(game);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Mixer mixer(FindAssetFolder());
    mixer.open();

    DrawList list;
    std::map<const Image*, std::weak_ptr<const Image>> decoded;
    const auto prepare = [&] {
        for (const std::string& sound : game.recorder.Take().sounds) {
            sound == "bg.mp3" ? mixer.playMusic(sound) : mixer.playEffect(sound);
        }
        std::erase_if(decoded, [](const auto& entry) { return entry.second.expired(); });
        list.reset(game.size, 1);
        director().draw(list);
        for (const Sprite& sprite : list.sprites()) {
            if (decoded.try_emplace(sprite.image, sprite.image->weak_from_this()).second) {
                sprite.image->pixels();
            }
        }
    };

    double slowest = 0;
    double thisFrame = 0;
    game.observer = [&](const auto& work) {
        const std::uint64_t frame = director().frameNumber();
        thisFrame += Milliseconds(work);
        if (director().frameNumber() != frame) {
            slowest = std::max(slowest, std::exchange(thisFrame, 0) + Milliseconds(prepare));
        }
    };
    GoToLevelSelect(player);
    PlayCampaign(player);
    Row("slowest frame of a campaign", format("%.1f ms", slowest), "33 ms", slowest < 33);
}

} // namespace
} // namespace plovix

int main() {
    using namespace plovix;
    try {
        std::printf("| %-46s | %-30s | %-14s | %-6s |\n|---|---|---|---|\n", "what", "measured",
                    "at most", "");
        // First, while nothing else has grown the process.
        MeasureMemory();
        MeasureSlowestFrame();
        std::ranges::for_each(kBusyScreens, MeasureFrame);

        Window window("plovix-bench", {768, 1024}, CreateApplication()->contextAttributes(),
                      ChooseDrawing(LookAtDrawing()));
        SDL_SetWindowSize(SDL_RenderGetWindow(&window.Output()), 768, 1024);
        SDL_RenderSetVSync(&window.Output(), 0);
        for (const BusyScreen& screen : kBusyScreens) {
            MeasureDrawing(screen, window);
        }
        // While a window is open, or Xvfb would restart between programs and pad both times.
        MeasureStart();
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "plovix-bench: %s\n", failure.what());
        return 1;
    }
}
