/*
 * Lets the player pick a main part and a second one to use up, then turns them into up to two
 * enhanced versions to choose from. Assign() is the redraw: a tap handled by Act() changes
 * Enhancing and ends there, unless a toast or Warn() stops it first. OnEnhance() checks, draws,
 * pays and moves the results to EnhancedParts, in that order, before it opens PopupEnhanceChoice.
 */
#include "garage/parts/fusing/PopupEnhance.h"

#include <algorithm>

#include "framework/activitylog/CJLHHelper.h"
#include "framework/component/MPBehaviour.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartsConfig.h"
#include "garage/parts/fusing/PopupEnhanceChoice.h"
#include "garage/parts/fusing/PopupFuse.h"
#include "garage/parts/views/PartDetailUI.h"
#include "garage/parts/views/PartSlotItem.h"
#include "garage/parts/views/PartWidget.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"

namespace vt {

using EKey = Localization::EKey;

VT_CLASS(PopupEnhance, PartWorkshop, singleton, popup, ResultGroup, ResultItem, EnhanceDescription);
VT_METHODS(PopupEnhance, OnActionButton, OnEnhance, OnAdd, OnGotoFuse, OnClose, ScrollChanged);

void PopupEnhance::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    // Taking out the main part empties the second slot too. This comes before DrawSlots(), which
    // then returns both parts to the list.
    if (!Enhancing[0]) {
        Enhancing[1] = nullptr;
    }

    std::vector<std::shared_ptr<PartInstance>> list = DrawSlots();
    std::ranges::stable_sort(list, PartInstance::SorterFuse);
    // Built once and kept until it is reset, so the grouping does not shift with each part that
    // goes into a slot.
    if (!enhancable) {
        enhancable.emplace();
        std::ranges::copy_if(list, std::back_inserter(*enhancable), &PartInstance::IsEnhancable);
    }
    // The partition is stable, so each group keeps the rarest-first order.
    std::ranges::stable_partition(list, [&](const auto& part) { return Holds(*enhancable, part); });
    if (focusedResult) {
        const auto kept = std::ranges::find(list, focusedResult->ID, &PartInstance::ID);
        if (kept != list.end()) {
            focusedResult = *kept;
            // Moves this one part to the front and shifts those before it: a, b, c with c kept
            // becomes c, a, b.
            std::rotate(list.begin(), kept, kept + 1);
        }
    }

    const std::shared_ptr<PartInstance> main = Enhancing[0];
    ShowAction(main.get(), EKey::PENHANCE);
    SetActiveIfNeeded(Plus, main != nullptr);
    for (size_t i = 1; i < PartSlots.size(); ++i) {
        SetActiveIfNeeded(PartSlots[i], main != nullptr);
    }
    SetActiveIfNeeded(ResultGroup, main != nullptr);
    SetActiveIfNeeded(EnhanceDescription, main == nullptr);
    SetActiveIfNeeded(PartSlotGroup, true);
    if (main) {
        ResultItem->Assign(main);
    }

    const MetaGame::Rank minimum = Game::settings().PartsConfig->EnhanceMinRank;
    DrawList(
        std::move(list),
        [minimum](const PartInstance& part) { return !part.IsSRank() || part.GetDefinition()->Rarity < minimum; },
        [&](const PartInstance& part) {
            const bool listed =
                std::ranges::any_of(*enhancable, [&](const auto& other) { return other.get() == &part; });
            // The kept list can be out of date, so the part is tested again. Once a main part is
            // set, just parts of its type get the badge.
            return listed && part.IsEnhancable() && (!main || part.GetDefinitionType() == main->GetDefinitionType());
        });

    // Warn() hides the popups too, so its question also resets this state; the slots then come
    // back from the copy that Warn() made.
    popup.HideDelegate = [this] {
        Clear();
        enhancable.reset();
        focusedResult = nullptr;
    };
    confirmedToAdd = nullptr;
}

void PopupEnhance::OfferActions(const std::shared_ptr<PartInstance>& part) {
    const Ref<PopupEnhance> self(this);
    // With full slots, a part that is not in one gets no action from here.
    if (IsSlotted(part)) {
        PartWidget->SetActionButton(Game::localization->Get(EKey::PREMOVE), [self] { self->OnActionButton(); });
    } else if (!FullSlots) {
        PartWidget->SetActionButton(Game::localization->Get(EKey::PADD), [self] { self->OnActionButton(); });
    }
}

