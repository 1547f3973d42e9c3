#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vt {

/// A place in the current profile, such as "Trophies", "Cards.0.level", "Cards.count" or "RRs.ID=Energy.CBuyEByAds"
/// (the first record of a list whose field has that text). Every mistake throws.
class ProfileField {
public:
    explicit ProfileField(std::string_view path);

    /// A text as it is, an enumeration by name, and anything else as JSON. Write takes the same forms.
    std::string Read() const;
    void Write(std::string_view value) const;

    /// Numbers compare as numbers, and all else as text.
    bool Satisfies(std::string_view comparison, std::string_view value) const;

private:
    std::vector<std::string> steps;
};

}  // namespace vt
