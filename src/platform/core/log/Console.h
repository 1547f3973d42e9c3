#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace vt {

/// The diagnostic console. Any thread may write to it.
class Console {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(Level level, std::string_view line);

    /// Drops every later line below `level`.
    static void SetThreshold(Level level);
    static Level Threshold();

    /// Sends every later line to `sink`, one call at a time, and returns the sink that it replaces.
    /// Without a sink, lines go to standard error.
    static Sink Redirect(Sink sink);
};

}  // namespace vt
