/*
 * Runs the fuse screen, where chosen parts fill the slots of Fusing and are used up for one new
 * part. Act and OnActionButtonAndFill change the slots and then call Assign, which redraws the
 * slots, the list and the preview from that state. Slot 0 leads: it decides what may join, and
 * emptying it empties the rest. OnFuse needs full slots and a preview, so Assign has to run
 * between filling the slots and fusing.
 */
#include "garage/parts/fusing/PopupFuse.h"

#include <algorithm>

#include "car/stats/MetaModifier.h"
#include "framework/activitylog/CJLHHelper.h"
#include "framework/component/MPBehaviour.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/fusing/PopupEnhance.h"
#include "garage/parts/fusing/PopupEnhanceChoice.h"
#include "garage/parts/views/PartItem.h"
#include "garage/parts/views/PartModifierUI.h"
#include "garage/parts/views/PartSlotItem.h"
#include "garage/parts/views/PartWidget.h"
#include "garage/reveal/PopupRevealCard.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "progress/TaskSettings.h"

namespace vt {

using EKey = Localization::EKey;

VT_CLASS(PopupFuse, PartWorkshop, singleton, popup, ResultItem, FuseDescription, PMIItems);
VT_METHODS(PopupFuse, OnActionButton, OnActionButtonAndFill, OnFuse, ShowAndFuse, OnAdd, OnGotoEnhance, OnClose,
           ScrollChanged);

namespace {

const PartsConfig& Config() {
    return *Game::settings().PartsConfig;
}

}  // namespace

void PopupFuse::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    // The other parts were matched against the first one, so they and the preview mean nothing
    // once it is taken out.
    if (!Fusing[0]) {
        std::ranges::fill(Fusing, nullptr);
        FusedResult = nullptr;
    }

    std::vector<std::shared_ptr<PartInstance>> list = DrawSlots();
    std::ranges::stable_sort(list, PartInstance::SorterFuse);
    // The order is worked out once and kept until the popup hides or a fusion is done, so parts
    // don't change places in the list while slots are filled and emptied.
    if (!fusable) {
        fusable.emplace();
        atTheEnd.clear();
        for (const std::shared_ptr<PartInstance>& part : list) {
            if (part->IsSRank()) {
                atTheEnd.push_back(part);
            } else if (part->IsFusable()) {
                fusable->push_back(part);
            }
        }
    }

    // The kept order may name parts that DrawSlots no longer returns, so both kept lists are
    // filtered by the current one. Fusable parts come first, then parts that are in neither kept
    // list, then those of S rank in reverse of their sorted order.
    const auto listed = [&](const std::shared_ptr<PartInstance>& part) { return Holds(list, part); };
    std::vector<std::shared_ptr<PartInstance>> ordered;
    std::ranges::copy_if(*fusable, std::back_inserter(ordered), listed);
    std::ranges::copy_if(list, std::back_inserter(ordered),
                         [&](const auto& part) { return !Holds(*fusable, part) && !Holds(atTheEnd, part); });
    std::ranges::copy_if(atTheEnd | std::views::reverse, std::back_inserter(ordered), listed);

    ShowAction(Fusing[0].get(), EKey::PFUSE);
    DrawPreview();

    const std::shared_ptr<PartInstance> first = Fusing[0];
    // The first test picks out the parts that Act would refuse: those of S rank and, once slot 0
    // is filled, those that can't fuse with it. The second picks fusable parts, narrowed to the
    // type of the first part when there is one.
    DrawList(
        std::move(ordered),
        [&](const PartInstance& part) { return part.IsSRank() || (first && !part.CanFuse(*first)); },
        [&](const PartInstance& part) {
            const bool inFusable =
                std::ranges::any_of(*fusable, [&](const auto& other) { return other.get() == &part; });
            return inFusable && (!first || part.GetDefinitionType() == first->GetDefinitionType());
        });

    // Dropping the kept order here makes the next showing sort the parts anew.
    popup.HideDelegate = [this] {
        Clear();
        FusedResult = nullptr;
        fusable.reset();
    };
    // An enhancement whose results were not chosen from yet brings its choice back whenever this
    // popup is shown.
    popup.ShowDelegate = [] {
        if (!Game::gamePlayer->EnhancedParts.empty()) {
            PopupEnhanceChoice::Show();
        }
    };
    // A confirmation counts for one addition; after any redraw the same part has to be confirmed
    // again.
    confirmedToAdd = nullptr;
}

void PopupFuse::DrawPreview() {
    const std::shared_ptr<PartInstance>& first = Fusing[0];
    // The preview needs just slot 0, so it appears while other slots are still empty. It is made
    // once and kept across redraws, because each preview takes a part id.
    if (first && !FusedResult) {
        FusedResult = Config().Fuse(Fusing);
    }

    const bool showsResult = first && FusedResult;
    SetActiveIfNeeded(Plus, showsResult);
    for (size_t i = 1; i < PartSlots.size(); ++i) {
        SetActiveIfNeeded(PartSlots[i], showsResult);
    }
    SetActiveIfNeeded(ResultItem, showsResult);
    SetActiveIfNeeded(FuseDescription, !showsResult);
    SetActiveIfNeeded(PartSlotGroup, true);

    std::vector<MultiAssignment<Ref<MetaModifier>, Ref<MetaModifier>>> pairs;
    if (showsResult) {
        ResultItem->Assign(FusedResult);
        const auto& before = first->GetDefinition()->Modifiers;
        for (const Ref<MetaModifier>& after : FusedResult->GetDefinition()->Modifiers) {
            // Bonuses are paired by type, not by position. If the first part has type A and the
            // result has A and B, the pairs are (A, A) and (empty, B); the empty reference marks a
            // bonus that is new.
            const auto old = std::ranges::find(before, after->Type, &MetaModifier::Type);
            pairs.push_back({old != before.end() ? *old : Ref<MetaModifier>(), after});
        }
    }
    AssignSubArray(std::move(pairs), PMIItems);
}

