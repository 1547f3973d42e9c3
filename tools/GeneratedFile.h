#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace vt {

/// Writes what a content tool has made, with the folders above it. A failure throws, so that the build stops.
inline void WriteGeneratedFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << content).flush()) {
        throw std::runtime_error(fmt::format("Cannot write {}", path.string()));
    }
}

}  // namespace vt
