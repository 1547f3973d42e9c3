#pragma once

#include <functional>
#include <source_location>
#include <string_view>

namespace vt::bench {

/// Registers a measurement. Each one runs in a process of its own and reports one figure or several.
/// `velotrax-bench WORD` runs only those whose source file's name starts with WORD.
struct Measurement {
    explicit Measurement(void (*run)(), std::source_location where = std::source_location::current());
};

/// Prints a "name value" line. The name ends in the value's unit.
void Report(std::string_view name, double value);

/// The median wall time of one call of `work`, after a few calls that warm the caches.
double MedianSeconds(int repetitions, const std::function<void()>& work);

}  // namespace vt::bench
