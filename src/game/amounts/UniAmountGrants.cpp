/*
 * Applies amounts to the current profile: grants them, pays them, and tells whether a reward is
 * already owned. `Collect` routes one amount by its kind, while `ExpandAndCollect` first settles
 * the `EXPANDTO` entries, then collects the whole list in one notification batch and opens the
 * summary. For a currency with a counter, that counter is blocked before the balance changes, so
 * that a later `VisualCollect` can count up from the old value.
 */
#include <algorithm>

#include "framework/activitylog/CJLHHelper.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/NotificationBatch.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/BlueprintData.h"
#include "garage/parts/PartDefinition.h"
#include "garage/reveal/PopupRevealSummary.h"
#include "lobby/toolkit/ToastSystem.h"
#include "lobby/toolkit/UIAnim.h"
#include "platform/audio/Audio.h"
#include "platform/core/Lists.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Enum.h"
#include "progress/TaskSettings.h"
#include "shop/SkinData.h"

namespace vt {
namespace {

/// The on-screen counter that waits for this reward to fly into it.
std::optional<UIAnim::BlockingType> CounterOf(const UniAmount& reward) {
    using enum UIAnim::BlockingType;
    if (reward.id == UniIDs::HardCurrency) {
        return HC;
    }
    if (reward.id == UniIDs::SoftCurrency) {
        return SC;
    }
    // A loss of trophies has no flight to wait for, so its counter is not held back.
    if (reward.id == UniIDs::Trophies && reward.amount > 0) {
        return Trophy;
    }
    if (reward.id == UniIDs::TrophyHuntTokens) {
        return THToken;
    }
    if (reward.id == UniIDs::Energy) {
        return Energy;
    }
    return std::nullopt;
}

void AddTrophies(GamePlayer& player, int32_t trophies) {
    // Has to be read before the change, since `HandleLeagueUp` is given the league that the player
    // had before.
    const MetaGame::League before = player.League();
    player.ChangeCurrency(UniIDs::Trophies, trophies);
    player.HandleLeagueUp(before);
}

/// Stops at the limit, and never takes away what is already above it.
void AddRefill(GamePlayer& player, const UniAmount& refill) {
    // With a limit of 100, a refill of 10 adds 5 to a balance of 95 and nothing to one of 120,
    // where the room is -20. A negative balance counts as 0 here, so the room never exceeds the
    // limit.
    const int64_t room = Game::settings().EnergyCurrenciesLimit - std::max<int64_t>(player.GetCurrency(refill.id), 0);
    player.ChangeCurrency(refill.id, std::max(0, std::min(refill.amount, TruncateToInt(static_cast<double>(room)))));
}

void AddToCounter(GamePlayer& player, const UniAmount& reward) {
    if (reward.id == UniIDs::HardCurrency) {
        player.SetHardCurrency(player.HardCurrency + reward.amount);
        player.AddActionCounter(1);
        return;
    }
    if (reward.id == UniIDs::SoftCurrency) {
        player.SetSoftCurrency(player.SoftCurrency + reward.amount);
        player.AddActionCounter(1);
        return;
    }

    player.AddActionCounter(1);
    if (reward.id == UniIDs::Trophies) {
        AddTrophies(player, reward.amount);
    } else if (reward.id == UniIDs::Energy) {
        // The task advances by one for each grant, whatever its size and even if `AddRefill` finds
        // no room.
        TaskSettings::IncreaseStep(player.shared_from_this(), TASK::RECHARGEENERGY, 1);
        AddRefill(player, reward);
    } else if (reward.id == UniIDs::SpeedHunterTicket) {
        AddRefill(player, reward);
    } else {
        player.ChangeCurrency(reward.id, reward.amount);
    }
}

void CollectCurrency(GamePlayer& player, const UniAmount& reward) {
    // An id that is no currency is dropped before anything is blocked or counted.
    if (reward.id.empty() || !GamePlayer::CheckCurrency(reward.id)) {
        return;
    }

    if (const auto counter = CounterOf(reward)) {
        // Has to come before `AddToCounter` and `NotifyChange`, or the views would show the new
        // balance before the icons arrive.
        UIAnim().Block(*counter);
    }
    AddToCounter(player, reward);
    MPBehaviour::NotifyChange(&player);
}

void CollectCar(GamePlayer& player, std::string_view name) {
    // A name that is no `ECard` grants nothing. The amount is not passed in, so one reward gives
    // one card.
    if (const auto car = ParseEnum<MetaGame::ECard>(name)) {
        player.AddCard(std::make_shared<Card>(*car));
        MPBehaviour::NotifyChange(&player);
    }
}

void CollectPart(GamePlayer& player, const std::string& name) {
    if (const auto definition = PartDefinition::Get(name)) {
        player.AddPart(definition->CreateInstance());
        MPBehaviour::NotifyChange(&player);
    }
}

void Unlock(std::vector<std::string>& owned, const std::string& name) {
    if (!name.empty()) {
        AddIfMissing(owned, name);
    }
}

void CollectSkin(GamePlayer& player, const std::string& name) {
    Unlock(player.Skins, name);
    // The new skin is put on its car at once. A name that the settings do not know is still
    // recorded above, but no car gets it.
    if (const auto skin = Game::settings().GetSkin(name)) {
        player.SetSkin(skin->ForCar, skin->SkinName);
    }
}

std::shared_ptr<Card> OwnedCardNamed(const GamePlayer& player, std::string_view name) {
    const auto car = ParseEnum<MetaGame::ECard>(name);
    return car ? player.GetOwnedCard(*car) : nullptr;
}

}  // namespace

void UniAmount::Collect() const {
    // Holds on to the profile for the whole call, even if `Game::gamePlayer` is replaced
    // meanwhile.
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player) {
        throw std::logic_error("There is no profile to collect a reward");
    }

