/*
 * Drives the card details popup, the livery editor, the photo popup and a gallery section inside a
 * running lobby, and checks how a player's liveries are listed, edited, removed, downloaded and
 * put on the car. The tests change the player's profile, act through the handlers that buttons
 * would call, and then run frames or seconds before they read the result. Popups are reached
 * through singletons that exist even while hidden, so what counts as open is an enabled canvas. A
 * livery is worn by naming its ID, as decimal text, as the skin of the car.
 */
#include <gmock/gmock.h>

#include "car/Car.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSimpleMessage.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/CarSkinAsignment.h"
#include "game/profile/Card.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/preview/CarView3D.h"
#include "garage/tiles/SkinItemUI.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiveryRenderer.h"
#include "livery/LiverySetup.h"
#include "livery/NewLiverySetup.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "livery/gallery/LiveriesSection.h"
#include "livery/gallery/LiverySkinItem.h"
#include "livery/gallery/PopupScreenshot.h"
#include "lobby/NamePlate.h"
#include "lobby/toolkit/ButtonEffect.h"
#include "platform/core/json/Json.h"
#include "platform/core/reflect/Enum.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/Node.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "shop/SkinData.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

constexpr const char* kPaintable = "TRUE86_sk1";  ///< the skin that carries liveries of the next
// Stored liveries name this skin as their own, yet their tiles are found on the row of kPaintable.
constexpr const char* kBody = "TRUE86_sk2";

// Puts a paintable skin in the player's profile and enters the lobby, so that a test only has to
// store liveries, open the details and press tiles.
class SkinLiveries : public LobbyTest {
protected:
    // The skin is added before the lobby is entered, so whatever reads the profile on entry
    // already finds it there.
    SkinLiveries() {
        card = player->Cards.front();
        player->Skins.push_back(kPaintable);
        EnterLobby();
    }

    // Adds one more livery to the profile with each call; the tests tell them apart by ID. Callers
    // get the setup that AddOrSaveLivery returns, which is the one to compare against, rather than
    // the local one passed in.
    std::shared_ptr<LiverySetup> Store() const {
        auto livery = std::make_shared<LiverySetup>();
        livery->skin = kBody;
        livery->Init();
        return LiveryDataOperation::AddOrSaveLivery(player, livery, true, true);
    }

    // Shows the details for the fixture's card and gives them half a second before handing out the
    // single instance. The reference can be kept across a later ReAssign, since it is the same
    // popup.
    PopupCardDetails& Open() {
        ShowPopup<PopupCardDetails>(card);
        RunSeconds(0.5f);
        return *Singleton<PopupCardDetails>::Instance();
    }

    // Finds the row by its skin's name, asking IsAssigned first because a row may hold no skin. It
    // throws because gtest's ASSERT macros need a function returning void, and a missing row must
    // end the test. Call it again after the details are reassigned instead of keeping an old row.
    static SkinItemUI& Paintable(PopupCardDetails& details) {
        for (const Ref<SkinItemUI>& item : details.NormalSkins->Items()) {
            if (item->IsAssigned() && item->GetSkinData()->SkinName == kPaintable) {
                return *item;
            }
        }
        throw std::runtime_error("no painted skin");
    }

    // A free slot has a setup assigned too, one marked Adding, so both the plus sign and that mark
    // are required.
    static bool IsFree(const Ref<LiverySkinItem>& tile) { return tile->Plus->IsActive() && tile->AssignedTo()->Adding; }

    // True only when the instance exists and its canvas is enabled; a popup that was never created
    // counts as closed.
    template <class Popup>
    static bool IsOpen() {
        const Ref<Popup> view = Singleton<Popup>::Instance();
        return view && view->popup.canvas->IsEnabled();
    }

    // Its type is the car whose skin the tests set and read; the section test also expects it to
    // be the TRUE86.
    std::shared_ptr<Card> card;
};

}  // namespace

