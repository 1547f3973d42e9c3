#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace vt {

/// While this lives, an environment variable of the process holds a value; then it holds what it held before, or
/// none. The programs that later tests start inherit the environment, so a test gives back what it set.
class EnvironmentVariable {
public:
    EnvironmentVariable(std::string name, const char* value) : name(std::move(name)) {
        if (const char* held = std::getenv(this->name.c_str())) {
            before = held;
        }
        setenv(this->name.c_str(), value, 1);
    }

    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

    ~EnvironmentVariable() {
        if (before) {
            setenv(name.c_str(), before->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

private:
    std::string name;
    std::optional<std::string> before;
};

}  // namespace vt
