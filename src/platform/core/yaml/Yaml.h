#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

/// A mistake in a content file. The message starts with "file:line: ".
class ContentError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// One value of a YAML document, with the place where it was written. Scalars stay text until a field reads them.
struct Yaml {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string key;          ///< this value's key, when it stands in a map
    std::string text;         ///< of a scalar
    bool quoted = false;      ///< a quoted scalar is never a null or a `$name`
    std::vector<Yaml> items;  ///< of a list or a map, in the order written
    std::string_view file;    ///< lives as long as the process
    int line = 0;

    /// These throw a ContentError for broken syntax and for a key written twice.
    static Yaml Parse(std::string_view source, std::string_view fileName);
    static Yaml Load(const std::filesystem::path& path);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// The last entry of a map with this key, or null.
    const Yaml* Find(std::string_view entryKey) const;
    Yaml* Find(std::string_view entryKey);

    /// These throw a ContentError for a value of another kind. A null passes as an empty list or map.
    const std::string& Scalar() const;
    const std::vector<Yaml>& List() const;
    const std::vector<Yaml>& Map() const;

    [[noreturn]] void Fail(std::string_view message) const;
};

}  // namespace vt
