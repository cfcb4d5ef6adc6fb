// What the game costs in its own window, as a player without a graphics card runs it: under an X
// server with no window manager, reached by mouse clicks as a player reaches each screen.

#include "bench_window.h"

#include "engine/Error.h"
#include "engine/services/Log.h"
#include "engine/services/Settings.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <sstream>
#include <thread>
#include <utility>

namespace plovix {
namespace {

using namespace std::chrono_literals;
using engine::Error;
using engine::format;
using Clock = std::chrono::steady_clock;
using Words = std::vector<std::string>;

/// Both the game and the bare window draw with SDL's software renderer into a plain window,
/// which is what the game chooses by itself where there is no graphics card.
const Words kSoftwareRoad = {"SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software",
                             "SDL_FRAMEBUFFER_ACCELERATION=0", "SDL_AUDIODRIVER=dummy"};

constexpr auto kSettling = 3s;
constexpr auto kMeasuring = 12s;

std::string Beside(const std::string& program) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

/// This program's environment, with some variables set otherwise.
Words EnvironmentWith(const Words& settings) {
    Words variables(settings);
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view name(*variable, std::strcspn(*variable, "=") + 1);
        if (std::ranges::none_of(
                settings, [name](const std::string& ours) { return ours.starts_with(name); })) {
            variables.emplace_back(*variable);
        }
    }
    return variables;
}

std::vector<char*> Pointers(Words& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

/// A program started beside this one, and ended with it.
class Process {
public:
    struct Options {
        Words environment;
        /// Where its standard error goes, if not to ours.
        std::string errors{};
        /// Whether its standard output comes to Output().
        bool piped = false;
        int endSignal = SIGTERM;
    };

    Process(Words command, Options options) : endSignal(options.endSignal) {
        int ends[2] = {-1, -1};
        if (options.piped && pipe2(ends, O_CLOEXEC) != 0) {
            throw Error("cannot make a pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (options.piped) {
            posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        }
        if (!options.errors.empty()) {
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, options.errors.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        Words environment = EnvironmentWith(options.environment);
        const int failure = posix_spawnp(&id, command[0].c_str(), &actions, nullptr,
                                         Pointers(command).data(), Pointers(environment).data());
        posix_spawn_file_actions_destroy(&actions);
        if (options.piped) {
            close(ends[1]);
            output = ends[0];
        }
        if (failure != 0) {
            close(output);
            throw Error("cannot start " + command[0] + ": " + std::strerror(failure));
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (id > 0) {
            kill(id, endSignal);
            Wait();
        }
        if (output >= 0) {
            close(output);
        }
    }

    pid_t Id() const { return id; }
    /// Leaves an ended process for Wait() to reap, so that its number stays its own.
    bool HasEnded() const {
        siginfo_t ended{};
        return id <= 0 ||
               (waitid(P_PID, static_cast<id_t>(id), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                ended.si_pid == id);
    }

    /// The rest of what it writes, until it closes its output.
    std::string ReadAll() const {
        std::string text;
        char buffer[4096];
        for (ssize_t got = 0; (got = read(output, buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return text;
    }

    std::string ReadLine() const {
        std::string line;
        for (char letter = 0; read(output, &letter, 1) == 1 && letter != '\n';) {
            line += letter;
        }
        return line;
    }

    /// Its exit status.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }

private:
    pid_t id = 0;
    int output = -1;
    int endSignal;
};

/// In seconds, as the kernel counts them: in user space and in the kernel, over all threads.
double ProcessorTime(pid_t process) {
    std::ifstream file(format("/proc/%d/stat", process));
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The fields after the program's name, which may have anything in it.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped) {
        fields >> field;
    }
    double user = 0;
    double system = 0;
    if (!(fields >> user >> system)) {
        throw Error(format("cannot read how long process %d has run", process));
    }
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

namespace {

/// A figure of the kernel's on a process's memory, in megabytes.
double StatusMegabytes(pid_t process, std::string_view field) {
    std::ifstream status(format("/proc/%d/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stod(line.substr(field.size() + 1)) / 1024;
        }
    }
    throw Error("the kernel does not say how much memory was used");
}

double ResidentMegabytes(pid_t process) {
    return StatusMegabytes(process, "VmRSS");
}

} // namespace

double PeakMegabytes(pid_t process) {
    return StatusMegabytes(process, "VmHWM");
}

namespace {

struct Colour {
    int red;
    int green;
    int blue;

    bool operator==(const Colour&) const = default;
};

/// What a program does inside, as the libraries that the bench loads into it see: the textures
/// that it has made, as plovix-texture-counter counts them, and its allocator's part of its
/// memory, as plovix-heap-report reads it.
class Inside {
public:
    explicit Inside(const std::string& folder)
        : textures(folder + "/textures"), heap(folder + "/heap") {}

    /// What the program's environment needs for both.
    Words Environment() const {
        return {"LD_PRELOAD=" + Beside("plovix-texture-counter.so") + ":" +
                    Beside("plovix-heap-report.so"),
                "PLOVIX_TEXTURE_COUNT=" + textures, "PLOVIX_HEAP_REPORT=" + heap};
    }

    std::uint64_t TexturesMade() const { return Read<1>(textures, "plovix-texture-counter")[0]; }

    /// In megabytes: what the program has allocated and not freed, and what its allocator holds
    /// free.
    std::pair<double, double> Heap() const {
        const auto [inUse, heldFree] = Read<2>(heap, "plovix-heap-report");
        return {static_cast<double>(inUse) / (1 << 20), static_cast<double>(heldFree) / (1 << 20)};
    }

private:
    template <std::size_t kCount>
    static std::array<std::uint64_t, kCount> Read(const std::string& file, const char* library) {
        std::ifstream figures(file, std::ios::binary);
        std::array<std::uint64_t, kCount> read{};
        if (!figures.read(reinterpret_cast<char*>(read.data()), sizeof read)) {
            throw Error(std::string(library) + " wrote nothing in " + file);
        }
        return read;
    }

    std::string textures;
    std::string heap;
};

Words Joined(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

/// An X server of its own, whose screen can be read.
class XServer {
public:
    XServer(int width, int height)
        : width(width), height(height),
          server({"Xvfb", "-displayfd", "1", "-screen", "0", format("%dx%dx24", width, height),
                  "-fbdir", folder.Path()},
                 {.environment = {}, .errors = "/dev/null", .piped = true}),
          display(":" + server.ReadLine()) {
        if (display == ":") {
            throw Error("Xvfb did not start; plovix-bench needs it");
        }
        screen = open((folder.Path() + "/Xvfb_screen0").c_str(), O_RDONLY | O_CLOEXEC);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer() { close(screen); }

    Words Environment() const {
        Words environment = kSoftwareRoad;
        environment.push_back("DISPLAY=" + display);
        return environment;
    }

    Colour At(int x, int y) const {
        struct stat file {};
        fstat(screen, &file);
        // The pixels end the dump, four bytes each, blue first.
        const off_t pixels = file.st_size - off_t{4} * width * height;
        unsigned char bytes[4] = {};
        if (pread(screen, bytes, 4, pixels + off_t{4} * (off_t{y} * width + x)) != 4) {
            throw Error("cannot read Xvfb's screen");
        }
        return {bytes[2], bytes[1], bytes[0]};
    }

    /// Runs xdotool against this screen, and gives what it writes.
    std::string Xdotool(Words arguments) const {
        arguments.insert(arguments.begin(), "xdotool");
        Process tool(arguments, {.environment = {"DISPLAY=" + display}, .piped = true});
        std::string said = tool.ReadAll();
        if (tool.Wait() != 0) {
            throw Error("xdotool failed; plovix-bench needs it");
        }
        return said;
    }

    const int width;
    const int height;

private:
    TempFolder folder;
    Process server;
    const std::string display;
    int screen = -1;
};

struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

Geometry FindWindow(const XServer& server, const std::string& title) {
    std::istringstream shell(server.Xdotool(
        {"search", "--sync", "--onlyvisible", "--name", title, "getwindowgeometry", "--shell"}));
    std::map<std::string, int> values;
    for (std::string line; std::getline(shell, line);) {
        if (const std::size_t equals = line.find('='); equals != std::string::npos) {
            values[line.substr(0, equals)] = std::stoi(line.substr(equals + 1));
        }
    }
    return {values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
}

/// A point of the game's 768 by 1024 grid, from the bottom left.
struct Spot {
    float x;
    float y;
};

constexpr Colour kPanel{0xFF, 0xF6, 0xE5};
constexpr Colour kButton{0x12, 0xA5, 0x94};

constexpr Spot kPlay{384, 330};
constexpr Spot kNextArrow{620, 110};
constexpr Spot kMiddleCard{384, 512};
/// The third star on the card in the middle.
constexpr Spot kMiddleStar{384, 356};
constexpr Spot kContinue{384, 284};
constexpr Spot kSaveMe{464, 400.6F};
constexpr Spot kSkip{384, 542.2F};

/// The real game, in its window on that server, with a log to follow it by.
class Game {
public:
    Game(const XServer& server, const std::string& dataFolder)
        : server(server), log(dataFolder + "/log"), inside(dataFolder),
          process({Beside("plovix"), "--verbose", "--data-dir", dataFolder},
                  {.environment = Joined(server.Environment(), inside.Environment()),
                   .errors = log,
                   .endSignal = SIGKILL}) {
        Until([this] { return Count("first frame") > 0; }, "show its first frame", 30s);
        firstFrame = Clock::now();
        if (Count("software renderer into a plain window") == 0) {
            throw Error("the game does not draw as the bare window does: " + Log());
        }
        // The first frame shows pictures, each of which becomes a texture.
        if (inside.TexturesMade() == 0) {
            throw Error("plovix-texture-counter counted no texture in the first frame");
        }
        window = FindWindow(server, "^Plovix");
    }

    std::string Log() const {
        std::ifstream file(log);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// How many times the log says this.
    int Count(std::string_view words) const {
        const std::string text = Log();
        int count = 0;
        for (std::size_t at = text.find(words); at != std::string::npos;
             at = text.find(words, at + words.size())) {
            ++count;
        }
        return count;
    }

    /// Waits for something to be so, and gives up with what the game did not do.
    void Until(const std::function<bool()>& done, const std::string& what,
               Clock::duration patience = 20s) const {
        for (const auto deadline = Clock::now() + patience; !done();) {
            if (process.HasEnded()) {
                throw Error("the game ended before it could " + what + ": " + Log());
            }
            if (Clock::now() > deadline) {
                throw Error("the game did not " + what);
            }
            std::this_thread::sleep_for(50ms);
        }
    }

    void Click(Spot spot) const {
        const auto [x, y] = OnScreen(spot);
        server.Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
    }

    /// A finger across the middle of the screen, from right to left.
    void Swipe() const {
        const auto [fromX, y] = OnScreen({550, 512});
        const int byX = OnScreen({400, 512}).first;
        const int toX = OnScreen({250, 512}).first;
        server.Xdotool({"mousemove", std::to_string(fromX), std::to_string(y), "mousedown", "1",
                        "mousemove", std::to_string(byX), std::to_string(y), "mousemove",
                        std::to_string(toX), std::to_string(y), "mouseup", "1"});
    }

    Colour At(Spot spot) const {
        const auto [x, y] = OnScreen(spot);
        return server.At(x, y);
    }

    /// The hint's panel on either side, its Continue button, and the band that its title is on.
    bool SeesHint() const {
        return At({110, 520}) == kPanel && At({660, 520}) == kPanel && At({384, 252}) == kButton &&
               At({384, 900}) == kButton;
    }

    pid_t Id() const { return process.Id(); }

    const Inside& Within() const { return inside; }

    Geometry window;
    /// When the log said that the first frame was shown.
    Clock::time_point firstFrame;

private:
    std::pair<int, int> OnScreen(Spot spot) const {
        return {window.left + static_cast<int>(spot.x * static_cast<float>(window.width) / 768),
                window.top +
                    static_cast<int>((1024 - spot.y) * static_cast<float>(window.height) / 1024)};
    }

    const XServer& server;
    std::string log;
    Inside inside;
    Process process;
};

/// Level 0 is the level select, and the menu comes before it.
constexpr int kMenu = -1;
constexpr int kLevelSelect = 0;

struct Visit {
    const char* name;
    int level;
    int round;
    /// At most this many times the bare window's processor use.
    double most;
    /// Whether it is still enough to make at most a texture a second.
    bool fewTextures;
    /// The game's peak memory at each screen size, in megabytes, as this bench measured it on the
    /// code of 30 December 2026, which drew and presented the whole window every frame.
    std::array<double, 2> decemberPeak;
};

/// How far each screen's peak memory may grow past December's.
constexpr double kMostGrowth = 1.25;
/// In megabytes: the most that the game may hold 3 s after its first frame, and on the menu once
/// it has settled there.
constexpr double kMostAtTheStart = 40;
constexpr double kMostOnTheMenu = 40;
constexpr auto kAfterTheStart = 3s;

const Visit kVisits[] = {
    {"main menu", kMenu, 0, 2.5, true, {32.4, 32.0}},
    {"level select", kLevelSelect, 0, 2.5, true, {35.8, 34.6}},
    {"level 1's board", 1, 1, 4, true, {35.7, 36.7}},
    {"level 19's board", 19, 1, 10, false, {46.9, 44.1}},
    {"level 14's spinning round", 14, 3, 10, false, {43.1, 40.6}},
};

/// Every level open and money enough to skip rounds. The level to be played is the only one with
/// stars, by which its card is known.
void PrepareStore(const std::string& folder, const Visit& visit) {
    engine::Settings store(folder);
    store.setBool("FirstTime", true);
    store.setInteger("Plovix", 10000);
    for (int level = 1; level <= 50; ++level) {
        store.setBool(format("IsLevelUnlock%d", level), true);
    }
    if (visit.level > 0) {
        store.setInteger(format("TotalStar%d", visit.level), 5);
    }
    store.commit();
}

void Pause(Clock::duration time) {
    std::this_thread::sleep_for(time);
}

/// Waits for the hint and presses Continue, once the popup has come in.
void DismissHint(const Game& game) {
    game.Until([&] { return game.SeesHint(); }, "show the hint");
    Pause(300ms);
    game.Click(kContinue);
    game.Until([&] { return !game.SeesHint(); }, "close the hint");
}

/// Level 14's crowd has only four faces that are asked for: a tap on the others loses the round,
/// which the game-over screen then skips.
void LoseAndSkipRound(const Game& game) {
    const int losses = game.Count("loadAdmobFullScreen");
    for (int face = 0; game.Count("loadAdmobFullScreen") == losses; ++face) {
        if (face == 84) {
            throw Error("the game did not end the round");
        }
        game.Click(
            {80 + 100 * static_cast<float>(face % 7), 940 - 80 * static_cast<float>(face / 7)});
        Pause(300ms);
    }
    Pause(1s);
    game.Click(kSaveMe);
    Pause(800ms);
    game.Click(kSkip);
    Pause(1200ms);
}

/// From the splash screen, as a player goes, with a click for each step.
void GoTo(const Game& game, const Visit& visit) {
    game.Until([&] { return game.Count("activity: moveBannerAdAtTop") > 0; }, "open the menu");
    if (visit.level == kMenu) {
        return;
    }
    // Until the play button has come in; it is bouncing, and a click may miss it.
    Pause(1500ms);
    for (int tries = 0; game.Count("loadAdmobFullScreen") == 0; ++tries) {
        if (tries == 5) {
            throw Error("the game did not open the level select");
        }
        game.Click(kPlay);
        Pause(1s);
    }
    if (visit.level == kLevelSelect) {
        return;
    }
    // Until the arrows have come in. The next arrow turns four cards at a time.
    Pause(1600ms);
    for (int page = 0; page < (visit.level - 1) / 4; ++page) {
        game.Click(kNextArrow);
        Pause(800ms);
    }
    for (int card = 0; card < (visit.level - 1) % 4; ++card) {
        game.Swipe();
        Pause(600ms);
    }
    Pause(300ms);
    if (const Colour star = game.At(kMiddleStar); star.red < 200 || star.blue > 120) {
        throw Error(format("the level select did not turn to level %d", visit.level));
    }
    game.Click(kMiddleCard);
    for (int round = 1;; ++round) {
        DismissHint(game);
        if (round == visit.round) {
            return;
        }
        LoseAndSkipRound(game);
    }
}

struct Figures {
    /// In percent of a core.
    double game;
    double bare;
    /// In megabytes: the most that the game has held since it started, and what it holds once it
    /// has stood on the screen for a while, of which its allocator has given it `heapInUse` and
    /// keeps `heapFree` free.
    double peak;
    double resident;
    double heapInUse;
    double heapFree;
    /// Made a second.
    double textures;
};

struct OnOneScreen {
    std::string name;
    std::vector<Figures> figures;
    /// The most memory that the game had held 3 s after it showed its first frame, in megabytes.
    double startPeak = 0;
};

OnOneScreen MeasureOnScreen(int width, int height) {
    const XServer gameServer(width, height);
    const XServer bareServer(width, height);
    // The bare window counts its textures and reads its heap too, so that both pay alike.
    const TempFolder bareData;
    const Process bare(
        {Beside("plovix-bare-window")},
        {.environment = Joined(bareServer.Environment(), Inside(bareData.Path()).Environment())});
    const Geometry bareWindow = FindWindow(bareServer, "^Bare$");

    OnOneScreen result{.name = "", .figures = {}};
    for (const Visit& visit : kVisits) {
        const TempFolder data;
        PrepareStore(data.Path(), visit);
        const Game game(gameServer, data.Path());
        if (game.window.width != bareWindow.width || game.window.height != bareWindow.height) {
            throw Error(format("the bare window is %dx%d and the game's %dx%d", bareWindow.width,
                               bareWindow.height, game.window.width, game.window.height));
        }
        result.name =
            format("%dx%d screen (%dx%d)", width, height, game.window.width, game.window.height);
        if (visit.level == kMenu) {
            std::this_thread::sleep_until(game.firstFrame + kAfterTheStart);
            result.startPeak = PeakMegabytes(game.Id());
        }
        GoTo(game, visit);
        Pause(kSettling);

        const auto start = Clock::now();
        const double gameBefore = ProcessorTime(game.Id());
        const double bareBefore = ProcessorTime(bare.Id());
        const std::uint64_t texturesBefore = game.Within().TexturesMade();
        Pause(kMeasuring);
        const double gameAfter = ProcessorTime(game.Id());
        const double bareAfter = ProcessorTime(bare.Id());
        const std::uint64_t texturesAfter = game.Within().TexturesMade();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const auto [heapInUse, heapFree] = game.Within().Heap();
        result.figures.push_back(
            {.game = 100 * (gameAfter - gameBefore) / seconds,
             .bare = 100 * (bareAfter - bareBefore) / seconds,
             .peak = PeakMegabytes(game.Id()),
             .resident = ResidentMegabytes(game.Id()),
             .heapInUse = heapInUse,
             .heapFree = heapFree,
             .textures = static_cast<double>(texturesAfter - texturesBefore) / seconds});
    }
    return result;
}

} // namespace

WindowTable MeasureRealWindows() {
    // Side by side, each in its own X server: their processor time is their own.
    auto smaller = std::async(std::launch::async, MeasureOnScreen, 1920, 1080);
    auto larger = std::async(std::launch::async, MeasureOnScreen, 2560, 1440);
    const std::array<OnOneScreen, 2> screens{smaller.get(), larger.get()};

    WindowTable table{.screens = {screens[0].name, screens[1].name}, .rows = {}};
    for (std::size_t i = 0; i < std::size(kVisits); ++i) {
        const Visit& visit = kVisits[i];
        WindowRow row{.what = format("processor use: %s", visit.name),
                      .measured = {},
                      .goal = format("%g x bare", visit.most),
                      .met = true};
        for (int size = 0; size < 2; ++size) {
            const Figures& figures = screens[size].figures[i];
            row.measured[size] = format("%.1f %% (bare %.1f %%) = %.1f x", figures.game,
                                        figures.bare, figures.game / figures.bare);
            row.met = row.met && figures.game <= visit.most * figures.bare;
        }
        table.rows.push_back(row);
    }
    for (std::size_t i = 0; i < std::size(kVisits); ++i) {
        const Visit& visit = kVisits[i];
        WindowRow row{.what = format("textures a second: %s", visit.name),
                      .measured = {},
                      .goal = visit.fewTextures ? "1" : "",
                      .met = true};
        for (int size = 0; size < 2; ++size) {
            const double textures = screens[size].figures[i].textures;
            row.measured[size] = format("%.1f", textures);
            row.met = row.met && (!visit.fewTextures || textures <= 1);
        }
        table.rows.push_back(row);
    }
    WindowRow start{.what = "peak memory 3 s after the first frame",
                    .measured = {},
                    .goal = format("%g MB", kMostAtTheStart),
                    .met = true};
    for (int size = 0; size < 2; ++size) {
        start.measured[size] = format("%.1f MB", screens[size].startPeak);
        start.met = start.met && screens[size].startPeak < kMostAtTheStart;
    }
    table.rows.push_back(start);
    for (std::size_t i = 0; i < std::size(kVisits); ++i) {
        const Visit& visit = kVisits[i];
        WindowRow row{.what = format("peak memory: %s", visit.name),
                      .measured = {},
                      .goal = format("%g x December's", kMostGrowth),
                      .met = true};
        for (int size = 0; size < 2; ++size) {
            const double peak = screens[size].figures[i].peak;
            row.measured[size] =
                format("%.1f MB (December %.1f MB)", peak, visit.decemberPeak[size]);
            row.met = row.met && peak <= kMostGrowth * visit.decemberPeak[size];
        }
        table.rows.push_back(row);
    }
    for (std::size_t i = 0; i < std::size(kVisits); ++i) {
        const Visit& visit = kVisits[i];
        WindowRow row{.what = format("settled memory: %s", visit.name),
                      .measured = {},
                      .goal = visit.level == kMenu ? format("%g MB", kMostOnTheMenu) : "",
                      .met = true};
        for (int size = 0; size < 2; ++size) {
            const Figures& figures = screens[size].figures[i];
            row.measured[size] = format("%.1f MB (heap %.1f, free %.1f)", figures.resident,
                                        figures.heapInUse, figures.heapFree);
            row.met = row.met && (visit.level != kMenu || figures.resident <= kMostOnTheMenu);
        }
        table.rows.push_back(row);
    }
    return table;
}

} // namespace plovix
