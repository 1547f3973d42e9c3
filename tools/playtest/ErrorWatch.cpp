/*
 * Takes over the console's sink while the object lives, sorts each logged error into announced or
 * not as it arrives, and leaves the checks to read the result. One mutex guards everything
 * recorded, so a line may be logged on one thread while another checks.
 */
#include "tools/playtest/ErrorWatch.h"

#include <stdexcept>

#include "platform/core/text/Strings.h"

namespace vt {

ErrorWatch::ErrorWatch() : formerSink(Console::Redirect(std::bind_front(&ErrorWatch::Hear, this))) {}

ErrorWatch::~ErrorWatch() {
    Console::Redirect(formerSink);
}

void ErrorWatch::Expect(std::string text) {
    const std::scoped_lock lock(mutex);
    expected.push_back({std::move(text)});
}

void ErrorWatch::ThrowIfUnexpected() const {
    const std::scoped_lock lock(mutex);
    if (sawUnexpected) {
        throw std::runtime_error("an error was logged");
    }
}

void ErrorWatch::ThrowIfMissing() const {
    const std::scoped_lock lock(mutex);
    for (const Expected& error : expected) {
        if (!error.seen) {
            throw std::runtime_error(fmt::format("no logged error contains \"{}\"", error.text));
        }
    }
}

std::vector<std::string> ErrorWatch::Logged() const {
    const std::scoped_lock lock(mutex);
    return logged;
}

void ErrorWatch::Hear(Console::Level level, std::string_view line) {
    if (level != Console::Level::Error) {
        return fmt::print(stderr, "{}\n", line);
    }

    const std::scoped_lock lock(mutex);
    logged.emplace_back(line);

    bool wasExpected = false;
    // One line can fulfil several announcements, so the search goes on after a match.
    for (Expected& error : expected) {
        if (Contains(line, error.text)) {
            error.seen = wasExpected = true;
        }
    }
    // The flag stays set, so announcing an error after it was logged does not excuse it.
    sawUnexpected |= !wasExpected;
}

}  // namespace vt
