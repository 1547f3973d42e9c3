/*
 * Checks that Shell::IsWebAddress accepts http and https addresses in either letter case and
 * refuses other schemes, missing hosts and white space.
 */
#include <gtest/gtest.h>

#include "platform/device/Shell.h"

namespace vt {

TEST(Shell, OnlyPagesOfTheWebAreOpened) {
    struct Case {
        std::string_view address;
        bool isWeb;
    };
    // With three slashes the host is empty, so that address is refused despite its scheme. A line
    // break spoils an address that begins well.
    for (const auto [address, isWeb] :
         {Case{"https://invite.chat.velotrax.invalid/abc", true}, Case{"HTTP://www.velotrax.invalid", true},
          Case{"http://", false}, Case{"https:///etc/passwd", false}, Case{"file:///etc/passwd", false},
          Case{"javascript:alert(1)", false}, Case{"intent://scan#Intent;end", false}, Case{"--help", false},
          Case{" https://www.velotrax.invalid", false}, Case{"https://www.velotrax.invalid/a b", false},
          Case{"https://www.velotrax.invalid/\n--help", false}, Case{"", false}}) {
        EXPECT_EQ(Shell::IsWebAddress(address), isWeb) << address;
    }
}

}  // namespace vt
