#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/yaml/Yaml.h"

namespace vt {

/// The content files, by key: a file's path below content/ without its extension, such as "widgets/button".
/// Keys are looked up in a table made at start-up and are never used as paths, so they may come from outside.
class Content {
public:
    /// Lists the written content, then what the build has generated, then `extraFolders`. A later file wins.
    static void Open(const std::vector<std::filesystem::path>& extraFolders);

    /// The top of the repository, and the folder that the build generates content into.
    static std::filesystem::path SourceFolder();
    static std::filesystem::path GeneratedFolder();

    static bool Has(std::string_view key);
    /// The keys that start with `prefix`, in order.
    static std::vector<std::string> Keys(std::string_view prefix = {});

    // These throw a ContentError for an unknown key.
    static std::filesystem::path PathOf(std::string_view key);
    static std::string ReadBytes(std::string_view key);
    /// The file as written. It is parsed once, and kept until it is forgotten.
    static const Yaml& ReadYaml(std::string_view key);
    /// Lets the parsed file go, for one that is read once, such as an asset's. A later read parses it again.
    static void Forget(std::string_view key);
};

}  // namespace vt
