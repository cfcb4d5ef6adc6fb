// plovix-bench: how fast and how small the game is, drawn either way. Each ratio is measured side
// by side. It needs a display of at least 1920x1080, for which `xvfb-run` will do.

#include "bench_window.h"

#include "app/AppDelegate.h"
#include "engine/Handle.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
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
#include <cstring>
#include <fstream>
#include <optional>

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

/// Whether any row has missed its goal.
bool missed = false;

void Row(const std::string& what, const std::string& measured, const char* target, bool met) {
    missed = missed || !met;
    std::printf("| %-46s | %-30s | %-14s | %-6s |\n", what.c_str(), measured.c_str(), target,
                met ? "met" : "MISSED");
    std::fflush(stdout);
}

/// A busy screen: the level select if `level` is 0, and otherwise a round of that level.
struct BusyScreen {
    std::string name;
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

const BusyScreen kBusyScreens[] = {{"level select", 0, 0},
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
    Row(format("frame outside the renderer: %s", screen.name.c_str()), format("%.3f ms", each),
        "0.25 ms", each <= 0.25);
}

/// How the game draws, and how an empty window of the same kind is made to draw.
struct Road {
    const char* name;
    bool software;
    Names environment;
};

const Road kRoads[] = {
    {"software", true, {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"}},
    {"OpenGL", false, {"SDL_RENDER_DRIVER=opengles2"}}};

/// A row with one measure for each road. One without a goal only shows what it measures.
void RoadRow(const std::string& what, const std::array<std::string, 2>& measured,
             const char* target, std::optional<bool> met) {
    missed = missed || met == false;
    const char* verdict = !met ? "" : (*met ? "met" : "MISSED");
    std::printf("| %-44s | %-26s | %-26s | %-14s | %-6s |\n", what.c_str(), measured[0].c_str(),
                measured[1].c_str(), target, verdict);
    std::fflush(stdout);
}

std::string Ratio(std::pair<double, double> times) {
    return format("%.2f x (%.1f / %.1f ms)", times.first / times.second, times.first, times.second);
}

/// Draws on both roads at once: in a window of the game's size and in one that fills a
/// 1920x1080 screen.
class Windows {
public:
    Windows() {
        for (const Road& road : kRoads) {
            const DrawingChoice drawing{.software = road.software, .why = "plovix-bench asks"};
            for (const engine::Size size : {engine::Size{768, 1024}, engine::Size{1920, 1080}}) {
                Window& window = *windows.emplace_back(std::make_unique<Window>(
                    "plovix-bench", size, CreateApplication()->contextAttributes(), drawing));
                SDL_Window* handle = SDL_RenderGetWindow(&window.Output());
                SDL_SetWindowSize(handle, static_cast<int>(size.width),
                                  static_cast<int>(size.height));
                SDL_RenderSetVSync(&window.Output(), 0);
            }
        }
        // Until every window has its size.
        for (int tries = 0; tries < 50 && !HaveTheirSizes(); ++tries) {
            SDL_PumpEvents();
            SDL_Delay(20);
        }
        if (!HaveTheirSizes()) {
            throw Error("the screen is too small for 1920x1080; give Xvfb a larger one");
        }
    }

    Window& Small(int road) { return *windows[2 * road]; }
    Window& Full(int road) { return *windows[2 * road + 1]; }

private:
    bool HaveTheirSizes() {
        SDL_PumpEvents();
        return std::ranges::all_of(windows, [](const std::unique_ptr<Window>& window) {
            int width = 0;
            int height = 0;
            SDL_Window* handle = SDL_RenderGetWindow(&window->Output());
            SDL_GetWindowSize(handle, &width, &height);
            int outputWidth = 0;
            int outputHeight = 0;
            SDL_GetRendererOutputSize(&window->Output(), &outputWidth, &outputHeight);
            return outputWidth == width && outputHeight == height;
        });
    }

    std::vector<std::unique_ptr<Window>> windows;
};

/// `whole`: as if it all changed, rather than only what changed since the window's last frame.
double DrawOurs(Window& window, bool whole) {
    return Milliseconds([&] {
        if (whole) {
            window.Frame().forget();
        }
        window.Frame().startFrame();
        window.Frame().draw(director());
        window.Present(window.Frame().finishFrame());
    });
}

/// The median of our frames against bare SDL drawing the same pictures, on the same renderer.
std::pair<double, double> AgainstBareSdl(const HeadlessGame& game, Window& window) {
    SDL_Renderer* output = &window.Output();
    // The rival has the same pictures ready as textures, and only copies them, tinted and cut as
    // ours are.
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
            SDL_Texture* texture = textures[sprite.image].get();
            SDL_SetTextureColorMod(texture, sprite.color.red, sprite.color.green,
                                   sprite.color.blue);
            SDL_SetTextureAlphaMod(texture, sprite.opacity);
            const Rect& part = sprite.part;
            const SDL_Rect source{static_cast<int>(part.left),
                                  static_cast<int>(sprite.image->size().height - part.top),
                                  static_cast<int>(part.width()), static_cast<int>(part.height())};
            const SDL_FRect target{sprite.box.left, game.size.height - sprite.box.top,
                                   sprite.box.width(), sprite.box.height()};
            SDL_RenderCopyExF(output, texture, &source, &target, sprite.rotation, nullptr,
                              SDL_FLIP_NONE);
        }
        SDL_RenderPresent(output);
    };
    return SideBySide(
        61, [&] { return DrawOurs(window, true); }, [&] { return Milliseconds(bare); });
}

/// The median of frames of a screen that goes on moving, in a window of each size.
std::array<double, 2> MovingFrames(HeadlessGame& game, Window& small, Window& full) {
    std::vector<double> smallTimes;
    std::vector<double> fullTimes;
    for (int i = 0; i < 21; ++i) {
        game.engine.frame();
        smallTimes.push_back(DrawOurs(small, false));
        fullTimes.push_back(DrawOurs(full, false));
    }
    return {Median(smallTimes), Median(fullTimes)};
}

struct Slowest {
    double milliseconds = 0;
    std::string screen;

