/*
 * Plays the animation that moves an already granted amount from its view into its on-screen
 * counter. `VisualCollect` picks the route by kind and id, the helpers look up the screen that
 * holds the counter, and both `FlyCurrency` overloads build a `UIAnim` chain that shows the old
 * value, launches icons and counts up. The grant has to come first, because the old value is
 * worked out as the balance in the profile minus the reward. If the screen with the counter does
 * not exist, nothing flies.
 */
#include "events/TrophyHuntButton.h"
#include "events/TrophyHuntSettings.h"
#include "framework/popups/PopupSpecialReward.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/MainUI.h"
#include "lobby/TopBarUI.h"
#include "lobby/toolkit/SinkEffect.h"
#include "lobby/toolkit/ToastSystem.h"
#include "lobby/toolkit/UIAnimSettings.h"
#include "platform/audio/Audio.h"
#include "platform/core/text/Format.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "progress/screens/PopupFirstWeek.h"
#include "shop/EnergyConfig.h"

namespace vt {
namespace {

using BlockingType = UIAnim::BlockingType;

constexpr int kMostFlyingItems = 15;
constexpr float kFlyingItemExponent = 0.3f;
constexpr float kSecondsBeforeCount = 0.75f;

// `{0}` stands for the running value, so a `max` of 100 shows 70 as "70/100". Without a limit,
// trophies appear as a bare number and the other counters in the shared currency format.
std::string CounterFormat(BlockingType counter, int64_t max) {
    if (max != 0) {
        return "{0}/" + std::to_string(max);
    }
    return counter == BlockingType::Trophy ? "{0}" : LHelp::CurrencyFormat;
}

// Without a start node the sound still plays, but no icon flies. Each icon is an animation of its
// own, so each is made uncancellable separately.
void LaunchIcons(int64_t count, Ref<Node> start, Ref<SinkEffect> target, Ref<SpriteSet> frames, bool cancelable,
                 float timeLengthOffset = 0) {
    Audio::Play("Ring");
    for (int i = 0; start && i < UniAmount::FlyingItemCount(count); ++i) {
        UIAnim flight;
        if (!cancelable) {
            flight.UnCancellable();
        }
        flight.FlyItem(start, target, frames, timeLengthOffset);
    }
}

void FlyIntoTopBar(const UniAmount& reward, Ref<UniAmountUI> view, const TopBarUI& bar) {
    const GamePlayer& player = *Game::gamePlayer;
    const UIAnimSettings& sprites = UIAnim::Config();

    if (reward.id == UniIDs::HardCurrency && bar.HCTarget->GetNode().IsActiveInTree()) {
        // The balance already includes the reward: with 120 gems after a reward of 50, the counter
        // runs from 70 to 120.
        const int64_t gems = player.HardCurrencyGetter();
        UniAmount::FlyCurrency(BlockingType::HC, view, gems - reward.amount, gems, reward.amount, bar.HardCurrency,
                               bar.HCTarget, sprites.GemsAnim, "HCExplosion");
    } else if (reward.id == UniIDs::SoftCurrency && bar.SCTarget->GetNode().IsActiveInTree()) {
        const int64_t coins = player.SoftCurrencyGetter();
        UniAmount::FlyCurrency(BlockingType::SC, view, coins - reward.amount, coins, reward.amount, bar.SoftCurrency,
                               bar.SCTarget, sprites.CoinsAnim, "SCExplosion");
    } else if (reward.id == UniIDs::Energy && reward.amount > 0 &&
               player.Energy < Game::settings().EnergyCurrenciesLimit) {
        // Energy below the limit means that `AddRefill` did not cut the reward short, so
        // subtracting it gives the true old value. With a limit of 100, a reward of 10 on top of
        // 95 adds only 5, and 100 - 10 would start the count at 90; at the limit this branch is
        // not taken.
        reward.FlyCurrency(BlockingType::Energy, view ? &view->GetNode() : nullptr, bar.EnergyTarget,
                           sprites.EnergyAnim, nullptr, bar.Energy, Game::settings().EnergyConfig->MaxEnergy(),
                           player.Energy - reward.amount, player.Energy);
    }
}

void FlyIntoLeague(const UniAmount& trophies, Ref<UniAmountUI> view, const MainUI& lobby) {
    const GamePlayer& player = *Game::gamePlayer;
    if (trophies.amount > 0) {
        trophies.FlyCurrency(BlockingType::Trophy, view ? &view->GetNode() : nullptr, lobby.ThrophyTarget,
                             UIAnim::Config().TrophyAnim, lobby.LeagueProgressionSlider, lobby.TrophyCountText,
                             player.GetNextLeagueTrophies(), player.Trophies - trophies.amount, player.Trophies);
    }
}

/// Each token lands in the slot that it fills on the lobby's racer pass button.
void FlyIntoRacerPass(const UniAmount& tokens, Ref<UniAmountUI> view, const TrophyHuntButton& button) {
    GamePlayer& player = *Game::gamePlayer;
    const auto slots = static_cast<int64_t>(button.Slots.size());
    if (slots == 0) {
        return;
    }

    const auto ladder = TrophyHuntWeek::GetCurrentWeek(player.TrophyHuntWeek, player);
    const auto step = ladder ? ladder->GetStep(player) : nullptr;
    // The slot of the first new token: the tokens held before the reward, less the total at which
    // the current step began. With 27 tokens after a reward of 3, 10 tokens a step and a
    // requirement of 30, it is 27 + 10 - 3 - 30 = 4, so slots 4, 5 and 6 are filled.
    const int64_t firstFree = player.TrophyHuntTokens + Game::settings().TrophyHunt->StepTokens - tokens.amount -
                              (step ? step->Requirement() : 0);
    for (int64_t i = 0; i < tokens.amount; ++i) {
        // A reward that reaches into a new step can make `firstFree` negative: 31 tokens after a
        // reward of 3, with a requirement of 40, give -2. Slots are then filled from 0, as a
        // negative remainder would turn into a huge index in `size_t`. The modulo wraps tokens
        // that go past the last slot.
        const auto slot = static_cast<size_t>((firstFree < 0 ? i : firstFree + i) % slots);
        const Ref<Node> parent = slot < button.SlotParents.size() ? button.SlotParents[slot] : Ref<Node>();
        const Ref<Node> filled = slot < button.FilledSlots.size() ? button.FilledSlots[slot] : Ref<Node>();
        UniAmount one = tokens;
        one.amount = 1;
        one.FlyCurrency(BlockingType::THToken, view ? &view->GetNode() : nullptr, button.Slots[slot],
                        UIAnim::Config().THTokenAnim, nullptr, nullptr, 0, 0, 0, 0, [parent, filled] {
                            if (parent) {
                                UIAnim().PunchScale(parent);
                            }
                            if (filled) {
                                filled->SetActive(true);
                            }
                        });
    }
}

void FlyIntoCounter(const UniAmount& reward, Ref<UniAmountUI> view) {
    if (reward.id == UniIDs::Trophies) {
        Singleton<MainUI>::DoIfNotNull([&](const MainUI& lobby) { FlyIntoLeague(reward, view, lobby); });
    } else if (reward.id == UniIDs::TrophyHuntTokens) {
        Singleton<MainUI>::DoIfNotNull([&](const MainUI& lobby) {
            if (lobby.TrophyHuntButton && lobby.TrophyHuntButton->GetNode().IsActiveInTree()) {
                FlyIntoRacerPass(reward, view, *lobby.TrophyHuntButton);
            }
        });
    } else if (reward.id == UniIDs::FWTokens) {
        Singleton<PopupFirstWeek>::DoIfNotNull([&](PopupFirstWeek& quest) {
            quest.FlyTokens(view ? &view->GetNode() : nullptr, static_cast<int32_t>(reward.amount));
        });
    } else {
        Singleton<TopBarUI>::DoIfNotNull([&](const TopBarUI& bar) { FlyIntoTopBar(reward, view, bar); });
    }
}

}  // namespace

// `EXPANDTO` is settled into materials or talents when it is granted, so meeting one here is
// logged as an error. Skins, cars, plates and the other kinds not tested for pass through without
// an effect.
void UniAmount::VisualCollect(Ref<UniAmountUI> rui) const {
    if (type == Type::CURRENCY && !id.empty()) {
        FlyIntoCounter(*this, rui);
    } else if (type == Type::EXPANDTO) {
        Console::Error("This hopefully doesn't happen!!!");
    } else if (type == Type::CURRENCY || type == Type::MAGNETSECONDS || type == Type::DOUBLESECONDS ||
               type == Type::STICKER) {
        PopupSystem::HideAll();
        ShowPopup<PopupSpecialReward>(*this);
    }
}

int UniAmount::FlyingItemCount(int64_t count) {
    // Large counts are strongly damped: 1 gives 1 icon, 50 gives 3, 1000 gives 8, and 10000 would
    // give 16 but is capped at 15. Raising the count to at least 1 gives zero an icon and spares
    // `pow` a negative base, for which it returns NaN with this exponent.
    const float items = std::pow(static_cast<float>(std::max<int64_t>(count, 1)), kFlyingItemExponent);
    return std::min(RoundToInt(items), kMostFlyingItems);
}

void UniAmount::FlyCurrency(BlockingType blocking, Ref<Node> start, Ref<SinkEffect> target, Ref<SpriteSet> sanim,
                            Ref<Slider> targetSlider, Ref<Text> targetText, int64_t max, int64_t fromValue,
                            int64_t toValue, float timeLengthOffset, std::function<void()> changeAction) const {
    const std::string format = CounterFormat(blocking, max);
    // Puts the old value on screen before the icons start, as the profile already holds the new
    // one.
    UIAnim::ShowCount(targetText, format, fromValue);

    UIAnim chain;
    chain.Block(blocking).UnCancellable();
    // `count` is a copy, so the action does not reach through `this`, which may be a short-lived
    // local such as `one` in `FlyIntoRacerPass`.
    chain.Action([=, count = amount](UIAnim&) { LaunchIcons(count, start, target, sanim, false, timeLengthOffset); });
    chain.WaitSinkEffect(target);

    if (targetSlider) {
        // The slider stops at `max`: 95 to 110 with a `max` of 100 ends at 100. The branch with
        // text alone counts on to `toValue`.
        chain.SliderAndText(targetSlider, targetText, format, fromValue, max != 0 ? std::min(toValue, max) : toValue);
        chain.UnBlock(blocking);
    } else if (targetText) {
        chain.NumericText(targetText, format, fromValue, toValue).UnBlock(blocking).PunchScale(targetText);
    }
    if (changeAction) {
        // Pass tokens come with neither slider nor text, so for them this is where the counter is
        // released.
        chain.UnBlock(blocking).Action([changeAction](UIAnim&) { changeAction(); });
    }
    chain.Action([](UIAnim&) { MPBehaviour::NotifyChange(Game::gamePlayer); });
}

void UniAmount::FlyCurrency(BlockingType blocking, Ref<UniAmountUI> rui, int64_t prev, int64_t current, int64_t amount,
                            Ref<Text> textToAnimate, Ref<SinkEffect> target, Ref<SpriteSet> animSprites,
                            std::string explosinEffect) {
    if (!rui) {
        return;
    }

    const std::string format = CounterFormat(blocking, 0);
    UIAnim::ShowCount(textToAnimate, format, prev);

    const Ref<Node> start = rui->Icon ? rui->Icon->GetNode() : rui->GetNode();
    UIAnim chain;
    chain.Block(blocking).Action([=](UIAnim&) {
        LaunchIcons(amount, start, target, animSprites, true);
        if (start && !explosinEffect.empty()) {
            ToastSystem::PlayEffect(explosinEffect, ToastSystem::PositionOver(*start));
        }
    });
    // The count starts after this fixed delay whether or not an icon has landed, while the other
    // overload waits for the target's sink effect.
    chain.Delay(kSecondsBeforeCount);

    if (textToAnimate) {
        chain.NumericText(textToAnimate, format, prev, current).UnBlock(blocking).PunchScale(textToAnimate);
    }
}

}  // namespace vt
