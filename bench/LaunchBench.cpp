#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Bench.h"
#include "tests/support/TempFolder.h"

namespace vt::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
/// The first launch fills the caches and makes the data folder; the others are measured.
constexpr int kMeasuredLaunches = 5;
constexpr auto kPatience = std::chrono::seconds(30);
constexpr auto kPollInterval = std::chrono::milliseconds(2);

/// A point of the China edition's first screen, its first login button, which nothing before it paints in this
/// colour. Software drawing varies a little in the last bits.
constexpr int kProbeX = 150;
constexpr int kProbeY = 740;
constexpr std::array<int, 3> kLoginBlue = {0x1d, 0x75, 0xd4};
constexpr int kTolerance = 6;

/// Starts `arguments` with `environment` added, and its output silenced. Gives its process id.
pid_t Start(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    const pid_t child = fork();
    if (child != 0) {
        return child;
    }

    for (const std::string& assignment : environment) {
        putenv(const_cast<char*>(assignment.c_str()));
    }
    if (std::FILE* null = std::fopen("/dev/null", "w")) {
        dup2(fileno(null), STDOUT_FILENO);
        dup2(fileno(null), STDERR_FILENO);
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

void Stop(pid_t process) {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
}

/// The screen of a virtual X server, read from the file in which it keeps it.
class VirtualScreen {
public:
    explicit VirtualScreen(fs::path folder) : folder(std::move(folder)) {
        int displayPipe[2];
        if (pipe(displayPipe) != 0) {
            return;
        }
        const std::string fd = std::to_string(displayPipe[1]);
        server = Start({"Xvfb", "-displayfd", fd, "-screen", "0", fmt::format("{}x{}x24", kWidth, kHeight), "-fbdir",
                        this->folder.string(), "-nolisten", "tcp", "-noreset"},
                       {});
        close(displayPipe[1]);

        std::string number;
        char letter = 0;
        while (read(displayPipe[0], &letter, 1) == 1 && letter != '\n') {
            number += letter;
        }
        close(displayPipe[0]);
        if (!number.empty()) {
            display = ":" + number;
        }
    }

    ~VirtualScreen() {
        if (server > 0) {
            Stop(server);
        }
    }

    const std::optional<std::string>& Display() const { return display; }

    /// Red, green and blue of a pixel, or nothing while the file cannot be read.
    std::optional<std::array<int, 3>> Pixel(int x, int y) const {
        std::ifstream file(folder / "Xvfb_screen0", std::ios::binary);
        const auto field = [&](std::streamoff offset) {
            std::array<unsigned char, 4> bytes{};
            file.seekg(offset);
            file.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
            return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
        };
        // An X window dump: a header and a palette, both big-endian, and then rows of blue, green, red and a pad.
        constexpr std::streamoff kHeaderSize = 0, kBytesPerLine = 48, kColours = 76, kPaletteEntry = 12;
        const std::streamoff start = field(kHeaderSize) + field(kColours) * kPaletteEntry;
        const std::streamoff offset = start + y * std::streamoff{field(kBytesPerLine)} + x * 4;

        std::array<unsigned char, 3> bgr{};
        file.seekg(offset);
        file.read(reinterpret_cast<char*>(bgr.data()), bgr.size());
        if (!file) {
            return std::nullopt;
        }
        return std::array<int, 3>{bgr[2], bgr[1], bgr[0]};
    }

private:
    fs::path folder;
    pid_t server = -1;
    std::optional<std::string> display;
};

bool Near(const std::array<int, 3>& colour, const std::array<int, 3>& target) {
    for (size_t i = 0; i < colour.size(); ++i) {
        if (std::abs(colour[i] - target[i]) > kTolerance) {
            return false;
        }
    }
    return true;
}

/// Seconds from the start of the game's process to the frame that shows its first screen, which takes input at once,
/// or nothing if it never comes.
std::optional<double> Launch(const VirtualScreen& screen, const fs::path& dataFolder) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "velotrax";
    const auto start = Clock::now();
    const pid_t game =
        Start({program.string(), "--data-dir", dataFolder.string(), "--size", fmt::format("{}x{}", kWidth, kHeight)},
              {"DISPLAY=" + *screen.Display(), "SDL_VIDEODRIVER=x11"});

    std::optional<double> seconds;
    while (Clock::now() - start < kPatience) {
        const std::optional<std::array<int, 3>> colour = screen.Pixel(kProbeX, kProbeY);
        if (colour && Near(*colour, kLoginBlue)) {
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    Stop(game);
    return seconds;
}

const Measurement launch([] {
    const TempFolder folder;
    const VirtualScreen screen(folder.Path());
    if (!screen.Display()) {
        fmt::print(stderr, "launch_to_menu_s needs Xvfb, which did not start\n");
        std::exit(EXIT_FAILURE);
    }

    std::vector<double> seconds;
    for (int i = -1; i < kMeasuredLaunches; ++i) {
        const std::optional<double> taken = Launch(screen, folder.Path() / "data");
        if (!taken) {
            fmt::print(stderr, "launch_to_menu_s: the first screen never showed\n");
            std::exit(EXIT_FAILURE);
        }
        if (i >= 0) {
            seconds.push_back(*taken);
        }
    }
    std::ranges::sort(seconds);
    Report("launch_to_menu_s", seconds[seconds.size() / 2]);
});

}  // namespace
}  // namespace vt::bench