TEST_F(SkinLiveries, ASkinListsThePlayersLiveriesOfItThenItsFreeSlotsAndViewsTheOneTheCarWears) {
    // The tile counts below rest on this number: two stored liveries and one free slot make three.
    ASSERT_EQ(Game::settings().LiveryConfig->SkinSlots, 3);
    const std::shared_ptr<LiverySetup> first = Store();
    const std::shared_ptr<LiverySetup> worn = Store();
    player->SetSkin(card->type, std::to_string(worn->ID));

    PopupCardDetails& details = Open();
    const SkinItemUI& skin = Paintable(details);
    ASSERT_EQ(skin.Liveries.size(), 3U);
    EXPECT_EQ(skin.Liveries[0]->AssignedTo()->ID, first->ID);
    EXPECT_EQ(skin.Liveries[1]->AssignedTo()->ID, worn->ID);
    EXPECT_TRUE(IsFree(skin.Liveries[2]));
    EXPECT_TRUE(skin.Liveries[1]->InUseGroup->IsActive());
    EXPECT_TRUE(skin.Liveries[0]->OwnedGroup->IsActive());

    EXPECT_EQ(details.viewingLivery.Get(), skin.Liveries[1].Get());
    EXPECT_TRUE(skin.Liveries[1]->SelectionGroup->IsActive());
    EXPECT_FALSE(skin.Liveries[0]->SelectionGroup->IsActive());
    EXPECT_EQ(details.ViewedSkinData()->SkinName, std::to_string(worn->ID));

    // The third livery takes the last slot. The popup is already open, so it is reassigned to pick
    // up the change.
    Store();
    details.ReAssign();
    RunFrames();
    EXPECT_FALSE(std::ranges::any_of(Paintable(details).Liveries, IsFree)) << "three kept fill every slot";
}

TEST_F(SkinLiveries, OnlyALiveryWithinTheSlotsOfItsSkinOpensForEditingAsAFreshDraft) {
    std::vector<std::shared_ptr<LiverySetup>> kept;
    for (int i = 0; i < 4; ++i) {
        kept.push_back(Store());
    }
    PopupCardDetails& details = Open();
    LiverySkinItem& tile = *Paintable(details).Liveries.front();

    // The tile is given its livery by hand, so one tile can try any position in the list. Index 3
    // is the fourth livery and is refused; index 2 is the third and opens. The refusal comes
    // first, while no editor has been opened yet.
    tile.Assign(kept[3]);
    tile.OnEdit();
    RunFrames();
    EXPECT_FALSE(IsOpen<PopupLiveryEditor>()) << "the fourth of three slots";

    tile.Assign(kept[2]);
    tile.OnEdit();
    RunFrames();
    ASSERT_TRUE(IsOpen<PopupLiveryEditor>());
    const std::shared_ptr<LiverySetup> edited = Singleton<PopupLiveryEditor>::Instance()->AssignedTo();
    EXPECT_EQ(edited->ID, kept[2]->ID);
    EXPECT_NE(edited, kept[2]) << "the editor paints a copy, and the stored one stays until it is saved";
}

TEST_F(SkinLiveries, RemovingTheWornLiveryTakesItOffTheCarOnceConfirmed) {
    const std::shared_ptr<LiverySetup> worn = Store();
    player->SetSkin(card->type, std::to_string(worn->ID));
    PopupCardDetails& details = Open();

    // This only raises the question; the livery goes once the message's button is clicked below.
    Paintable(details).Liveries.front()->OnRemove();
    RunFrames();
    PopupSimpleMessage& message = *Singleton<PopupSimpleMessage>::Instance();
    message.OnClick();
    RunFrames(3);

    EXPECT_TRUE(player->NewLiveries.empty());
    const std::shared_ptr<CarSkinAsignment> assigned = player->GetSkinAssignment(card->type);
    // Having no assignment and having one with an empty skin both mean that the car wears nothing.
    EXPECT_TRUE(!assigned || assigned->skin.empty());
    EXPECT_TRUE(IsFree(Paintable(details).Liveries.front()));
}

