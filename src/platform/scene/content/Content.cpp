/*
 * Finds content files by key and reads them as bytes or YAML. Open has to run first: it indexes
 * the folders, and a file in a later folder replaces an earlier one of the same key, so the extra
 * folders win over the generated one and that over the source. YAML is parsed when first asked for
 * and kept until Forget or the next Open.
 */
#include "platform/scene/content/Content.h"

#include <fstream>
#include <map>
#include <optional>

#include <fmt/format.h>

namespace vt {
namespace {

namespace fs = std::filesystem;

// A path is kept as text: a filesystem path holds each of its parts apart as well, which for a couple of thousand files
// comes to a megabyte.
struct File {
    std::string path;
    std::optional<Yaml> parsed;
};

std::map<std::string, File, std::less<>> files;

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void AddFolder(const fs::path& folder) {
    // Throws if the folder does not exist.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // The key is the path below the folder without its extension, so ui/Main.yaml becomes
            // ui/Main.
            files[entry.path().lexically_relative(folder).replace_extension()] = {entry.path().string()};
        }
    }
}

File& FileOf(std::string_view key) {
    const auto file = files.find(key);
    if (file == files.end()) {
        throw ContentError(fmt::format("There is no content file \"{}\"", key));
    }
    return file->second;
}

}  // namespace

void Content::Open(const std::vector<fs::path>& extraFolders) {
    files.clear();
    AddFolder(SourceFolder() / "content");
    AddFolder(GeneratedFolder());
    for (const fs::path& folder : extraFolders) {
        AddFolder(folder);
    }
}

fs::path Content::SourceFolder() {
    return fs::canonical(ProgramFolder() / "source");
}

fs::path Content::GeneratedFolder() {
    return ProgramFolder() / "content";
}

bool Content::Has(std::string_view key) {
    return files.contains(key);
}

std::vector<std::string> Content::Keys(std::string_view prefix) {
    std::vector<std::string> keys;
    // The map is sorted, so keys with the same prefix stand together. An empty prefix gives them
    // all.
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
        keys.push_back(file->first);
    }
    return keys;
}

fs::path Content::PathOf(std::string_view key) {
    return FileOf(key).path;
}

std::string Content::ReadBytes(std::string_view key) {
    const std::string& path = FileOf(key).path;
    std::string bytes(fs::file_size(path), '\0');
    // A read that ends short of the measured size fails too.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw ContentError(fmt::format("{}:0: cannot be read", path));
    }
    return bytes;
}

// The reference holds until Forget is called for this key or Open clears the index, so a caller
// that goes on past that needs a copy.
const Yaml& Content::ReadYaml(std::string_view key) {
    File& file = FileOf(key);
    if (!file.parsed) {
        file.parsed = Yaml::Load(file.path);
    }
    return *file.parsed;
}

void Content::Forget(std::string_view key) {
    FileOf(key).parsed.reset();
}

}  // namespace vt
