#include "platform/core/text/Graphemes.h"

#include <algorithm>
#include <memory>

#include <unicode/brkiter.h>

#include "platform/core/text/IcuStatus.h"
#include "platform/core/text/Strings.h"

namespace vt {

std::vector<std::string> SplitGraphemes(std::string_view text) {
    IcuStatus status;
    // Loading the rules is slow, and an iterator serves one thread at a time.
    thread_local const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), std::ssize(text), status));
    status.assertSuccess();
    breaks->setText(source.getAlias(), status);

    std::vector<std::string> graphemes;
    for (int start = breaks->first(), end; (end = breaks->next()) != icu::BreakIterator::DONE; start = end) {
        graphemes.emplace_back(text.substr(start, end - start));
    }
    return graphemes;
}

size_t GraphemeCount(std::string_view text) {
    return SplitGraphemes(text).size();
}

std::string FirstGraphemes(std::string_view text, size_t count) {
    std::vector<std::string> graphemes = SplitGraphemes(text);
    graphemes.resize(std::min(count, graphemes.size()));
    return Join(graphemes, "");
}

}  // namespace vt
