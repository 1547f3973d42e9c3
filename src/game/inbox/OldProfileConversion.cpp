/*
 * Turns a profile of the old format into one that fits the current game, and pays for what it
 * takes away. Run restarts tasks and claims, trades in the growth fund, parts and packs, converts
 * the cars and removes the event piggy banks. The steps change the player directly and report
 * through Post, whose message they may then fill with text and rewards. Gems, coins, coupons and
 * tokens travel as rewards of those messages and aren't added to the profile here. Run doesn't
 * check for an earlier run: its caller does, through the Compensated flag.
 */
#include "game/inbox/OldProfileConversion.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>

#include "events/ActivityRewardsState.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/inbox/InboxConfig.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/tiles/CardLabels.h"
#include "platform/core/text/Format.h"
#include "progress/TaskSettings.h"
#include "progress/Tasks.h"
#include "shop/EnergyConfig.h"
#include "shop/PiggyBankData.h"

namespace vt {
namespace {

/// Enough for the converted profile to win every merge with a copy that was not.
constexpr int32_t kConversionActions = 10000;

// By part tier.
constexpr std::array PartCompGem{70, 0, 0, 0};
constexpr std::array PartCompCoin{0, 500, 2000, 10000};
constexpr std::array PartCompCoupon{0, 1, 4, 16};

/// Gems for a chest of any other type, and then for the types 2, 3 and 4.
constexpr std::array PacksComp{10, 30, 80, 240};

// Gems by growth fund step.
constexpr std::array GFL1{350, 450, 550, 650, 750, 850, 950, 1050, 1150, 1250};
constexpr std::array GFL2{700, 900, 1100, 1300, 1500, 1700, 1900, 2100, 2300, 2500};

// What an old level turns into: the new level, and the talent tokens paid on top.
struct CarsComp {
    int32_t level;
    int32_t tokens;
};

// By old level, from 1.
constexpr CarsComp CommonCarsComp[]{{1, 1},  {2, 2},  {4, 3},  {6, 4},   {8, 5},   {10, 6},
                                    {12, 7}, {14, 8}, {16, 9}, {18, 10}, {24, 11}, {30, 12}};
constexpr CarsComp RareCarsComp[]{{6, 2},   {9, 4},   {12, 6},  {15, 8},  {18, 10},
                                  {21, 12}, {24, 14}, {26, 16}, {28, 18}, {30, 20}};
constexpr CarsComp EpicCarsComp[]{{18, 3}, {20, 6}, {22, 9}, {24, 12}, {26, 15}, {28, 18}, {29, 21}, {30, 24}};
constexpr CarsComp LegendaryCarsComp[]{{25, 5}, {26, 10}, {27, 15}, {28, 20}, {29, 25}, {30, 30}};
// The value of GetBaseRarity is the index, so the tables must stay in the order of those values.
constexpr std::array<std::span<const CarsComp>, 4> kCarsCompByRarity{CommonCarsComp, RareCarsComp, EpicCarsComp,
                                                                     LegendaryCarsComp};

CarsComp CompensationFor(const Card& card) {
    const auto rarity = static_cast<size_t>(card.GetBaseRarity());
    // Level 0 is what CardsToConvert gives a car that was only seen: it starts at level 1 without
    // tokens. A car whose rarity has no table keeps its level, also without tokens. A negative
    // rarity becomes a huge size_t and ends up here too.
    if (card.level == 0 || rarity >= kCarsCompByRarity.size()) {
        return {std::max(card.level, 1), 0};
    }

    const std::span<const CarsComp> table = kCarsCompByRarity[rarity];
    // A common car of old level 5 reads index 4 and gets level 8 with 5 tokens. A level past the
    // table takes the last row, so a rare car of level 12 gets level 30 with 20 tokens.
    return table[std::clamp(card.level, 1, static_cast<int32_t>(table.size())) - 1];
}

int32_t UnclaimedGems(std::span<const int> steps, uint64_t claimed) {
    int32_t gems = 0;
    for (int step = 0; step < std::ssize(steps); ++step) {
        // The bit numbered like the step marks it as claimed. With steps 0 and 1 of GFL1 claimed,
        // 800 of its 8000 gems are gone and 7200 remain.
        gems += GamePlayer::IsBit(claimed, step) ? 0 : steps[step];
    }
    return gems;
}

int32_t Sum(std::span<const int32_t> values) {
    return std::reduce(values.begin(), values.end());
}

}  // namespace

void OldProfileConversion::Run() {
    RestartProgress();
    ReopenFirstWeek();
    PayOutGrowthFund();
    ReopenActivityRewards();
    TradeInParts();
    TradeInPacks();
    ConvertCars();
    std::erase_if(player.PiggyBanks, [](const std::shared_ptr<PiggyBankData>& bank) { return bank->IsEvent(); });
    player.AddActionCounter(kConversionActions);
}

void OldProfileConversion::RestartProgress() {
    player.CollectedMilestones.clear();
    player.TasksDaily = std::make_shared<Tasks>();
    player.TasksMain = std::make_shared<Tasks>();
    // A failure is logged and the conversion goes on. If it escaped, Run would stop before the
    // trades and Compensated would stay unset.
    try {
        TaskSettings::UpdateAll(player.shared_from_this());
    } catch (const std::exception& error) {
        Console::Error("COMPENSATIONS: {}", error.what());
    }

    player.UndergroundRewardsClaimed = 0;
    player.SponsorRewardsClaimed = 0;
    // Fills energy up to the maximum, but keeps a larger stock.
    player.Energy = std::max<int64_t>(player.Energy, Game::settings().EnergyConfig->GetMaxEnergy(&player));
    Post(config.CompensationGeneral);
}

void OldProfileConversion::ReopenFirstWeek() {
    if (TaskSettings::ISFWExpired(player.shared_from_this())) {
        return;
    }

    // With old first-week tasks, their records lose the claimed mark. Without them, the list of
    // new ones is emptied instead.
    if (player.TasksFirstWeek.empty()) {
        player.NewTasksFirstWeek.clear();
    }
    for (const std::shared_ptr<Tasks>& day : player.TasksFirstWeek) {
        for (TaskRecord& record : day->Records) {
            record.Claimed = false;
        }
    }
    Post(config.CompensationFirstWeekQuest);
}

void OldProfileConversion::PayOutGrowthFund() {
    if (!player.GFIAP_L1 && !player.GFIAP_L2) {
        return;
    }

    // The sums depend on the two flags, so they are taken before the flags are cleared. With both
    // set and nothing claimed, this is 8000 + 16000 = 24000 gems.
    const int32_t gems = (player.GFIAP_L1 ? UnclaimedGems(GFL1, player.GFClaimed_L1) : 0) +
                         (player.GFIAP_L2 ? UnclaimedGems(GFL2, player.GFClaimed_L2) : 0);
    player.GFIAP_L1 = false;
    player.GFIAP_L2 = false;

    InboxMessage& message = Post(config.CompensationGrowthFund);
    message.Message = Format(message.Message, gems);
    message.Rewards.push_back(UniAmount::Currency(UniIDs::HardCurrency, gems));
}

void OldProfileConversion::ReopenActivityRewards() {
    bool hasReopened = false;
    for (const std::shared_ptr<ActivityRewardsState>& state : player.ARStates) {
        // Claims are reset only where something was spent and time is left.
        if (state->TotalSpent > 0 && LHelp::GetTimeLeft(DateTime::FromBinary(state->EndTime)) > 0) {
            state->Claimed = 0;
            hasReopened = true;
        }
    }
    if (hasReopened) {
        Post(config.CompensationActivityRewards);
    }
}

void OldProfileConversion::TradeInParts() {
    std::array<int32_t, PartCompGem.size()> count{}, gems{}, coins{}, coupons{};
    for (size_t tier = 0; tier < count.size(); ++tier) {
        const auto hasTier = [&](const PartInstanceOld& part) {
            // The last digit of DefID gives the tier, so a part counts for one tier at most. Three
            // parts of tier 2 land at index 1 and bring 1500 coins and 3 coupons.
            return part.DefID.ends_with(std::to_string(tier + 1));
        };
        count[tier] = static_cast<int32_t>(std::ranges::count_if(player.Parts, hasTier));
        gems[tier] = count[tier] * PartCompGem[tier];
        coins[tier] = count[tier] * PartCompCoin[tier];
        coupons[tier] = count[tier] * PartCompCoupon[tier];
    }
    if (Sum(count) == 0) {
        return;
    }

    InboxMessage& message = Post(config.CompensationParts);
    message.Message =
        Format(message.Message, count[0], gems[0], coins[0], coupons[0], count[1], gems[1], coins[1], coupons[1],
               count[2], gems[2], coins[2], coupons[2], count[3], gems[3], coins[3], coupons[3]);
    message.Rewards.push_back(UniAmount::Currency(UniIDs::HardCurrency, Sum(gems)));
    message.Rewards.push_back(UniAmount::Currency(UniIDs::SoftCurrency, Sum(coins)));
    message.Rewards.push_back(UniAmount::Currency(UniIDs::CouponPart, Sum(coupons)));
    player.Parts.clear();
}

void OldProfileConversion::TradeInPacks() {
    if (player.NormalChests.empty()) {
        return;
    }

    std::array<int32_t, PacksComp.size()> gems{};
    for (const Chest& chest : player.NormalChests) {
        // Types 2, 3 and 4 go to indexes 1, 2 and 3, the rest to 0. Chests of types 1, 3 and 7
        // give 20 gems at index 0 and 80 at index 2.
        const int kind = chest.type > 1 && chest.type <= std::ssize(gems) ? chest.type - 1 : 0;
        gems[kind] += PacksComp[kind];
    }

    InboxMessage& message = Post(config.CompensationPacks);
    message.Message = Format(message.Message, gems[0], gems[1], gems[2], gems[3]);
    message.Rewards.push_back(UniAmount::Currency(UniIDs::HardCurrency, Sum(gems)));
    player.NormalChests.clear();
}

void OldProfileConversion::ConvertCars() {
    Localization& texts = *Game::localization;
    InboxMessage& message = Post(config.CompensationCars);

    for (const std::shared_ptr<Card>& card : CardsToConvert()) {
        // Read before the card is overwritten, as the message line shows both levels.
        const int32_t oldLevel = std::max(card->level, 1);
        const auto [level, tokens] = CompensationFor(*card);
        card->level = level;
        if (tokens > 0) {
            UniAmount::MergeIntoList(UniAmount::Currency(UniIDs::TalentPrefix + EnumName(card->GetCardType()), tokens),
                                     message.Rewards);
        }
        // Cards that came from player.Cards were changed in place through their shared pointers,
        // while copies from the other lists still have to be added. The loop runs over a list of
        // its own, so this push can't disturb it.
        if (!player.HasCard(card->type)) {
            player.Cards.push_back(card);
        }

        message.Message +=
            "\n" + Format(texts.Get(config.CompesationCar.Key), oldLevel, CardLabels::NameText(card->type),
                          CardLabels::RankLine(card->rank), level, tokens);
    }
}

std::vector<std::shared_ptr<Card>> OldProfileConversion::CardsToConvert() const {
    std::vector<std::shared_ptr<Card>> cards = player.Cards;
    // Earlier sources win: Cards, then OwnedCards, then InCollectionCards. The check sees the
    // growing list, so the later two add a type once at most.
    const auto isListed = [&](const Card& card) { return std::ranges::count(cards, card.type, &Card::type) > 0; };

    for (const std::shared_ptr<Card>& owned : player.OwnedCards) {
        if (!isListed(*owned)) {
            cards.push_back(owned->Copy());
        }
    }
    for (const std::shared_ptr<Card>& seen : player.InCollectionCards) {
        if (!isListed(*seen)) {
            cards.push_back(seen->Copy());
            cards.back()->level = 0;
        }
    }

    // The repairs that drop unknown cars come later, and such a car has no rarity to look up.
    std::erase_if(cards, [](const std::shared_ptr<Card>& card) {
        return card->type < MetaGame::ECard() || card->type >= MetaGame::ECard::COMINGSOON;
    });
    return cards;
}

InboxMessage& OldProfileConversion::Post(const InboxMessage& model) {
    // The inbox holds shared pointers, so the returned reference survives growth of the list and
    // is good for as long as the message is kept.
    return *player.Inbox.emplace_back(model.MakeInstance());
}

}  // namespace vt
