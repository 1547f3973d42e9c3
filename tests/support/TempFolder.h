#pragma once

#include <filesystem>
#include <string_view>

namespace vt {

/// A new, empty folder that goes away with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }

    /// Writes a file, and the folders that lead to it. Returns its path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path path;
};

}  // namespace vt
