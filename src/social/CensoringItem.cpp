/*
 * Fills one row of the staff's report list and carries out the decision on it. Selecting a row
 * first clears the selection of the popup's other rows. A decision dims the row at once and hides
 * it when the server's answer arrives.
 */
#include "social/CensoringItem.h"

#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "livery/LiveryRenderer.h"
#include "online/AWSServer.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "social/CensoringRecord.h"
#include "social/PopupCensoring.h"

namespace vt {
namespace {

constexpr float kPendingAlpha = 0.5f;

}  // namespace

VT_CLASS(CensoringItem, MPBehaviour, Icon, NameText, Selection, CntText, Cg);
VT_METHODS(CensoringItem, OnClick, Censor, Ignore);

void CensoringItem::Assign(std::shared_ptr<CensoringRecord> record) {
    MPBehaviourOf::Assign(record);
    SetText(NameText, record->user_name);
    SetText(CntText, std::to_string(record->cnt) + "x");

    // The setup is null when the record could not be read, so it is tested before its livery;
    // without both, the icon is hidden.
    const bool hasLivery = record->puad && record->puad->livery;
    Icon->GetNode().SetActive(hasLivery);
    if (hasLivery) {
        Icon->SetSprite(Game::cardArt->Get(record->puad->skin));
        Singleton<LiveryRenderer>::DoIfNotNull(
            [&](LiveryRenderer& renderer) { Icon->material = renderer.GetUILivery(record->puad->livery, kIconSize); });
    }
    // Undoes the dimming that Decide leaves behind, in case the row is given another record.
    Cg->alpha = 1;
}

void CensoringItem::OnClick() {
    Singleton<PopupCensoring>::DoIfNotNull([](PopupCensoring& popup) {
        for (const Ref<CensoringItem>& item : popup.items) {
            item->Selection->SetActive(false);
        }
    });
    Selection->SetActive(true);
}

void CensoringItem::Decide(bool ban) {
    Cg->alpha = kPendingAlpha;
    // The answer may come after the row is gone, so the callback holds a Ref and checks it before
    // touching the node.
    const Ref<CensoringItem> self = *this;
    StartRoutine(AWSServer::ResolveReport(AssignedTo()->userid, ban, [self] {
        if (CensoringItem* item = self.Get()) {
            item->GetNode().SetActive(false);
        }
    }));
}

}  // namespace vt
