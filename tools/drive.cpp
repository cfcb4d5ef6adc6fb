// plovix-drive: the game without a window, one command a line. docs/tools.md lists the commands.

#include "app/SharedState.h"
#include "host/common/Options.h"
#include "support/Player.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <iostream>
#include <sstream>

namespace plovix {
namespace {

using Json = nlohmann::ordered_json;

// Accepts a word only if the whole of it is the number. "12x" stops short of the end and
// "99999999999" overflows an int, so both throw, as does an empty word. The test for finite
// numbers matters for floats, because from_chars also reads "inf" and "nan".
template <class Number> Number Parse(const std::string& word) {
    Number number{};
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) {
        throw std::invalid_argument('"' + word + "\" is not a number that fits here");
    }
    return number;
}

Point ParsePoint(const Names& words) {
    return {Parse<float>(words[0]), Parse<float>(words[1])};
}

// Keeps three decimals. The sum is done in double, so 0.1f, which is really 0.10000000149, becomes
// 100 and then prints as 0.1 rather than with the float's stray digits.
double Rounded(float value) {
    return std::round(value * 1000.0) / 1000;
}

Json Describe(const Item& item) {
    // The picture wins if it is not empty; the text is reported only without one.
    Json json = item.picture.empty() ? Json{{"text", item.text}} : Json{{"picture", item.picture}};
    if (item.fill) {
        json["fill"] = Rounded(*item.fill);
    }
    json["box"] = {Rounded(item.box.left), Rounded(item.box.bottom), Rounded(item.box.right),
                   Rounded(item.box.top)};
    json["color"] = {item.color.red, item.color.green, item.color.blue};
    json["opacity"] = item.opacity;
    json["rotation"] = Rounded(item.rotation);
    return json;
}

class Driver {
public:
    explicit Driver(const HeadlessOptions& options) : game(options) {}

    // Turns one line into one reply. Bad names, wrong counts and exceptions from a command all
    // come back as an "error" object, so the session goes on to the next line. An empty line is
    // answered as an unknown command too.
    Json Answer(const std::string& line) {
        std::istringstream input(line);
        std::string name;
        input >> name;
        Names arguments{std::istream_iterator<std::string>(input), {}};
        if (name == "shot" && !arguments.empty()) {
            // A file name may have blanks in it.
            const std::size_t start = line.find(arguments[0], line.find(name) + name.size());
            // For "shot my file.png" the words are "my" and "file.png"; this puts back "my
            // file.png" as a single argument, without trailing blanks or a carriage return. The
            // search starts after the command's name, so that "shot s" does not find the s of
            // "shot".
            arguments = {line.substr(start, line.find_last_not_of(" \t\r") + 1 - start)};
        }

        const auto command = commands.find(name);
        if (command == commands.end()) {
            return {{"error", "there is no command \"" + name + '"'}};
        }
        // The commands index their words without looking at the size, so this must come before
        // they run.
        if (arguments.size() != command->second.arguments) {
            return {{"error",
                     name + " takes " + std::to_string(command->second.arguments) + " arguments"}};
        }
        try {
            // Emptied each time, so that a command which sets nothing answers {} and not the reply
            // before it.
            reply = Json::object();
            command->second.run(arguments);
            return reply;
        } catch (const std::exception& failure) {
            return {{"error", failure.what()}};
        }
    }

private:
    struct Command {
        std::size_t arguments;
        std::function<void(const Names&)> run;
    };

    // The function holds this Driver's address, so the Driver must stay where it was built.
    Command Finger(TouchPhase phase) {
        return {2, [this, phase](const Names& words) { game.Touch(phase, ParsePoint(words)); }};
    }

    void Frames(const Names& words) {
        const int count = Parse<int>(words[0]);
        if (count < 0) {
            throw std::invalid_argument("time does not run backwards");
        }
        // A waiting level starts just before the frames run, and the exchange makes sure it starts
        // once. With "frames 0", or while the director is not running, it goes on waiting.
        if (count > 0 && nextLevel != 0 && director().isRunning()) {
            game.StartLevel(std::exchange(nextLevel, 0));
        }
        game.Frames(count);
    }

    void Level(const Names& words) {
        const int number = Parse<int>(words[0]);
        if (number < 1 || number > kLevelCount) {
            throw std::invalid_argument("there is no level " + words[0]);
        }
        // Only remembered here, for Frames to start; a second "level" before then replaces the
        // first.
        nextLevel = number;
    }

    static void Set(const Names& words) {
        // The number is parsed before setInteger is called, so a bad one changes no setting.
        settings().setInteger(words[0], Parse<int>(words[1]));
        settings().commit();
    }

