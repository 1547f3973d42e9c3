/*
 * Checks that masking replaces each character of a listed word with one asterisk and leaves the
 * rest of the text readable. Every filter in WordFilter::All() gets its turn on the same text.
 */
#include "platform/device/WordFilter.h"
#include "tests/support/EngineTest.h"

namespace vt {

using WordFilterTest = EngineTest;

TEST_F(WordFilterTest, MasksListedWordsAndSparesThoseThatOnlyContainOne) {
    using enum WordFilter::Match;
    struct Case {
        std::string text;
        WordFilter::Match match;
        std::string expected;
    };
    // Lower-casing İ can change its length in bytes, so positions found in folded text would not
    // fit the original. Chinese has no spaces between words, yet the listed word is found inside
    // the sentence.
    for (auto [text, match, expected] : {
             Case{"Oh SHIT, shit99!", WholeWords, "Oh ****, ****99!"},
             Case{"Scunthorpe", WholeWords, "Scunthorpe"},
             Case{"xshitx", Anywhere, "x****x"},
             Case{"İİ motherFucker.", WholeWords, "İİ ************."},
             Case{"你是傻逼吗", WholeWords, "你是**吗"},
             Case{"see gems4u.com or.come", WholeWords, "see ********** or.come"},
             Case{"\xff shit", WholeWords, "\uFFFD ****"},
             Case{"", Anywhere, ""},
         }) {
        // Each filter works on what the one before it returned, so the expected text is the
        // combined result.
        for (const Ref<WordFilter>& filter : WordFilter::All()) {
            text = filter->Mask(text, match);
        }
        EXPECT_EQ(text, expected);
    }
}

}  // namespace vt
