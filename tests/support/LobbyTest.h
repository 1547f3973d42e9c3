#pragma once

#include "lobby/MainUI.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Hand.h"

namespace vt {

/// The game, ready to enter the real lobby with a player who has no race to collect and nothing to spend.
class LobbyTest : public GameTest {
protected:
    explicit LobbyTest(Edition edition = Edition::Global);

    /// Loads the scene, and runs until it has started up.
    void EnterLobby(std::string_view startPage = "");

    /// Puts the player at the start of the league with this number, from 1.
    void SetLeague(int number) const;
    void Redraw();

    /// A path starts at the first active node that has its first name.
    static Ref<Node> NodeAt(std::string_view path);
    static bool IsShown(std::string_view path);
    static std::string TextAt(std::string_view path);
    void Tap(std::string_view path);
    void Tap(Ref<Node> node);

    Ref<MainUI> lobby;
    Ref<HSnapSwiping> swiper;
    Hand hand{[this] { RunFrames(); }};
};

}  // namespace vt
