#pragma once

#include <utility>

namespace vt {

/// Owns a file descriptor of the operating system. It is empty when the call that should have made it failed.
class Descriptor {
public:
    explicit Descriptor(int number = kNone) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, kNone)) {}
    ~Descriptor() { Close(); }

    void Close();

    int Number() const { return number; }
    explicit operator bool() const { return number != kNone; }

private:
    static constexpr int kNone = -1;

    int number;
};

}  // namespace vt
