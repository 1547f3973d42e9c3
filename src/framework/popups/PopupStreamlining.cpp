/*
 * Tells the player what is missing of a price and, on a click, spends the held part and the cover
 * for the rest before running the action. The cover is tested first and paid last.
 */
#include "framework/popups/PopupStreamlining.h"

#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Text.h"
#include "shop/exchange/PopupCurrencyConversion.h"

namespace vt {

VT_CLASS(PopupStreamlining, MPBehaviour, singleton, popup, TitleText, Text, Cost);
VT_METHODS(PopupStreamlining, OnClick);

namespace {

void RefuseCover(const UniAmount& cover) {
    // Only a shortage of hard currency opens a popup of its own; for other currencies a toast is
    // enough.
    if (cover.type == UniAmount::Type::CURRENCY && cover.id == UniIDs::HardCurrency) {
        PopupNotEnoughHC::Open();
        return;
    }
    cover.NotEnoughToast();
}

}  // namespace

void PopupStreamlining::Assign(Streamlining request) {
    MPBehaviourOf::Assign(request);

    using EKey = Localization::EKey;
    const Localization& texts = *Game::localization;
    SetText(TitleText, Format(texts.Get(EKey::NOTENOUGHCURRENCY), request.Missing.ToTypeString()));
    SetText(Text,
            Format(texts.Get(EKey::STREAMLINEDESC), request.Missing.ToString(), request.CoverCost.ToTypeString()));
    Cost->Assign(request.CoverCost);
}

void PopupStreamlining::OnClick() {
    // A copy is needed, because hiding can clear the assignment while the request is still in use
    // below.
    const Streamlining request = AssignedTo();
    PopupSystem::HideAll();

    // This only asks whether the cover can be paid. Asking after the held part was spent could
    // cost the player that part for nothing.
    if (!request.CoverCost.Spend(false)) {
        RefuseCover(request.CoverCost);
        return;
    }
    if (request.Cost && !request.Cost->Spend()) {
        request.Cost->NotEnoughToast();
        return;
    }

    request.CoverCost.Spend();
    if (request.Action) {
        request.Action();
    }
}

}  // namespace vt
