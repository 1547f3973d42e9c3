/*
 * Holds the rules that other code asks the profile about: game time, test groups, claimed ids,
 * timed effects and language, along with the resets for events and seasons. Time comes from Now(),
 * which does not fall behind the highest moment noted in the running profile, and effects are
 * measured against it. Claims form one ordered list of "type-id" entries, oldest first, and
 * RegisterClaimedID cleans and trims it.
 */
#include <algorithm>

#include "events/EEventType.h"
#include "framework/activitylog/CJLHHelper.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/ClaimedTypes.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "online/CloudKit.h"
#include "platform/core/Lists.h"
#include "platform/core/text/Strings.h"
#include "platform/device/Device.h"
#include "progress/SeasonData.h"
#include "progress/Tasks.h"

namespace vt {
namespace {

constexpr float kEvenSplit = 0.5f;
constexpr float kSmallGroupShare = 0.3f;
constexpr ptrdiff_t kClaimsKeptPerType = 12;
constexpr char kClaimSeparator = '-';

std::string ClaimEntry(std::string_view type, std::string_view id) {
    return fmt::format("{}{}{}", type, kClaimSeparator, id);
}

// Only the first separator counts, so ids may contain dashes: "gift-7-2" has the type "gift". An
// entry without a separator is never valid.
bool HasKnownClaimType(std::string_view entry) {
    const size_t separator = entry.find(kClaimSeparator);
    return separator != std::string_view::npos &&
           std::ranges::any_of(ClaimedTypes::AllTypes,
                               [&](std::string_view type) { return Contains(type, entry.substr(0, separator)); });
}

// Keeps one entry for each type by updating an existing one. The end is replaced, whereas the race
// pass mark, once set, stays.
void SetEffectEnd(GamePlayer& player, SpecialEffect::Type type, DateTime end, bool isRacerPass) {
    auto effect = FindBy(player.CurrentEffects, &SpecialEffect::type, type);
    if (!effect) {
        effect = player.CurrentEffects.emplace_back(std::make_shared<SpecialEffect>(SpecialEffect{.type = type}));
    }
    effect->end = end.ToBinary();
    effect->isRacePass = effect->isRacePass || isRacerPass;
}

}  // namespace

// The argument has no effect. If the corrected clock says 10:00 and the running profile has
// already noted 11:00, the answer is 11:00, so setting a clock back gains nothing. Before a
// profile is running, the corrected clock counts alone.
DateTime GamePlayer::Now(bool /*counterCheating*/) {
    const DateTime now = Game::CorrectedNow();
    return Game::gamePlayer ? std::max(now, DateTime::FromBinary(Game::gamePlayer->HighestNow)) : now;
}

DateTime GamePlayer::Today(bool counterCheating) {
    return Now(counterCheating).Midnight();
}

// Advances the two values by which MergeIn picks the winning copy, so progress that skips this
// call can lose against another copy.
void GamePlayer::AddActionCounter(int32_t actions) {
    ActionCounter += actions;
    HighestNow = Now().ToBinary();
    CJLHHelper::HandleGemValue(*this);
}

bool GamePlayer::IsABGroup(ABGROUP group) {
    // With tests off every group answers no, so callers cannot assume that A or B must hold.
    if (Game::ABTestOff) {
        return false;
    }

    // One draw serves two independent splits. A draw of 0.4 is in GROUP_A and GROUP_Big, but not
    // in GROUP_B or GROUP_Small.
    const float draw = Game::gamePlayer ? Game::gamePlayer->ABGrp : Game::TempABGroup;
    switch (group) {
        case ABGROUP::GROUP_A:
            return draw < kEvenSplit;
        case ABGROUP::GROUP_B:
            return draw >= kEvenSplit;
        case ABGROUP::GROUP_Small:
            return draw < kSmallGroupShare;
        case ABGROUP::GROUP_Big:
            return draw >= kSmallGroupShare;
    }
    return false;
}

bool GamePlayer::CanClaimID(std::string_view type, std::string_view id) const {
    return !Holds(LastClaimedIDs, ClaimEntry(type, id));
}

// Registering the same id twice leaves a single entry.
void GamePlayer::RegisterClaimedID(std::string_view type, std::string_view id) {
    ClearInvalidClaimedID();
    if (!CanClaimID(type, id)) {
        return;
    }

    LastClaimedIDs.push_back(ClaimEntry(type, id));
    const auto isOfType = [&](const std::string& entry) { return entry.starts_with(type); };
    // New entries go to the back, so the first match is the oldest. A thirteenth claim pushes out
    // the first, whose id CanClaimID then accepts again.
    while (std::ranges::count_if(LastClaimedIDs, isOfType) > kClaimsKeptPerType) {
        LastClaimedIDs.erase(std::ranges::find_if(LastClaimedIDs, isOfType));
    }
}

void GamePlayer::ClearInvalidClaimedID() {
    // A type has to be covered by ClaimedTypes::AllTypes, or its entries vanish at the next
    // registration. Empty entries are left in place.
    std::erase_if(LastClaimedIDs, [](const std::string& entry) { return !entry.empty() && !HasKnownClaimType(entry); });
}

DateTime GamePlayer::GetSpecialEffectEnd(SpecialEffect::Type type) const {
    const auto effect = FindBy(CurrentEffects, &SpecialEffect::type, type);
    return effect ? DateTime::FromBinary(effect->end) : DateTime();
}

void GamePlayer::SetSpecialEffect(SpecialEffect::Type type, int32_t seconds, bool isRacerPass) {
    // Time is added to what remains: 60 seconds on top of 40 left gives 100, while an expired or
    // absent effect runs 60 seconds from now.
    SetEffectEnd(*this, type, std::max(Now(), GetSpecialEffectEnd(type)).AddSeconds(seconds), isRacerPass);
}

// Sets the end outright, so it can shorten a running effect as well as extend it. An end in the
// past is ignored.
void GamePlayer::SetSpecialEffectSpecificEnd(SpecialEffect::Type type, DateTime end, bool isRacerPass) {
    if (end >= Now()) {
        SetEffectEnd(*this, type, end, isRacerPass);
    }
}

Lang GamePlayer::GetSystemLanguage() {
    const GameSettings& settings = Game::settings();
    if (settings.CNVersion) {
        return Lang::Chinese;
    }

    const auto mapping =
        std::ranges::find(settings.LanguageMap, Device::Current().language, &LanguageMapping::SystemLanguage);
    // A device language without a mapping gets the default language.
    return mapping != settings.LanguageMap.end() ? mapping->GameLanguage : settings.DefaultLanguange;
}

void GamePlayer::SetSystemLanguage() {
    Language = GetSystemLanguage();
    CloudKit::SetSystemLanguage();
}

void GamePlayer::ClearBigEventData() {
    EventName.clear();
    Event1 = Event2 = Event3 = Event4 = 0;
    EventStages.clear();
    EventBigOffers.clear();
    EventSmallOffers.clear();
    EventCollectedMilestones.clear();
    BoughtDailyDeals.clear();
    EventPass1 = false;
    EventPassClaim0 = EventPassClaim1 = 0;
    EventSpins = EventGuarantee = 0;
    // A new object instead of a cleared one, so whoever still holds the old tasks does not see
    // them change.
    EventTasks = std::make_shared<Tasks>();
    RemoveEventType(EEventType::SpeedStake);
}

// Covers everything ClearBigEventData resets, plus the stakes and the second set of tasks.
void GamePlayer::ClearSpeedStakeEventData() {
    ClearBigEventData();
    EventStakes.clear();
    NewEventTasks = std::make_shared<Tasks>();
}

void GamePlayer::RemoveEventType(EEventType /*type*/) {
    const auto name = std::ranges::find(EventTypeName, "SpeedStake");
    if (name == EventTypeName.end()) {
        return;
    }

    // The two lists run in parallel, but the login list may be shorter. The index has to be used
    // before the name is erased, since erasing invalidates the iterator.
    if (const ptrdiff_t index = name - EventTypeName.begin(); index < std::ssize(EventTypeLastLogin)) {
        EventTypeLastLogin.erase(EventTypeLastLogin.begin() + index);
    }
    EventTypeName.erase(name);
}

void GamePlayer::ResetChallenges() {
    SpeedHunters.clear();
    DailyStars.clear();
}

void GamePlayer::ResetSeason() {
    ClaimedSeasons.clear();
    ActiveSeason = std::make_shared<SeasonData>();
    RemoteSeason = std::make_shared<SeasonData>();
    // Requested only after both seasons are blank, so that the update starts from an empty state.
    SeasonData::UpdateSeasonInfo();
}

void GamePlayer::ClearPurchaseRecovery() {
    WXPOID.clear();
    APPOID.clear();
    DDealCurrentID.clear();
    POIProduct.clear();
}

}  // namespace vt
