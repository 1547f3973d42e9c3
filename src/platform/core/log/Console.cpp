#include "platform/core/log/Console.h"

#include <array>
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

    constexpr std::array kPrefixes{"", "warning: ", "error: "};
    fmt::print(stderr, "{}{}\n", kPrefixes[static_cast<size_t>(level)], line);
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