TEST_F(SkinLiveries, ACarsSectionIsNamedForTheCarOfItsFirstLiveryAndLeadsToThatCar) {
    const std::shared_ptr<LiverySetup> first = Store();
    const std::shared_ptr<LiverySetup> second = Store();
    const Ref<LiveriesSection> section =
        Spawn("{Canvas: {}, children: [{name: Section, use: screens/livery/liveries_section}]}")
            ->Find("Section")
            ->Get<LiveriesSection>();
    section->Assign({first, second});
    RunFrames();

    ASSERT_EQ(section->items.size(), 2U);
    EXPECT_EQ(section->items[1]->AssignedTo(), second);
    EXPECT_EQ(section->SectionName->GetText(), Game::localization->Get("Car_TRUE86"));

    section->OnGoTo();
    RunFrames();
    EXPECT_EQ(Singleton<PopupCardDetails>::Instance()->AssignedTo()->type, card->type);
}

TEST_F(SkinLiveries, ACommunityLiveryIsDownloadedOntoTheCarOnlyIntoAFreeSlot) {
    // Put in the community list only, not in the profile, so it takes none of the player's three
    // slots.
    auto shared = std::make_shared<LiverySetup>();
    shared->skin = kBody;
    shared->Init();
    shared->AuthorName = "Mika";
    Game::lowImportantData->CommunityLiveries = {shared};
    // Copied before it is renamed, because the settings hand out a shared entry that other code
    // reads as well.
    auto skin = std::make_shared<SkinData>(*Game::settings().GetSkin(kBody));
    skin->SkinName = std::to_string(shared->ID);
    for (int i = 0; i < 3; ++i) {
        Store();
    }
    PopupScreenshot& photo = *Singleton<PopupScreenshot>::Instance();
    const auto open = [&] {
        photo.Assign(skin);
        photo.popup.Show();
        RunFrames(3);
    };

    open();
    EXPECT_TRUE(photo.DownloadLivery->IsActive()) << "another player's livery";
    // Comparing the whole list as text also catches a kept livery that was overwritten, which a
    // count of three would miss.
    const std::string before = Json::Write(player->NewLiveries);
    photo.Download();
    RunFrames();
    EXPECT_EQ(Json::Write(player->NewLiveries), before) << "every slot is taken, and nothing changes";

    // Past the limit on how often the profile may be sent.
    RunSeconds(4);
    // Leaves two of three slots taken, so a successful download brings the count back to three
    // with the new livery last.
    LiveryDataOperation::RemoveLivery(player, LiveryDataOperation::LiveriesCache.front());
    open();
    photo.Download();
    RunFrames(3);
    ASSERT_EQ(player->NewLiveries.size(), 3U);
    const uint32_t kept = player->NewLiveries.back()->ID;
    EXPECT_NE(kept, shared->ID) << "the download is a copy of its own";
    EXPECT_EQ(player->GetSkinAssignment(card->type)->skin, std::to_string(kept));
    EXPECT_FALSE(photo.popup.canvas->IsEnabled());
}

TEST_F(SkinLiveries, APhotoLeftByTheBackKeyLeavesNoWayBackForTheNextOpener) {
    PopupScreenshot& photo = *Singleton<PopupScreenshot>::Instance();
    const std::shared_ptr<SkinData> skin = Game::settings().GetSkin(kPaintable);
    // Names the card whose details closing the photo leads back to. Leaving with Escape has to
    // clear it, or the second showing, which sets none, would open those details on OnClose.
    photo.ReopenTo = card;
    photo.Assign(skin);
    photo.popup.Show();
    RunFrames(3);
    hand.Strike(Key::Escape);
    RunFrames();

    // A reward's preview names no place to go back to.
    ShowPopup<PopupScreenshot>(skin);
    RunFrames(3);
    photo.OnClose();
    RunFrames();
    EXPECT_FALSE(Singleton<PopupCardDetails>::Instance()->popup.canvas->IsEnabled());
}

