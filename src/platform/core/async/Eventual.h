#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace vt {

/// An answer that may not have come yet. Copies share it, so one side gives it and a routine awaits it; neither needs
/// the other to be alive. Main thread only.
template <class T>
class Eventual {
public:
    Eventual() = default;
    explicit Eventual(T known) { Give(std::move(known)); }

    void Give(T given) const { value->emplace(std::move(given)); }

    bool IsDone() const { return value->has_value(); }
    /// Throws until the answer has been given.
    const T& Value() const { return value->value(); }

private:
    std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
};

}  // namespace vt
