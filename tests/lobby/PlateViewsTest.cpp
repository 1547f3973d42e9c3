/*
 * Opens the plate-sharing popup and a plate selection row, saves a picture of each and checks
 * their behaviour. The sharing test follows a link from the popup to the phone's dialog and back
 * through verification. The row test compares the state before and after its plate has loaded.
 */
#include <limits>

#include "desktop/phone/SimulatedPhone.h"
#include "lobby/NamePlate.h"
#include "lobby/PlateSelectionItem.h"
#include "lobby/PopupSharePlate.h"
#include "platform/render/Graphics.h"
#include "platform/render/Window.h"
#include "platform/ui/graphics/Image.h"
#include "social/FriendData.h"
#include "tests/support/GameTest.h"
#include "tests/support/GraphicsTest.h"

namespace vt {
namespace {

/// Both views wait for later screens to open them, so their pictures are taken here.
class PlateViews : public GameTest {
protected:
    Window window{{.kind = Window::Kind::Offscreen}};
};

TEST_F(PlateViews, ASharedLinkVerifiesAndUsesUpItsNumber) {
    Spawn(R"({Canvas: {}, children: [{name: Popups, use: screens/popups/layer,
                                      children: [{name: Share, use: screens/popups/PopupSharePlate}]}]})");
    RunSeconds(1);
    // The name contains the link's own separators and keys, so it would disturb the parsing if it
    // got into the link unescaped.
    player->Name = "A&id=1&code=2";
    EXPECT_EQ(PopupSharePlate::GetMyShareUrl("ann"), "");

    player->CreatedFriendList = true;
    // Starts at the largest number, so the next one wraps round to 0. Sharing uses 0 and the next
    // link carries 1.
    player->FriendShareId = std::numeric_limits<int32_t>::max();
    ShowPopup<PopupSharePlate>(std::make_shared<FriendData>("ann", "Ann", player->Plate));
    RunSeconds(1);
    SaveShot(Graphics::Screenshot(), "share_plate");
    Singleton<PopupSharePlate>::Instance()->Share();

    using Inviter = std::pair<std::string, int32_t>;
    const PhoneDialog& sheet = *SimulatedPhone::Install().dialogs.Front();
    EXPECT_EQ(sheet.title, "Ann wants to race you in Velotrax!");
    EXPECT_EQ(PopupSharePlate::VerifyUserId(sheet.text), Inviter("ann", 0));
    EXPECT_EQ(PopupSharePlate::VerifyUserId(PopupSharePlate::GetMyShareUrl("ann")), Inviter("ann", 1));
    // A code that does not match its ID yields no inviter.
    EXPECT_EQ(PopupSharePlate::VerifyUserId("friend=ann&id=1&code=5"), Inviter("", 0));
}

TEST_F(PlateViews, ARowGlowsOnlyOnceItsPlateIsThere) {
    const Ref<PlateSelectionItem> row =
        Spawn("{Canvas: {}, children: [{name: Row, use: widgets/plate_choice}]}")->GetInChildren<PlateSelectionItem>();
    row->Assign(player->Plate);
    row->SetSelected(true);
    EXPECT_FALSE(row->Glow->IsEnabled());

    RunSeconds(1);
    // Assigned again now that the plate has loaded.
    row->Assign(player->Plate);
    SaveShot(Graphics::Screenshot(), "plate_choice");
    EXPECT_TRUE(row->Glow->IsEnabled());
    EXPECT_FALSE(row->LoadingObject->IsActive());
    EXPECT_FALSE(row->GetPlate({})->Reportable);
}

}  // namespace
}  // namespace vt