void PopupFuse::OfferActions(const std::shared_ptr<PartInstance>& part) {
    const Ref<PopupFuse> self(this);
    if (IsSlotted(part)) {
        PartWidget->SetActionButton(Game::localization->Get(EKey::PREMOVE), [self] { self->OnActionButton(); });
    } else if (!FullSlots) {
        PartWidget->SetActionButton(Game::localization->Get(EKey::PADD), [self] { self->OnActionButton(); });
        if (!Fusing[0]) {
            PartWidget->SetActionButton2(Game::localization->Get(EKey::PARTADDNFILL),
                                         [self] { self->OnActionButtonAndFill(); });
        }
    }
}

void PopupFuse::Act(const std::shared_ptr<PartInstance>& part) {
    const auto slot = std::ranges::find(Fusing, part);
    // Removing a part from a later slot leaves the others in place, while removing the first makes
    // Assign clear them as well.
    if (slot != Fusing.end()) {
        *slot = nullptr;
        Assign(AssignedTo());
        return;
    }

    const std::shared_ptr<PartInstance>& first = Fusing[0];
    if (part->IsSRank()) {
        ToastSystem::Show(EKey::PSRANKCANTBEFUSED);
        return;
    }
    if (first && !part->CanFuse(*first)) {
        ToastSystem::Show(EKey::PONLYSAMETYPE);
        return;
    }
    // An installed part, or one in a set, needs a confirmation before it is used up. The first
    // part passes without one, as its id lives on in the result.
    if (first && part != confirmedToAdd && (part->IsInstalled() || part->IsInSet())) {
        Warn(EKey::FUSETITLE, EKey::FUSEINSTALLEDWARNING, part);
        return;
    }
    if (!AddToEmptySlot(part)) {
        ToastSystem::Show(EKey::PFUSESLOTSFULL);
    }
    Assign(AssignedTo());
}

void PopupFuse::OnActionButtonAndFill() {
    OnActionButton();
    const std::shared_ptr<PartInstance> first = Fusing[0];
    // The first part may have been refused, which leaves nothing to match the others against.
    if (!first) {
        return;
    }

    size_t next = 1;
    const auto fillWith = [&](auto&& takes) {
        for (const std::shared_ptr<PartInstance>& part : AssignedTo()->NParts) {
            if (next >= Fusing.size()) {
                return;
            }
            if (!IsSlotted(part) && takes(*part)) {
                Fusing[next++] = part;
            }
        }
    };
    // Both passes share next, so the looser one takes just the slots that the strict one left. If
    // two parts match strictly, they go to slots 1 and 2, and the second pass can fill slot 3.
    fillWith([&](const PartInstance& part) { return part.CanFuseStrict(*first); });
    fillWith([&](const PartInstance& part) { return part.CanFuse(*first); });
    Assign(AssignedTo());
}

void PopupFuse::OnFuse() {
    if (std::ranges::count(Fusing, nullptr) > 0 || !FusedResult) {
        return;
    }

    GamePlayer& player = *AssignedTo();
    const UniAmount& price = Config().GetFuseEnhanceCost(*Fusing[0]);
    // The price is tried without applying it first, so a player who can't pay loses neither
    // currency nor parts.
    if (!price.Spend(/*apply=*/false)) {
        price.NotEnoughToast();
        return;
    }
    price.Spend();

    const std::shared_ptr<PartInstance> fused = Config().Fuse(Fusing);
    // The slots still hold the parts after they leave NParts, but the id has to be on the result
    // before AddPart takes it in.
    const uint32_t id = Fusing[0]->ID;
    for (const std::shared_ptr<PartInstance>& part : Fusing) {
        std::erase(player.NParts, part);
    }
    fused->ID = id;
    player.AddPart(fused);

    PopupRevealCard::Open("Gift", {}, {fused});
    CJLHHelper::Log_Fuse(player);
    TaskSettings::IncreaseStep(&player, TASK::FUSEPARTS, 1);

    NotifyChange(AssignedTo());
    // The slots now hold parts that the player no longer has, and the kept order lacks the new
    // one, so both are dropped before the redraw.
    std::ranges::fill(Fusing, nullptr);
    FusedResult = nullptr;
    fusable.reset();
    if (IsAssigned()) {
        Assign(AssignedTo());
    }
}

// The first Assign sets the popup's delegates before it is shown, and would clear the slots if
// slot 0 were empty, so the backup is copied in after it. The second Assign makes the preview,
// without which OnFuse returns at once. A backup that leaves a slot empty shows the screen but
// fuses nothing.
void PopupFuse::ShowAndFuse() {
    Assign(Game::gamePlayer);
    popup.Show();
    for (size_t i = 0; i < Fusing.size() && i < FusingBackup.size(); ++i) {
        Fusing[i] = FusingBackup[i];
    }
    Assign(Game::gamePlayer);
    OnFuse();
}

void PopupFuse::OnGotoEnhance() {
    // Hiding comes first, or it would take the newly opened popup down too.
    popup.popupSystem->HideAllPopups();
    ShowPopup<PopupEnhance>(Game::gamePlayer);
}

}  // namespace vt
