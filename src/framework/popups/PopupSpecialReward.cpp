/*
 * Draws a reward either as a name plate with a message or as an ordinary amount, and grants it if
 * it is a plate. Assign draws and grants, while ReAssign repeats only the drawing, so a refresh
 * cannot pay twice. A duplicate plate goes through BindConversion, which adds the currency to the
 * player and shows the count.
 */
#include "framework/popups/PopupSpecialReward.h"

#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/NamePlate.h"
#include "platform/core/Lists.h"
#include "platform/scene/Method.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(PopupSpecialReward, MPBehaviour, singleton, popup, Reward, Message, ConversionObject, ConvesionResult,
         ConversionResultHC, ConversionResultSC, PlateParent);
VT_METHODS(PopupSpecialReward, OnOk);

void PopupSpecialReward::Assign(UniAmount amount) {
    MPBehaviourOf::Assign(amount);

    Draw(amount);
    // The popup is reused, so an earlier conversion is hidden first. GrantPlate shows it again for
    // a duplicate.
    SetActiveIfNeeded(ConversionObject, false);
    if (amount.type == UniAmount::Type::PLATE) {
        GrantPlate(amount.id);
    }
}

void PopupSpecialReward::ReAssign() {
    if (IsAssigned()) {
        Draw(AssignedTo());
    }
}

void PopupSpecialReward::Draw(const UniAmount& amount) {
    const bool isPlate = amount.type == UniAmount::Type::PLATE;
    SetActiveIfNeeded(Message, isPlate);
    SetActiveIfNeeded(PlateParent, isPlate);
    SetActiveIfNeeded(Reward, !isPlate);

    if (isPlate) {
        SetText(Message, Game::localization->Get(Localization::EKey::REWARDPLATE));
        NamePlate::SpawnInto(this, *this, PlateParent->GetNode(), {.plateName = amount.id, .onlyWhenVisible = true});
    } else {
        Reward->Assign(amount);
    }
}

void PopupSpecialReward::GrantPlate(const std::string& plate) {
    GamePlayer& player = *Game::gamePlayer;
    // Plates still waiting in ToUnlockPlates count as held too, so they are converted and not
    // added a second time.
    if (Holds(player.UnlockedPlates, plate) || Holds(player.ToUnlockPlates, plate)) {
        BindConversion(Game::settings().PlateConversionGems, true);
        return;
    }

    player.AddPlateToUnlock(plate);
    player.AddActionCounter(1);
    NotifyChange(Game::gamePlayer);
}

void PopupSpecialReward::BindConversion(int32_t count, bool gems) {
    SetActiveIfNeeded(ConversionObject, count > 0);
    // Returning here also keeps a negative count from taking currency away: -5 would otherwise be
    // added to the balance below.
    if (count <= 0) {
        return;
    }

    SetText(ConvesionResult, std::to_string(count));
    SetActiveIfNeeded(ConversionResultHC, gems);
    SetActiveIfNeeded(ConversionResultSC, !gems);

    GamePlayer& player = *Game::gamePlayer;
    if (gems) {
        player.SetHardCurrency(player.HardCurrencyGetter() + count);
    } else {
        player.SetSoftCurrency(player.SoftCurrencyGetter() + count);
    }
    NotifyChange(Game::gamePlayer);
}

void PopupSpecialReward::OnOk() {
    PopupSystem::HideAll();
}

}  // namespace vt
