#include <gtest/gtest.h>

#include "social/PopupInboxMessage.h"

namespace vt {
namespace {

TEST(InboxLink, IsTheFirstWebAddressUpToABlank) {
    struct Case {
        const char* text;
        const char* link;
    };
    for (const auto [text, link] : {
             Case{"Patch notes\nRead https://example.invalid/notes now", "https://example.invalid/notes"},
             Case{"Thanks!\nhttp://example.invalid/a", "http://example.invalid/a"},
             Case{"Tabbed\nhttp://example.invalid/b\tthen more", "http://example.invalid/b"},
             // An earlier "http" that is not an address must not become the start of the link.
             Case{"The httpd log\nsays http://example.invalid/c", "http://example.invalid/c"},
             Case{"No address, only http and https", ""},
         }) {
        EXPECT_EQ(PopupInboxMessage::FindLink(text), link) << text;
    }
}

}  // namespace
}  // namespace vt
