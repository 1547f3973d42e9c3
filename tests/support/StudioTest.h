#pragma once

#include "livery/editor/PopupLiveryEditor.h"
#include "tests/support/LobbyTest.h"

namespace vt {

/// The lobby, with the livery studio open on a new livery: the special colours of a street car's skin, no sticker.
class StudioTest : public LobbyTest {
protected:
    StudioTest();

    static PopupLiveryEditor& Studio() { return *Singleton<PopupLiveryEditor>::Instance(); }
};

}  // namespace vt