// Each showing of the details puts the livery in view on the car at once, even when the car stays, so that the car
// never wears a texture that the renderer has let go of in the meantime.
TEST_F(SkinLiveries, TheCarWearsTheLiveryInViewAfterTheDetailsAreShownAgain) {
    const std::shared_ptr<LiverySetup> worn = Store();
    const std::shared_ptr<LiverySetup> other = Store();
    player->SetSkin(card->type, std::to_string(worn->ID));
    PopupCardDetails& details = Open();
    // Views the second livery while the profile still assigns the first, so the check below tells
    // the livery in view from the worn one.
    Paintable(details).Liveries[1]->OnDetails();
    RunSeconds(1);
    ASSERT_EQ(Paintable(details).Liveries[1]->AssignedTo()->ID, other->ID);

    details.ReAssign();
    RunSeconds(1);
    const Ref<CarView3D> preview = Singleton<CarView3D>::Instance();
    ASSERT_TRUE(preview->car);
    const Ref<RenderTexture> painted = Singleton<LiveryRenderer>::Instance()->GetEditorLivery(
        LiverySetup::Get(std::to_string(other->ID), false), false);
    int paintedMaterials = 0;
    for (const Ref<MeshRenderer>& renderer : preview->car->GetNode().GetAllInChildren<MeshRenderer>(Search::All)) {
        for (size_t slot = 0; slot < renderer->materials.size(); ++slot) {
            const Ref<Material> material = renderer->MaterialAt(slot);
            if (material->textures.contains("_LiveryTex")) {
                EXPECT_EQ(material->textures.at("_LiveryTex"), Ref<Texture>(painted)) << renderer->GetNode().Path();
                ++paintedMaterials;
            }
        }
    }
    // Without this, a car with no livery material at all would pass the loop unchecked.
    EXPECT_GT(paintedMaterials, 0);
}

// The photo draws the car on a floor and in a light of its own; the car's details keep the studio of its rank.
TEST_F(SkinLiveries, AfterThePhotoTheDetailsShowTheCarInTheStudioOfItsRankAgain) {
    player->SetSkin(card->type, kPaintable);
    Open();
    const Ref<CarView3D> preview = Singleton<CarView3D>::Instance();
    // Captures the floor's materials, which probes are lit and whether the livery probe is on, so
    // that the states before and after compare in one step.
    const auto studio = [&] {
        std::vector<bool> lit;
        for (const Ref<Node>& probe : preview->Probes) {
            lit.push_back(probe->IsActive());
        }
        return std::tuple{preview->GroundFront->materials, lit, preview->LiveryProbe->IsActive()};
    };
    const auto before = studio();
    ASSERT_FALSE(std::get<2>(before));

    PopupScreenshot& photo = *Singleton<PopupScreenshot>::Instance();
    photo.ReopenTo = card;
    photo.Assign(Game::settings().GetSkin(kPaintable));
    photo.popup.Show();
    RunSeconds(1);
    // Shows that the photo really changed the studio; otherwise the equality at the end would
    // prove nothing.
    ASSERT_TRUE(std::get<2>(studio())) << "the photo has a light of its own";
    photo.OnClose();
    RunSeconds(1);
    ASSERT_TRUE(IsOpen<PopupCardDetails>());
    EXPECT_EQ(studio(), before);
}