    void Take(double time, const std::string& name) {
        if (time > milliseconds) {
            *this = {time, name};
        }
    }

    std::string Text() const { return format("%.1f ms (%s)", milliseconds, screen.c_str()); }
};

void MeasureDrawing(Windows& windows) {
    std::vector<BusyScreen> every(std::begin(kBusyScreens), std::end(kBusyScreens));
    for (int level = 1; level <= 50; ++level) {
        every.push_back({format("level %d", level), level, 1});
    }
    std::array<Slowest, 2> small;
    std::array<Slowest, 2> full;
    for (const BusyScreen& screen : every) {
        HeadlessGame game;
        Player player(game);
        screen.Open(player);
        const bool busy = &screen < every.data() + std::size(kBusyScreens);
        std::array<std::pair<double, double>, 2> ratios;
        for (int road = 0; road < 2; ++road) {
            if (busy) {
                ratios[road] = AgainstBareSdl(game, windows.Small(road));
            }
            const auto [smallTime, fullTime] =
                MovingFrames(game, windows.Small(road), windows.Full(road));
            small[road].Take(smallTime, screen.name);
            full[road].Take(fullTime, screen.name);
        }
        if (busy) {
            RoadRow("drawn frame / bare SDL: " + screen.name, {Ratio(ratios[0]), Ratio(ratios[1])},
                    "1.50 x", std::ranges::all_of(ratios, [](auto times) {
                        return times.first <= 1.5 * times.second;
                    }));
        }
    }
    // The goals are those of the software road: a card draws faster still.
    RoadRow("slowest drawn frame, 768x1024", {small[0].Text(), small[1].Text()}, "8 ms",
            small[0].milliseconds < 8);
    RoadRow("slowest drawn frame, full screen 1920x1080", {full[0].Text(), full[1].Text()}, "16 ms",
            full[0].milliseconds < 16);
}

/// The time from starting a program beside this one until it logs its first frame, and the most
/// memory that it had taken by then.
struct Start {
    double milliseconds;
    double megabytes;
};

Start StartProgram(Names command, const Names& environment) {
    command[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command[0]);
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    // A name without a value leaves that variable out.
    Names variables;
    std::ranges::copy_if(environment, std::back_inserter(variables), [](const std::string& ours) {
        return ours.find('=') != std::string::npos;
    });
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view name(*variable, std::strcspn(*variable, "="));
        if (std::ranges::none_of(environment, [name](const std::string& ours) {
                return ours.starts_with(name) &&
                       (ours.size() == name.size() || ours[name.size()] == '=');
            })) {
            variables.emplace_back(*variable);
        }
    }
    std::vector<char*> environmentPointers;
    for (std::string& variable : variables) {
        environmentPointers.push_back(variable.data());
    }
    environmentPointers.push_back(nullptr);

    int ends[2] = {};
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw Error("cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const double time = Milliseconds([&] {
        posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(),
                    environmentPointers.data());
        close(ends[1]);
        std::string log;
        for (char letter = 0; !log.ends_with("first frame\n"); log += letter) {
            if (read(ends[0], &letter, 1) != 1) {
                throw Error(command[0] + " showed no frame: " + log);
            }
        }
    });
    const double memory = PeakMegabytes(child);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ends[0]);
    posix_spawn_file_actions_destroy(&actions);
    return {time, memory};
}

/// The compose table that an input method reads depends on the locale, and so may a start.
const std::pair<const char*, Names> kLocales[] = {
    {"LANG unset", {"LC_ALL", "LC_CTYPE", "LANG"}},
    {"LANG=C.UTF-8", {"LC_ALL", "LC_CTYPE", "LANG=C.UTF-8"}}};

