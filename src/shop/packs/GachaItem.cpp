#include "shop/packs/GachaItem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "car/stats/CarConfig.h"
#include "events/betting/PopupSpeedStake.h"
#include "events/bigevent/PopupBigEvent.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/packs/GachaCounters.h"
#include "garage/packs/PopupGachaInfo.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartsConfig.h"
#include "garage/parts/views/PartItem.h"
#include "garage/tiles/CardLabels.h"
#include "garage/tiles/NonOwnedCardItem.h"
#include "platform/core/Lists.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "progress/ScheduleConfig.h"
#include "progress/ScheduleRecord.h"
#include "shop/page/ShopUI.h"

namespace vt {

VT_ENUM(GachaItem::EEventType, None, BigEvent, SpeedStake);
VT_RECORD(GachaItem::GachaButton, Go, Price, Amount);
VT_CLASS(GachaItem, MPBehaviour, Config, Title, Tier3GuaranteeText, Tier4GuaranteeText, NextSRankGurantee,
         NextSRankGuranteeText, MainSingle, MainMulti, AltSingle, AltMulti, AltSingleBadge, AltMultiBadge,
         MainCarDisplay, MainCarTierIcon, MainCarName, TopDisplayRow, BottomDisplayRow, PartsRankA, PartsRankS,
         CountDown, IsNewBadge, IsFlashbackBadge, DiscountText, EventType);
VT_METHODS(GachaItem, BuyByGems, BuyByGemsMulti, BuyByCoupons, BuyByCouponsMulti, OnGachaDetails, OnMainCarSelect,
           SwitchMainFromTop, SwitchMainIcon, SwitchTopDisplayRowItem, SwitchBottomDisplayRowItem, SetTopDisplayAsLast,
           SwitchPartRankA, SwitchPartRankS, CycleDisplayRows);

namespace {

using EKey = Localization::EKey;
using ECard = MetaGame::ECard;
using GachaType = GachaConfig::GachaType;

ECard FeaturedCar(const GachaConfig& pack) {
    const bool hasGroup = pack.Type == GachaType::CAR && !pack.Featuring.empty() && !pack.Featuring[0].Cars.empty();
    return hasGroup ? pack.Featuring[0].Cars[0] : ECard::COMINGSOON;
}

void SetTextIfAny(const Ref<Text>& label, std::string_view text) {
    if (label) {
        SetText(label, text);
    }
}

int32_t RoundHalfToEven(double value) {
    return static_cast<int32_t>(std::nearbyint(value));
}

}  // namespace

void GachaItem::GachaButton::Bind(const GachaConfig& pack, bool isAlt, bool isMulti) const {
    const UniAmount& price =
        isMulti ? (isAlt ? pack.MultiAltPrice : pack.MultiMainPrice) : (isAlt ? pack.AltPrice : pack.MainPrice);
    SetTextIfAny(Price, LHelp::FormatCurrency(price.amount));
    if (isMulti) {
        SetTextIfAny(Amount, Format(Game::localization->Get(EKey::GACHAOPENMULTI), pack.MultiCount));
    }
}

void GachaItem::GachaButton::Show(bool isShown) const {
    if (Go) {
        Go->SetActive(isShown);
    }
}

void GachaItem::Assign(Ref<GachaConfig> pack) {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    const ScheduleConfig& schedule = *Game::settings().ScheduleConfig;
    if (pack->Scheduling && !schedule.IsScheduled(player, pack)) {
        GetNode().SetActive(false);
        return;
    }

    if (IsNewBadge || IsFlashbackBadge) {
        const auto window = schedule.GetScheduleItem(pack);
        SetActiveIfNeeded(IsNewBadge, window && window->IsNew);
        SetActiveIfNeeded(IsFlashbackBadge, window && window->IsFlashback);
    }

    const ECard featured = FeaturedCar(*pack);
    const Localization& texts = *Game::localization;
    SetTextIfAny(Title, Format(texts.Get(pack->LocalizationKey),
                               featured == ECard::COMINGSOON ? "" : CardLabels::NameText(featured)));

    if (AssignedTo() != pack) {
        DisplayRowsBound = false;
    }
    MPBehaviourOf::Assign(pack);

    const bool hasAlt = pack->SupportsAltPrice;
    (hasAlt ? AltSingle : MainSingle).Bind(*pack, hasAlt, false);
    AltSingle.Show(hasAlt);
    MainSingle.Show(!hasAlt);
    SetActiveIfNeeded(AltSingleBadge, hasAlt && pack->AltPrice.Spend(false));
    (hasAlt ? AltMulti : MainMulti).Bind(*pack, hasAlt, true);
    AltMulti.Show(hasAlt);
    MainMulti.Show(!hasAlt);
    SetActiveIfNeeded(AltMultiBadge, hasAlt && pack->MultiAltPrice.Spend(false));

    if (pack->Discount > 0) {
        SetTextIfAny(DiscountText, Format(texts.Get(EKey::DISCOUNT), RoundHalfToEven(pack->Discount * 100.0)));
    }

    DrawGuarantees(*pack);
    if (!std::exchange(DisplayRowsBound, true)) {
        FillDisplayRows(*pack);
    }
    // The cars of the big event's pack lead back to the event.
    if (EventType == EEventType::BigEvent) {
        for (const Ref<NonOwnedCardItem>& tile : TopDisplayRow) {
            tile->ComeBackAction = PopupBigEvent::ReopenShop;
        }
        for (const Ref<NonOwnedCardItem>& tile : BottomDisplayRow) {
            tile->ComeBackAction = PopupBigEvent::ReopenShop;
        }
    }

    GetNode().SetActive(player->HighestLeague() >= pack->UnlocksAt);

    if (CountDown) {
        // A pack that is always on sale has no end to count down to, nor a record of its window.
        SetActiveIfNeeded(CountDown, pack->Scheduling);
        if (pack->Scheduling) {
            const Ref<MPBehaviour> shop = Singleton<ShopUI>::Instance();
            CountDown->Assign(ScheduleRecord::Get(player, pack->Name())->GetLocalEndTime(),
                              shop ? shop : Ref<MPBehaviour>(this));
        }
    }
}

void GachaItem::DrawGuarantees(const GachaConfig& pack) const {
    const Localization& texts = *Game::localization;
    const GachaCounters& counters = GachaCounters::Get(pack);
    const bool isCar = pack.Type == GachaType::CAR;

    const int32_t toA = GachaConfig::GetGuaranteeDisplayCount(pack.Tier3) - counters.Tier3;
    const int32_t toS = GachaConfig::GetGuaranteeDisplayCount(pack.Tier4) - counters.Tier4;
    SetTextIfAny(Tier3GuaranteeText,
                 Format(texts.Get(isCar ? EKey::GACHAGUARANTEERANKACAR : EKey::GACHAGUARANTEERANKAPART), toA));
    SetTextIfAny(Tier4GuaranteeText,
                 Format(texts.Get(isCar ? EKey::GACHAGUARANTEERANKSCAR : EKey::GACHAGUARANTEERANKSPART), toS));

    if (NextSRankGuranteeText) {
        const ECard next = pack.GetNextFeaturedSRank(GachaCounters::Get(pack), GachaCounters::GetOther(pack));
        SetActiveIfNeeded(NextSRankGurantee, next != ECard::COMINGSOON);
        if (next != ECard::COMINGSOON) {
            SetTextIfAny(NextSRankGuranteeText,
                         Format(texts.Get(EKey::GACHAGUARANTEENEXTS), CardLabels::NameText(next)));
        }
    }
}

void GachaItem::FillDisplayRows(const GachaConfig& pack) {
    if (pack.Type == GachaType::CAR) {
        if (pack.Featuring.size() > 1) {
            FillFeaturedRows(pack);
        } else {
            for (int i = 0; i < std::ssize(TopDisplayRow); ++i) {
                SwitchTopDisplayRowItem(i);
            }
            for (int i = 0; i < std::ssize(BottomDisplayRow); ++i) {
                SwitchBottomDisplayRowItem(i);
            }
            SwitchMainIcon();
        }
        // A row with no car to show gives up its room on the tile.
        for (const auto* row : {&TopDisplayRow, &BottomDisplayRow}) {
            if (!row->empty() && row->front()->GetNode().Parent()) {
                row->front()->GetNode().Parent()->SetActive(std::ranges::any_of(
                    *row, [](const Ref<NonOwnedCardItem>& tile) { return tile->GetNode().IsActive(); }));
            }
        }
        return;
    }
    for (int i = 0; i < std::ssize(PartsRankA); ++i) {
        SwitchPartRankA(i);
    }
    for (int i = 0; i < std::ssize(PartsRankS); ++i) {
        SwitchPartRankS(i);
    }
}

void GachaItem::FillFeaturedRows(const GachaConfig& pack) {
    // The star of the first group leads the top row, and the second group's cars follow it.
    if (TopDisplayRow.empty()) {
        return;
    }
    const auto show = [](const Ref<NonOwnedCardItem>& tile, std::optional<ECard> car) {
        tile->GetNode().SetActive(car.has_value());
        if (car) {
            tile->Assign(CarConfig::GetCardSafe(*car));
        }
    };
    const auto& lead = pack.Featuring[0].Cars;
    show(TopDisplayRow[0], lead.empty() ? std::nullopt : std::optional(lead.front()));
    const auto& second = pack.Featuring[1].Cars;
    for (size_t k = 0; k + 1 < TopDisplayRow.size(); ++k) {
        show(TopDisplayRow[k + 1], k < second.size() ? std::optional(second[k]) : std::nullopt);
    }
    for (const Ref<NonOwnedCardItem>& tile : BottomDisplayRow) {
        tile->GetNode().SetActive(false);
    }
    SwitchMainFromTop(0);
}

void GachaItem::ShowCar(ECard car) const {
    if (MainCarDisplay) {
        MainCarDisplay->SetSprite(Game::cardArt->Get(EnumName(car)));
    }
    if (MainCarTierIcon) {
        MainCarTierIcon->SetSprite(Game::rarityIcons->Get(EnumName(CarConfig::GetBaseRank(car))));
    }
    SetTextIfAny(MainCarName, CardLabels::NameText(car));
}

void GachaItem::SwitchMainFromTop(int idx) {
    if (idx < 0 || idx >= std::ssize(TopDisplayRow)) {
        return;
    }
    mainDisplayRef = TopDisplayRow[static_cast<size_t>(idx)];
    if (mainDisplayRef->IsAssigned()) {
        ShowCar(mainDisplayRef->AssignedTo()->EType);
    }
}

void GachaItem::SwitchMainIcon() {
    const GachaConfig& pack = *AssignedTo();
    const ECard featured = FeaturedCar(pack);
    if (featured != ECard::COMINGSOON) {
        ShowCar(featured);
    } else if (!BottomDisplayRow.empty() && BottomDisplayRow.front()->IsAssigned()) {
        mainDisplayRef = BottomDisplayRow.front();
        ShowCar(mainDisplayRef->AssignedTo()->EType);
    } else if (!pack.BottomRowDisplay.empty()) {
        // A tile without rows still names the car that the bottom row would lead with.
        ShowCar(pack.BottomRowDisplay[static_cast<size_t>(BottomOffset) % pack.BottomRowDisplay.size()]);
    }
}

void GachaItem::SwitchTopDisplayRowItem(int i) {
    SwitchRowItem(TopDisplayRow, AssignedTo()->TopRowDisplay, i, TopOffset);
}

void GachaItem::SwitchBottomDisplayRowItem(int i) {
    SwitchRowItem(BottomDisplayRow, AssignedTo()->BottomRowDisplay, i, BottomOffset);
}

void GachaItem::SwitchRowItem(const std::vector<Ref<NonOwnedCardItem>>& row, const std::vector<ECard>& cars, int i,
                              int32_t& offset) {
    if (cars.empty() || i < 0 || i >= std::ssize(row)) {
        return;
    }
    const Ref<NonOwnedCardItem>& tile = row[static_cast<size_t>(i)];
    tile->GetNode().SetActive(true);
    tile->Assign(CarConfig::GetCardSafe(cars[static_cast<size_t>(i + offset) % cars.size()]));
    if (i == std::ssize(row) - 1) {
        offset = static_cast<int32_t>((offset + std::ssize(row)) % std::ssize(cars));
    }
}

void GachaItem::CycleDisplayRows() {
    if (!IsAssigned() || !AssignedTo()) {
        return;
    }
    const GachaConfig& pack = *AssignedTo();
    if (pack.Type != GachaType::CAR || pack.Featuring.size() > 1) {
        return;
    }
    if (pack.TopRowDisplay.size() > TopDisplayRow.size()) {
        for (int i = 0; i < std::ssize(TopDisplayRow); ++i) {
            SwitchTopDisplayRowItem(i);
        }
    }
    if (pack.BottomRowDisplay.size() > BottomDisplayRow.size()) {
        for (int i = 0; i < std::ssize(BottomDisplayRow); ++i) {
            SwitchBottomDisplayRowItem(i);
        }
        // The big picture may show the bottom row's first car, which has just changed.
        SwitchMainIcon();
    }
}

void GachaItem::SetTopDisplayAsLast(int i) {
    if (i < 0 || i >= std::ssize(TopDisplayRow)) {
        return;
    }
    SwitchMainFromTop(i);
    const int32_t length = static_cast<int32_t>(TopDisplayRow.size());
    for (int32_t j = 0; j < length; ++j) {
        TopDisplayRow[static_cast<size_t>(j)]->GetNode().SetSiblingIndex(length - 1 - j);
    }
    TopDisplayRow[static_cast<size_t>(i)]->GetNode().SetSiblingIndex(std::numeric_limits<int>::max());
}

void GachaItem::SwitchPartRankA(int i) {
    SwitchPartRank(PartsRankA, i, MetaGame::Rank::Tier3);
}

void GachaItem::SwitchPartRankS(int i) {
    SwitchPartRank(PartsRankS, i, MetaGame::Rank::Tier4);
}

void GachaItem::SwitchPartRank(const std::vector<Ref<PartItem>>& row, int i, MetaGame::Rank rarity) {
    std::vector<std::string_view> shownTypes;
    for (const Ref<PartItem>& tile : row) {
        if (tile && tile->IsAssigned() && tile->AssignedTo()) {
            shownTypes.push_back(tile->AssignedTo()->GetDefinitionType());
        }
    }

    std::vector<Ref<PartDefinition>> candidates;
    for (const Ref<PartDefinition>& definition : Game::settings().PartsConfig->Set) {
        if (definition->Rarity == rarity && !Holds(shownTypes, definition->GetDefinitionType())) {
            candidates.push_back(definition);
        }
    }

    // A row that shows every type already keeps what it has.
    if (candidates.empty() || i < 0 || i >= std::ssize(row) || !row[static_cast<size_t>(i)]) {
        return;
    }
    const auto& picked = candidates[static_cast<size_t>(Random::Int(0, static_cast<int32_t>(candidates.size())))];
    row[static_cast<size_t>(i)]->Assign(picked->CreateInstanceNoID());
}

void GachaItem::OnGachaDetails() {
    PopupSystem::HideAll();
    if (AssignedTo()->Type == GachaType::PART) {
        ShowPopup<PopupPartGachaInfo>(AssignedTo());
    } else {
        ShowPopup<PopupGachaInfo>(AssignedTo());
    }
}

void GachaItem::OnMainCarSelect() {
    if (mainDisplayRef && mainDisplayRef->IsAssigned()) {
        mainDisplayRef->OnSelect();
        return;
    }
    const GachaConfig& pack = *AssignedTo();
    if (pack.TopRowDisplay.size() != 1) {
        return;
    }
    PopupSystem::HideAll();
    ShowPopup<PopupCardDetails>(Game::gamePlayer->GetOwnedOrNewCard(pack.TopRowDisplay.front()));
    if (EventType == EEventType::BigEvent) {
        PopupBigEvent::ComeBackAfterDetails();
    }
    if (EventType == EEventType::SpeedStake) {
        Singleton<PopupCardDetails>::DoIfNotNull(
            [](PopupCardDetails& details) { details.ComeBackAction = PopupSpeedStake::Open; });
    }
}

}  // namespace vt
