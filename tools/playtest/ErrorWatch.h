#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/log/Console.h"

namespace vt {

/// Listens to the console while it lives, and holds the game to the errors that a script has announced.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();

    /// From now on errors that contain `text` are allowed, and one must come.
    void Expect(std::string text);

    void ThrowIfUnexpected() const;
    void ThrowIfMissing() const;
    /// Every error so far, expected or not.
    std::vector<std::string> Logged() const;

private:
    struct Expected {
        std::string text;
        bool seen = false;
    };

    void Hear(Console::Level level, std::string_view line);

    mutable std::mutex mutex;
    std::vector<Expected> expected;
    std::vector<std::string> logged;
    bool sawUnexpected = false;
    Console::Sink formerSink;
};

}  // namespace vt