void MeasureStart() {
    const TempFolder data;
    std::array<std::vector<double>, 2> memory;
    for (const auto& [locale, localeVariables] : kLocales) {
        std::array<std::pair<double, double>, 2> times;
        for (int road = 0; road < 2; ++road) {
            Names environment = kRoads[road].environment;
            environment.insert(environment.end(), localeVariables.begin(), localeVariables.end());
            times[road] = SideBySide(
                21,
                [&] {
                    const Start start = StartProgram(
                        {"plovix", "--verbose", "--data-dir", data.Path()}, environment);
                    memory[road].push_back(start.megabytes);
                    return start.milliseconds;
                },
                [&] { return StartProgram({"plovix-empty-window"}, environment).milliseconds; });
        }
        RoadRow(format("start / empty window, %s", locale), {Ratio(times[0]), Ratio(times[1])},
                "1.25 x", std::ranges::all_of(times, [](auto pair) {
                    return pair.first <= 1.25 * pair.second;
                }));
    }
    // Emulated OpenGL alone takes more than this, and on a card the driver's share is its own.
    const double software = Median(memory[0]);
    RoadRow("peak memory at the first frame",
            {format("%.1f MB", software), format("%.1f MB", Median(memory[1]))}, "40 MB",
            software < 40);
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

/// The copies that the software road makes of pictures, to scale and turn them, over a campaign
/// drawn frame by frame as a window of each size draws it, onto its surface as the game's window
/// is drawn, and how many were made in vain. The
/// player stays `lingering` seconds on each hint, board and result.
void MeasureCopies(float lingering, const char* pace) {
    struct Output {
        explicit Output(int width, int height)
            : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
              output(SDL_CreateSoftwareRenderer(surface.get())),
              renderer(*output, {768, 1024}, SDL_PIXELFORMAT_RGB888,
                       [this] { return surface.get(); }) {}

        Handle<SDL_Surface, SDL_FreeSurface> surface;
        Handle<SDL_Renderer, SDL_DestroyRenderer> output;
        engine::Renderer renderer;
    };
    std::vector<std::unique_ptr<Output>> outputs;
    outputs.push_back(std::make_unique<Output>(745, 993));
    outputs.push_back(std::make_unique<Output>(768, 1024));

    HeadlessGame game;
    Player player(game);
    player.lingering = lingering;
    game.observer = [&](const auto& work) {
        const std::uint64_t frame = director().frameNumber();
        work();
        if (director().frameNumber() != frame) {
            for (const auto& output : outputs) {
                output->renderer.startFrame();
                output->renderer.draw(director());
                output->renderer.finishFrame();
            }
        }
    };
    GoToLevelSelect(player);
    PlayCampaign(player);
    for (const auto& output : outputs) {
        const auto made = static_cast<double>(output->renderer.copiesMade());
        const auto inVain = static_cast<double>(output->renderer.copiesMadeInVain());
        const double share = made > 0 ? 100 * inVain / made : 0;
        Row(format("copies drawn from in one frame only, %s, %dx%d", pace, output->surface->w,
                   output->surface->h),
            format("%.0f of %.0f (%.1f %%)", inVain, made, share), "5 %", share <= 5);
    }
}

} // namespace
} // namespace plovix

int main(int argc, char** argv) {
    using namespace plovix;
    // The tables to print: all three unless some are named.
    constexpr std::array<std::string_view, 3> kTables{"headless", "roads", "window"};
    const std::vector<std::string_view> named(argv + 1, argv + argc);
    for (const std::string_view table : named) {
        if (std::ranges::find(kTables, table) == kTables.end()) {
            std::fprintf(stderr, "usage: plovix-bench [headless] [roads] [window]\n");
            return 2;
        }
    }
    const auto wanted = [&](std::string_view table) {
        return named.empty() || std::ranges::find(named, table) != named.end();
    };
    try {
        if (wanted("headless")) {
            std::printf("| %-46s | %-30s | %-14s | %-6s |\n|---|---|---|---|\n", "what", "measured",
                        "at most", "");
            // First, while nothing else has grown the process.
            MeasureMemory();
            MeasureSlowestFrame();
            MeasureCopies(0, "quick");
            MeasureCopies(3, "lingering");
            std::ranges::for_each(kBusyScreens, MeasureFrame);
        }
        if (wanted("roads")) {
            std::printf("\n| %-44s | %-26s | %-26s | %-14s | %-6s |\n|---|---|---|---|---|\n",
                        "what", kRoads[0].name, kRoads[1].name, "at most", "");
            Windows windows;
            MeasureDrawing(windows);
            // While a window is open, or Xvfb would restart between programs and pad both times.
            MeasureStart();
        }
        if (wanted("window")) {
            const WindowTable real = MeasureRealWindows();
            std::printf("\n| %-44s | %-26s | %-26s | %-14s | %-6s |\n|---|---|---|---|---|\n",
                        "in the game's own window", real.screens[0].c_str(),
                        real.screens[1].c_str(), "at most", "");
            for (const WindowRow& row : real.rows) {
                RoadRow(row.what, row.measured, row.goal.c_str(),
                        row.goal.empty() ? std::nullopt : std::optional(row.met));
            }
        }
        return missed ? 1 : 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "plovix-bench: %s\n", failure.what());
        return 1;
    }
}
