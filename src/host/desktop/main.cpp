/*
 * Reads the command line into options, finds a folder for progress if none was named, then builds
 * and runs the game. Options are judged in the order they come, so --help ends the program even if
 * a later one is wrong, while a wrong one before it is reported instead. The exit status is 2 for
 * a refused command line, 1 for an exception and 0 otherwise.
 */
#include "engine/services/Log.h"
#include "host/common/Options.h"
#include "host/desktop/Desktop.h"

#include <getopt.h>

#include <cstdio>
#include <string>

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
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        return std::string(data) + "/plovix";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.local/share/plovix";
    }
    throw engine::Error("there is no home folder to save progress in; name one with --data-dir");
}

/// Every complaint names the game, whatever path it was started by, and ends with the usage.
int BadUsage(const std::string& problem) {
    std::fprintf(stderr, "plovix: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    constexpr option kOptions[] = {{"size", required_argument, nullptr, 's'},
                                   {"data-dir", required_argument, nullptr, 'd'},
                                   {"verbose", no_argument, nullptr, 'v'},
                                   {"help", no_argument, nullptr, 'h'},
                                   {}};
    // The complaints are ours to word.
    opterr = 0;
    plovix::DesktopOptions options;
    // The leading colon makes getopt_long return ':' for a missing value, as distinct from '?' for
    // an unknown option.
    for (int found = 0; (found = getopt_long(argc, argv, ":h", kOptions, nullptr)) != -1;) {
        const std::string word = argv[optind - 1];
        if (found == 'h') {
            std::printf("%s%s", kUsage, kHelp);
            return 0;
        }
        if (found == 's') {
            if (const std::string problem = plovix::WhatIsWrongWithSize(optarg); !problem.empty()) {
                return BadUsage("the size " + std::string(optarg) + " " + problem);
            }
            options.size = *plovix::ParseSize(optarg);
        } else if (found == 'd') {
            // An empty folder would later be taken for one that was not given, and replaced by the
            // default.
            if (optarg[0] == '\0') {
                return BadUsage("--data-dir needs the name of a folder");
            }
            options.dataFolder = optarg;
        } else if (found == 'v') {
            engine::setVerbose(true);
        } else if (found == ':') {
            return BadUsage(word.substr(0, word.find('=')) + " needs a value");
        } else if (word.starts_with("--") && word.find('=') != std::string::npos && optopt != 0) {
            // optopt is 0 for an unknown long option but not for a known one, so --verbose=1 is
            // told that it takes no value, and --nope=1 that there is no such option.
            return BadUsage(word.substr(0, word.find('=')) + " takes no value");
        } else {
            return BadUsage("there is no option " + word);
        }
    }
    if (optind != argc) {
        return BadUsage(std::string(argv[optind]) + " is neither an option nor the value of one");
    }

    try {
        // Looked up only when needed, so that --data-dir works without HOME.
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
