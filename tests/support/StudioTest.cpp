/*
 * Enters the lobby, then opens the editor on an initialised livery and gives it half a second of
 * frames.
 */
#include "tests/support/StudioTest.h"

#include "livery/LiverySetup.h"

namespace vt {

StudioTest::StudioTest() {
    EnterLobby();
    auto livery = std::make_shared<LiverySetup>();
    livery->skin = "TRUE86_sk2";
    livery->Init();
    ShowPopup<PopupLiveryEditor>(livery);
    RunSeconds(0.5f);
}

}  // namespace vt
