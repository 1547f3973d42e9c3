#include "livery/editor/LiveryItemUI.h"

#include <algorithm>
#include <string>

#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "livery/LiveryCollection.h"
#include "livery/LiveryInstance.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"

namespace vt {

VT_CLASS(LiveryItemUI, MPBehaviour, Icon, Lock, SelectionFrame);
VT_METHODS(LiveryItemUI, OnClick);

bool LiveryItemUI::IsLockedFor(const LiveryType& type) {
    if (!type.Locked) {
        return false;
    }
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    return !player ||
           std::ranges::find(player->UnlockedStickers, std::to_string(type.ID)) == player->UnlockedStickers.end();
}

void LiveryItemUI::Assign(std::shared_ptr<LiveryType> type) {
    MPBehaviourOf::Assign(type);
    Icon->SetSprite(type->sprite);
    Lock->SetActive(IsLockedFor(*type));
    bool selected = false;
    Singleton<PopupLiveryEditor>::DoIfNotNull([&](PopupLiveryEditor& editor) {
        const auto active = editor.Editing().Active();
        selected = active && active->ID == type->ID;
    });
    SelectionFrame->SetActive(selected);
}

void LiveryItemUI::OnClick() {
    const std::shared_ptr<LiveryType> type = AssignedTo();
    if (IsLockedFor(*type)) {
        ToastSystem::Show(Game::localization->Get(Localization::EKey::LOCKED));
        return;
    }
    Singleton<PopupLiveryEditor>::DoIfNotNull([&](PopupLiveryEditor& editor) { editor.PickSticker(*type); });
}

}  // namespace vt
