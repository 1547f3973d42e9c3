/*
 * Creates a uniquely named folder and removes it with the object that owns it.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace vt {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "velotrax-XXXXXX";
    // Replaces the X's in the string's own buffer, so that name then holds the real path.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name, std::string_view content) const {
    const std::filesystem::path file = path / name;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, before the caller gets the path.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace vt
