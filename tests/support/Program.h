#pragma once

#include <string>
#include <string_view>

namespace vt {

struct ProgramResult {
    int status = 0;
    std::string output;  ///< both streams
};

/// Runs a shell command in a folder of its own, with the built programs on the path and no display.
ProgramResult RunProgram(std::string_view command, std::string_view input = "");

}  // namespace vt