    switch (type) {
        case Type::CURRENCY:
            CollectCurrency(*player, *this);
            break;
        case Type::EXPANDTO:
            // Comes back to `Collect` for each settled amount, and unlike the other kinds also
            // writes the log and shows a summary.
            ExpandAndCollect({*this});
            break;
        case Type::BLUEPRINT:
            player->AddActionCounter(1);
            BlueprintData::AddAmount(id, amount);
            MPBehaviour::NotifyChange(player);
            break;
        case Type::STICKER:
            AddIfMissing(player->UnlockedStickers, id);
            MPBehaviour::NotifyChange(player);
            break;
        case Type::CAR:
            CollectCar(*player, id);
            break;
        case Type::PART:
            CollectPart(*player, id);
            break;
        case Type::SKIN:
            CollectSkin(*player, id);
            break;
        case Type::EMOJI:
            Unlock(player->Emojis, id);
            break;
        case Type::SMOKE:
            Unlock(player->Smokes, id);
            break;
        case Type::PLATE:
            player->AddPlateToUnlock(id);
            break;
        case Type::MAGNETSECONDS:
        // Durations change nothing in the profile here.
        case Type::DOUBLESECONDS:
            break;
    }
}

void UniAmount::ExpandAndCollect(const std::vector<UniAmount>& all) {
    std::vector<UniAmount> expanded;
    for (const UniAmount& reward : all) {
        reward.ExpandInto(expanded);
    }
    // One change for the views and one save, however many amounts there are.
    const auto collectAll = [&expanded] {
        for (const UniAmount& reward : expanded) {
            reward.Collect();
        }
    };
    if (Game::gamePlayer) {
        NotificationBatch::Run(Game::gamePlayer, collectAll);
    } else {
        // Reached without a profile, where the first `Collect` throws and the summary is not
        // shown.
        collectAll();
    }

    if (Game::gamePlayer) {
        CJLHHelper::Log_CollectUni(*Game::gamePlayer);
    }
    // Moves the list away, so it has to come after the grants that read it.
    ShowPopup<PopupRevealSummary>(RevealedItems{{}, {}, std::move(expanded)});
}

void UniAmount::CollectAll(const std::vector<UniAmount>& gathered) {
    // An empty list would otherwise open a summary with nothing in it.
    if (gathered.empty()) {
        ToastSystem::Show(Localization::EKey::COLLECTALLTOAST);
    } else {
        ExpandAndCollect(gathered);
    }
}

bool UniAmount::Spend(bool apply) const {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player || type != Type::CURRENCY || !GamePlayer::CheckCurrency(id) || player->GetCurrency(id) < amount) {
        return false;
    }
    // A mere check ends here, before any sound, task progress or payment.
    if (!apply) {
        return true;
    }

    if (id == UniIDs::HardCurrency) {
        Audio::Play("SpendGem");
        TaskSettings::IncreaseStep(player, TASK::SPENDGEMS, amount);
    } else if (id == UniIDs::SoftCurrency) {
        Audio::Play("SpendCoin");
        TaskSettings::IncreaseStep(player, TASK::SPENDCOINS, amount);
    }
    // A price of 30 is passed on as -30. The wrapping subtraction keeps the negation defined even
    // for the lowest `int32_t`.
    player->ChangeCurrency(id, WrappingSubtract(0, amount));
    return true;
}

bool UniAmount::IsOwned(const GamePlayer& player) const {
    switch (type) {
        case Type::SKIN: {
            const auto skin = Game::settings().GetSkin(id);
            return skin && player.OwnsSkin(&*skin);
        }
        case Type::BLUEPRINT: {
            const auto card = OwnedCardNamed(player, id);
            // Blueprints are of no more use once the car is owned and its card needs none. For a
            // car that is not owned yet, they still count as wanted.
            return card && !card->NeedBlueprint();
        }
        case Type::EMOJI:
            return Holds(player.Emojis, id);
        case Type::SMOKE:
            return Holds(player.Smokes, id);
        case Type::PLATE:
            return player.HasPlate(id);
        case Type::STICKER:
            return Holds(player.UnlockedStickers, id);
        case Type::CAR:
            return OwnedCardNamed(player, id) != nullptr;
        default:
            // Currencies, bundles, parts and durations are never treated as owned, so they can be
            // offered again.
            return false;
    }
}

}  // namespace vt
