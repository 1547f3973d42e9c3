#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/content/Assets.h"

namespace vt {

/// Masks the words of one list in names and messages. The lists are in content/words/, each named for the code of its
/// language, or "global" or "domains".
class WordFilter : public Asset {
public:
    static constexpr std::string_view kContentFolder = "words";

    enum class Match {
        WholeWords,  ///< not inside a longer run of Latin letters
        Anywhere,    ///< the simple check, for players whose language has no spaces
    };

    /// Case does not count. A "*" at either end stands for any further Latin letters and digits.
    std::vector<std::string> words;

    /// The filter of every list, in order of name.
    static std::vector<Ref<WordFilter>> All();

    /// The text with an asterisk for each character of a match.
    std::string Mask(std::string_view text, Match match = Match::WholeWords) const;
};

}  // namespace vt
