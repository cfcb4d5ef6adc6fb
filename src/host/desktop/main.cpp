#include "engine/services/Log.h"
#include "host/common/Options.h"
#include "host/desktop/Desktop.h"

#include <getopt.h>

#include <cstdio>

namespace {

constexpr const char* kUsage = "usage: plovix [--size WxH] [--data-dir DIR] [--verbose] [--help]\n";
constexpr const char* kHelp = R"(
Plovix: fifty short puzzles. Play with the mouse, and tilt with the arrow keys or WASD.

  --size WxH      the size that the game is laid out for (default 768x1024)
  --data-dir DIR  where progress is saved (default ~/.local/share/plovix)
  --verbose       write the debug log to standard error
  --help          show this text
)";

std::string DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        return std::string(data) + "/plovix";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.local/share/plovix";
    }
    throw engine::Error("there is no home folder to save progress in; name one with --data-dir");
}

int BadUsage() {
    std::fputs(kUsage, stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    constexpr option kOptions[] = {{"size", required_argument, nullptr, 's'},
                                   {"data-dir", required_argument, nullptr, 'd'},
                                   {"verbose", no_argument, nullptr, 'v'},
                                   {"help", no_argument, nullptr, 'h'},
                                   {}};
    plovix::DesktopOptions options;
    for (int found = 0; (found = getopt_long(argc, argv, "h", kOptions, nullptr)) != -1;) {
        if (found == 'h') {
            std::printf("%s%s", kUsage, kHelp);
            return 0;
        }
        if (const auto size = found == 's' ? plovix::ParseSize(optarg) : std::nullopt) {
            options.size = *size;
        } else if (found == 'd' && optarg[0] != '\0') {
            options.dataFolder = optarg;
        } else if (found == 'v') {
            engine::setVerbose(true);
        } else {
            return BadUsage();
        }
    }
    if (optind != argc) {
        return BadUsage();
    }

    try {
        if (options.dataFolder.empty()) {
            options.dataFolder = DefaultDataFolder();
        }
        plovix::Desktop(options).Run();
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "plovix: %s\n", failure.what());
        return 1;
    }
}