void PopupEnhance::Act(const std::shared_ptr<PartInstance>& part) {
    // A tap on a slotted part takes it out, ahead of all the checks below.
    const auto slot = std::ranges::find(Enhancing, part);
    if (slot != Enhancing.end()) {
        *slot = nullptr;
        Assign(AssignedTo());
        return;
    }

    const auto toast = [](EKey key) { ToastSystem::Show(Game::localization->Get(key)); };
    const bool hasMain = Enhancing[0] != nullptr;
    // A fully enhanced part cannot be the main one, but this check lets it through as the part to
    // use up.
    if (part->IsMaxEnahanced() && !hasMain) {
        toast(EKey::MAXEDOUT);
        return;
    }
    if (!part->IsSRank()) {
        toast(EKey::PONLYENHANCESRANK);
        return;
    }
    if (part->IsMaxedOut()) {
        toast(EKey::MAXEDOUT);
        return;
    }
    // A confirmed part passes both warnings, so one that is installed and also enhanced is asked
    // about just once.
    if (hasMain && part != confirmedToAdd && (part->IsInstalled() || part->IsInSet())) {
        Warn(EKey::ENHANCETITLE, EKey::ENHANCEINSTALLEDWARNING, part);
        return;
    }
    if (hasMain && part != confirmedToAdd && !part->EMods.empty()) {
        Warn(EKey::ENHANCETITLE, EKey::ENHANCEDPARTWARNING, part);
        return;
    }
    if (!AddToEmptySlot(part)) {
        toast(EKey::PFUSESLOTSFULL);
    }
    Assign(AssignedTo());
}

void PopupEnhance::OnEnhance() {
    if (!Enhancing[0] || !Enhancing[1]) {
        return;
    }
    const PartInstance& main = *Enhancing[0];
    if (!main.IsEnhancable()) {
        ToastSystem::Show(EKey::MAXEDOUT);
        return;
    }

    const PartsConfig& config = *Game::settings().PartsConfig;
    const UniAmount& price = config.GetFuseEnhanceCost(main);
    // This only tests whether the player can pay; the charge follows once the draw has given a
    // result.
    if (!price.Spend(/*apply=*/false)) {
        price.NotEnoughToast();
        return;
    }

    // A draw that finds no enhancement to give costs nothing.
    const PartsConfig::EnhanceResults results = config.Enhance(Enhancing);
    const auto made = std::ranges::find_if(results, [](const auto& result) { return result != nullptr; });
    if (made == results.end()) {
        ToastSystem::Show(EKey::MAXEDOUT);
        return;
    }
    price.Spend();

    GamePlayer& player = *AssignedTo();
    // Enhancing still owns the parts after they leave the inventory, so main stays valid until the
    // slots are emptied below.
    for (const std::shared_ptr<PartInstance>& part : Enhancing) {
        std::erase(player.NParts, part);
    }
    bool isMaxed = false;
    for (const std::shared_ptr<PartInstance>& result : results) {
        if (result) {
            // Replaces the new id from the draw with the main part's, so cards and sets that list
            // it keep their reference. With two results, both carry the same ID.
            result->ID = main.ID;
            isMaxed |= result->IsMaxEnahanced();
            player.EnhancedParts.push_back(result);
        }
    }
    if (isMaxed) {
        CJLHHelper::Log_Enhance44(player);
    } else {
        CJLHHelper::Log_EnhanceOthers(player);
    }

    NotifyChange(AssignedTo());
    // The result waits in EnhancedParts, outside the list, so the focus is kept for a later redraw
    // that finds its ID in the inventory.
    focusedResult = *made;
    std::ranges::fill(Enhancing, nullptr);
    enhancable.reset();
    Assign(AssignedTo());
    PopupEnhanceChoice::Show();
}

void PopupEnhance::OnGotoFuse() {
    popup.popupSystem->HideAllPopups();
    // The hide delegate lets go of the bound profile, so it is taken from Game and not from
    // AssignedTo().
    ShowPopup<PopupFuse>(Game::gamePlayer);
}

}  // namespace vt
