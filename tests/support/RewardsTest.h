#pragma once

#include "game/amounts/UniAmount.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Hand.h"

namespace vt {

class TopBarUI;

/// The game in the scene "Rewards", whose top bar is bound to a player with 100 gems and 1,000 coins.
class RewardsTest : public GameTest {
protected:
    RewardsTest();

    /// A path starts at the first active node that has its first name.
    static Ref<Node> NodeAt(std::string_view path);

    template <class T>
    static Ref<T> At(std::string_view path) {
        return NodeAt(path)->Get<T>();
    }

    /// What the toast layer's visible labels say, in the order of the tree.
    static std::vector<std::string> ToastTexts();

    void Tap(std::string_view path);

    Ref<TopBarUI> bar;
    Hand hand{[this] { RunFrames(); }};
};

}  // namespace vt
