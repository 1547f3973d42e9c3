#include "platform/core/log/Console.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace vt {
namespace {

std::recursive_mutex mutex;
Console::Sink currentSink;
Console::Level threshold = Console::Level::Info;

}  // namespace

void Console::Write(Level level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    if (level < threshold) {
        return;
    }
    if (currentSink) {
        currentSink(level, line);
        return;
    }

    // Not fmt::print, which throws when it cannot write: a line that a full disk or a closed pipe turns away must not
    // break off whatever was reporting, such as a save that failed.
    constexpr std::array kPrefixes{"", "warning: ", "error: "};
    const std::string text = fmt::format("{}{}\n", kPrefixes[static_cast<size_t>(level)], line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void Console::SetThreshold(Level level) {
    const std::scoped_lock lock(mutex);
    threshold = level;
}

Console::Level Console::Threshold() {
    const std::scoped_lock lock(mutex);
    return threshold;
}

Console::Sink Console::Redirect(Sink sink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace vt
