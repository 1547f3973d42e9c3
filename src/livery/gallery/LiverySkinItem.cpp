#include "livery/gallery/LiverySkinItem.h"

#include <algorithm>

#include "framework/component/Singleton.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/CarSkinAsignment.h"
#include "game/profile/GamePlayer.h"
#include "livery/LiveryRenderer.h"
#include "livery/LiverySetup.h"
#include "livery/LiveryUV1.h"
#include "livery/gallery/PopupScreenshot.h"
#include "platform/core/json/Json.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "shop/SkinData.h"

namespace vt {

VT_CLASS(LiverySkinItem, MPBehaviour, Icon, OwnedGroup, InUseGroup, Editable, Plus);
VT_METHODS(LiverySkinItem, AddCommunitySkin);

namespace {

constexpr int kIconPixels = 256;

}  // namespace

void LiverySkinItem::Assign(std::shared_ptr<LiverySetup> livery) {
    MPBehaviourOf::Assign(livery);
    Icon->SetSprite(Game::cardArt->Get(livery->skin));
    if (Plus) {
        Plus->SetActive(livery->Adding && !livery->Locked);
    }
    if (Editable) {
        Editable->SetActive(!livery->Adding || livery->Locked);
    }
    Singleton<LiveryRenderer>::DoIfNotNull(
        [&](LiveryRenderer& renderer) { Icon->material = renderer.GetUILivery(livery, kIconPixels); });
    Icon->GetNode().GetOrAdd<LiveryUV1>();
    Icon->OnFieldsChanged();

    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    const bool owned = player && player->OwnLivery(livery->ID);
    const std::string idText = std::to_string(livery->ID);
    const bool inUse = player && std::ranges::any_of(player->SkinAssignments, [&](const auto& assignment) {
                           return assignment->skin == idText;
                       });
    if (OwnedGroup) {
        OwnedGroup->SetActive(owned && !inUse);
    }
    if (InUseGroup) {
        InUseGroup->SetActive(inUse);
    }
}

std::shared_ptr<SkinData> LiverySkinItem::GetSkinData() const {
    const std::shared_ptr<LiverySetup> livery = AssignedTo();
    const std::shared_ptr<SkinData> base = livery ? Game::settings().GetSkin(livery->skin) : nullptr;
    if (!base) {
        return nullptr;
    }
    auto copy = Json::Read<std::shared_ptr<SkinData>>(Json::Write(*base));
    copy->SkinName = std::to_string(livery->ID);
    return copy;
}

void LiverySkinItem::AddCommunitySkin() {
    const std::shared_ptr<SkinData> skin = GetSkinData();
    if (!skin) {
        return;
    }
    PopupSystem::HideAll();
    Singleton<PopupScreenshot>::DoIfNotNull([&](PopupScreenshot& photo) {
        photo.ReopenToLiveries = true;
        photo.Assign(skin);
        photo.popup.Show();
    });
}

}  // namespace vt
