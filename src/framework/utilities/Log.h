#pragma once

#include <exception>

namespace vt {

/// Chatter that a shipped game keeps to itself. What should be seen goes to the Console.
class Log {
public:
    template <class... Pieces>
    static void Info(const Pieces&...) {}
    template <class... Pieces>
    static void Warning(const Pieces&...) {}
    template <class... Pieces>
    static void Error(const Pieces&...) {}
    template <class... Pieces>
    static void Exception(const Pieces&...) {}

    /// The one form that is heard: the game controller raises the exception again a frame later.
    static void Exception(const std::exception_ptr& exception);
};

}  // namespace vt
