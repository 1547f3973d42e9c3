/*
 * Draws the car details popup into an offscreen window and saves a picture of each state, once in
 * English and once in Chinese. The fixture sets the language and the car's progress before the
 * lobby is entered; a test then opens a card, turns the pager and shoots. Nothing here compares
 * the pictures, so a change in looks does not fail a test.
 */
#include <fmt/format.h>

#include "framework/localization/Lang.h"
#include "game/profile/Card.h"
#include "garage/BlueprintData.h"
#include "garage/details/PopupCardDetails.h"
#include "platform/device/Device.h"
#include "platform/render/Graphics.h"
#include "platform/render/Window.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

/// The lobby with its car details open, drawn. The pictures go to the build's shots/ folder to be looked at.
class CarDetailsLook : public LobbyTest, public testing::WithParamInterface<Lang> {
protected:
    CarDetailsLook() {
        player->Language = GetParam();
        Game::RefreshLanguage();
        player->SoftCurrency = 700;
        card = player->Cards.front();
        card->level = 3;
        card->upgrade = 1;
        BlueprintData::AddAmount(card->type, 1);
        SetLeague(3);
        EnterLobby();
    }

    void Open(std::shared_ptr<Card> shown) {
        ShowPopup<PopupCardDetails>(std::move(shown));
        RunSeconds(1);
    }

    // Waits a second first, so a page just turned to or redrawn has time to settle. On the upgrade
    // page in Chinese the name becomes details_upgrade_cn.
    void Shoot(std::string_view page) {
        RunSeconds(1);
        SaveShot(Graphics::Screenshot(), fmt::format("details_{}_{}", page, GetParam() == Lang::Chinese ? "cn" : "en"));
    }

    // As a member it is built before the constructor's body runs, so the window exists by the time
    // EnterLobby is called.
    Window window{{.kind = Window::Kind::Offscreen}};
    std::shared_ptr<Card> card;
};

TEST_P(CarDetailsLook, EveryPage) {
    Open(card);
    PopupCardDetails& details = *Singleton<PopupCardDetails>::Instance();
    Shoot("stats");
    for (const auto& [page, name] : {std::pair{1, "upgrade"}, {2, "parts"}, {3, "rank"}, {4, "skin"}, {5, "style"}}) {
        details.Swiping->ScrollTo(details.Swiping->pages.at(page), 0, true);
        Shoot(name);
    }
}

TEST_P(CarDetailsLook, ACarNotOwnedAndALevelUp) {
    Open(player->GetOwnedOrNewCard(MetaGame::ECard::TAXI));
    Shoot("not_owned");

    Open(card);
    Singleton<PopupCardDetails>::Instance()->OnLevelUp();
    // Shoot would wait a full second, so this picture is saved directly, 0.2 seconds after the
    // level-up.
    RunSeconds(0.2f);
    SaveShot(Graphics::Screenshot(), fmt::format("details_level_up_{}", GetParam() == Lang::Chinese ? "cn" : "en"));

    card->rank = MetaGame::Rank::Tier6;
    PopupCardDetails& details = *Singleton<PopupCardDetails>::Instance();
    details.ReAssign();
    details.Swiping->ScrollTo(details.Swiping->pages.at(3), 0, true);
    Shoot("rank_top");

    Device::Current().isDebugBuild = true;
    details.ReAssign();
    Shoot("debug");
}

INSTANTIATE_TEST_SUITE_P(Languages, CarDetailsLook, testing::Values(Lang::English, Lang::Chinese));

}  // namespace
}  // namespace vt