    void Store(const Names& words) {
        using enum SandboxStore::Outcome;
        const std::map<std::string, SandboxStore::Outcome> outcomes{
            {"success", Success}, {"failure", Failure}, {"cancel", Cancel}};
        // Checked first so that the error lists the words allowed, instead of what at() would
        // throw.
        if (!outcomes.contains(words[0])) {
            throw std::invalid_argument("a purchase ends in success, failure or cancel");
        }
        game.purchasesEndIn = outcomes.at(words[0]);
    }

    void Look() {
        // The empty array makes "items" a [] even when nothing is on the screen.
        reply = {{"level", WhichLevelNo}, {"round", CountRound}, {"items", Json::array()}};
        for (const Item& item : game.Look()) {
            reply["items"].push_back(Describe(item));
        }
    }

    void Listen() {
        const Heard heard = game.recorder.Take();
        reply = {{"sounds", heard.sounds}, {"host", heard.host}, {"loops", heard.loops}};
    }

    void Play(const Names& words) {
        Player player(game);
        if (!player.SeesHint() || (words[0] != "win" && words[0] != "lose")) {
            throw std::invalid_argument("play takes win or lose, and starts at a hint");
        }
        // Anything but "win" is "lose" by now, since the check above threw for the rest.
        player.PlayRound(words[0] == "win" ? Player::Intent::Win : Player::Intent::Blunder);
    }

    HeadlessGame game;
    // 0 means that no level is waiting, which is free to use because Level takes numbers from 1
    // up.
    int nextLevel = 0;
    Json reply;
    // Each entry's count must cover the highest index that its function reads, as Answer checks
    // nothing else about the words.
    const std::map<std::string, Command> commands{
        {"frames", {1, [this](const Names& words) { Frames(words); }}},
        {"down", Finger(TouchPhase::Began)},
        {"move", Finger(TouchPhase::Moved)},
        {"up", Finger(TouchPhase::Ended)},
        {"cancel", {0, [this](const Names&) { game.Touch(TouchPhase::Cancelled, {}); }}},
        {"tap", {2, [this](const Names& words) { game.Tap(ParsePoint(words)); }}},
        {"tilt", {2, [](const Names& words) { director().setTilt(ParsePoint(words)); }}},
        {"background", {0, [this](const Names&) { game.engine.enterBackground(); }}},
        {"foreground", {0, [this](const Names&) { game.engine.enterForeground(); }}},
        {"level", {1, [this](const Names& words) { Level(words); }}},
        {"set", {2, Set}},
        {"get",
         {1, [this](const Names& words) { reply["value"] = settings().getInteger(words[0]); }}},
        {"store", {1, [this](const Names& words) { Store(words); }}},
        {"look", {0, [this](const Names&) { Look(); }}},
        {"heard", {0, [this](const Names&) { Listen(); }}},
        {"shot", {1, [this](const Names& words) { game.Shot(words[0]); }}},
        {"play", {1, [this](const Names& words) { Play(words); }}},
    };
};

HeadlessOptions ParseOptions(const Names& words) {
    HeadlessOptions options;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        // An option without its value makes at() throw out_of_range, a logic_error, which main
        // answers with the usage line.
        const std::string& value = words.at(i + 1);
        if (words[i] == "--seed") {
            // Read as 64 bits and cut to 32, so the whole unsigned range is accepted, and -1
            // becomes 4294967295.
            options.seed = static_cast<std::uint32_t>(Parse<std::int64_t>(value));
        } else if (const auto size = words[i] == "--size" ? ParseSize(value) : std::nullopt) {
            options.size = *size;
        } else if (words[i] == "--data-dir") {
            options.dataFolder = value;
        } else {
            // Unknown options end here, and so does "--size" with a value that ParseSize gives
            // nothing for.
            throw std::invalid_argument(words[i]);
        }
    }
    return options;
}

} // namespace
} // namespace plovix

int main(int argc, char** argv) {
    try {
        plovix::Driver driver(plovix::ParseOptions({argv + 1, argv + argc}));
        for (std::string line; std::getline(std::cin, line);) {
            // Each reply is one line, flushed at once, so a program that waits for it before
            // sending the next command is not held up. Bytes that are not UTF-8, perhaps echoed
            // from the input, are replaced, where dump would otherwise throw.
            std::cout << driver.Answer(line).dump(-1, ' ', false,
                                                  plovix::Json::error_handler_t::replace)
                      << std::endl;
        }
        return 0;
    } catch (const std::logic_error&) {
        // Must be caught ahead of std::exception, its base, or bad options would end with status 1
        // and no usage line.
        std::cerr << "usage: plovix-drive [--seed N] [--size WxH] [--data-dir DIR]\n";
        return 2;
    } catch (const std::exception& failure) {
        std::cerr << "plovix-drive: " << failure.what() << '\n';
        return 1;
    }
}