TEST_F(SkinLiveries, ASkinThatComesWithAPlateShowsItOnItsRowAndWhileItIsViewed) {
    ShowPopup<PopupCardDetails>(player->GetOwnedOrNewCard(MetaGame::ECard::MAMBA));
    RunSeconds(0.5f);
    PopupCardDetails& details = *Singleton<PopupCardDetails>::Instance();
    details.DetailSkin();
    RunSeconds(2);

    // Every row is checked both ways: a plate shows exactly when the skin bundles one, and a row
    // without a skin shows none. The last plated row is kept for the selection below.
    SkinItemUI* plated = nullptr;
    for (const Ref<SkinItemUI>& item : details.NormalSkins->Items()) {
        const bool hasPlate = item->IsAssigned() && !item->GetSkinData()->BundledPlate.empty();
        EXPECT_EQ(item->PlateParent->IsActive(), hasPlate) << item->GetSkinData()->SkinName;
        if (hasPlate) {
            plated = item.Get();
        }
    }
    ASSERT_NE(plated, nullptr);
    EXPECT_TRUE(plated->GetPlate({})) << "the plate loads although its page was away when the row was drawn";

    plated->OnSelect();
    RunSeconds(1);
    EXPECT_TRUE(details.PlateGroup->IsActive());
    EXPECT_TRUE(details.GetPlate({}));
}

TEST_F(SkinLiveries, ACommunityLiveryTakenOverIsKeptThroughAReload) {
    auto shared = std::make_shared<LiverySetup>();
    shared->skin = kBody;
    shared->Init();
    shared->Community = true;
    Game::lowImportantData->CommunityLiveries = {shared};
    const std::string id = std::to_string(shared->ID);

    PopupCardDetails& details = Open();
    details.DetailSkin();
    RunSeconds(1);
    details.SetViewingItem(details.NormalSkins->Items().front(), {});
    // Set after SetViewingItem, so that the community livery's ID is the skin in view when OnBuy
    // runs.
    details.viewingSkin = id;
    details.OnBuy();
    RunFrames();

    // Loads the liveries again, so a livery that had reached only the loaded list would not pass.
    LiveryDataOperation::LoadAllLivery(player, true);
    ASSERT_EQ(player->NewLiveries.size(), 1U) << "kept in the profile, not only in the loaded list";
    // Taking over keeps the shared ID, unlike a download from the photo, which gets a new one.
    EXPECT_EQ(player->NewLiveries.front()->ID, shared->ID);
    EXPECT_TRUE(player->OwnLivery(shared->ID));
    EXPECT_EQ(player->GetSkinAssignment(card->type)->skin, id);
}

TEST_F(SkinLiveries, AComingSoonSkinCannotBePressedAndShowsTheCarsOwnArtDimmed) {
    SkinItemUI& row = Paintable(Open());
    const Color normal = row.Icon->GetColor();
    // If the two colors were equal, the dimming check below could not fail.
    ASSERT_NE(row.CommingSoonColor, normal);

    // Only the car is filled in, and the row presents such a skin as coming soon.
    auto comingSoon = std::make_shared<SkinData>();
    comingSoon->ForCar = card->type;
    row.Assign(comingSoon);
    EXPECT_FALSE(row.Button->IsInteractable());
    EXPECT_EQ(row.SkinName->GetText(), Game::localization->Get(Localization::EKey::COMMINGSOON));
    EXPECT_FALSE(row.ButtonEffect->IsEnabled());
    EXPECT_EQ(row.Icon->GetColor(), row.CommingSoonColor);
    EXPECT_EQ(row.Icon->GetSprite(), Game::cardArt->Get(std::string(EnumName(card->type))));

    // The row is used again for a skin on sale.
    row.Assign(Game::settings().GetSkin(kPaintable));
    // Assigning a skin on sale must undo each change made for the coming soon one: the button, its
    // effect, the icon's color and its material.
    EXPECT_TRUE(row.Button->IsInteractable());
    EXPECT_TRUE(row.ButtonEffect->IsEnabled());
    EXPECT_EQ(row.Icon->GetColor(), row.NormalColor);
    EXPECT_EQ(row.Icon->material.Get(), row.IconMaterial.Get());
}

}  // namespace vt
