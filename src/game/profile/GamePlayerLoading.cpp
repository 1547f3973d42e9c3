/*
 * Produces the profile the game runs on: a fresh one, one read from local storage, or one unpacked
 * from downloaded bytes. A readable document is first tested for age, and one that is too old is
 * backed up and replaced by a new profile. Whatever remains passes through compensations,
 * consistency repairs, sorting, default filling and version stamping, and only then is the
 * player's absence measured. MergeIn settles which of two copies is further along and overwrites
 * this object in place. The repairs can run more than once on the same profile, so each of them
 * has to tolerate repetition.
 */
#include <algorithm>

#include "framework/component/MappedResource.h"
#include "framework/compression/Compression.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/inbox/InboxConfig.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/RaceCollection.h"
#include "online/CloudKit.h"
#include "platform/core/Lists.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/random/Random.h"
#include "platform/device/Device.h"
#include "platform/storage/SettingsStore.h"
#include "shop/EnergyConfig.h"
#include "social/InboxMessage.h"

namespace vt {
namespace {

constexpr int kNameCodeLength = 5;
constexpr double kWelcomeBackAbsenceDays = 7;
constexpr double kWelcomeBackIntervalDays = 30;

/// From the base up to just under twice as much.
int64_t DrawStartingFunds(int64_t base) {
    // The cast means that base has to fit in 32 bits. With a base of 100 the result lies between
    // 100 and 199.
    return base + Random::Int(0, static_cast<int32_t>(base));
}

/// The tutorial counts as the first race of the first league, and as won.
void BookTutorialRace(GamePlayer& player) {
    const auto addReward = [&](std::string_view currency, int64_t amount) {
        player.RaceCollection->win.push_back(UniAmount::Currency(currency, static_cast<int32_t>(amount)));
    };

    player.SetRace(1);
    player.RaceCollection->state = RaceCollectionState::Won;
    if (LoadingUI::TutorialCollectedCoins > 0) {
        addReward(UniIDs::SoftCurrency, LoadingUI::TutorialCollectedCoins);
    }
    addReward(UniIDs::TrophyHuntTokens, 1);
    // Without a meta game there is no league to ask, so a single trophy is booked. With one, the
    // list of leagues must not be empty, since at(0) throws.
    addReward(UniIDs::Trophies, Game::metaGame ? Game::settings().LeagueProgress->Leagues.at(0)->TrophyGain : 1);
}

void AddDefaultPlates(GamePlayer& player) {
    for (const std::string& plate : Game::settings().DefaultPlates) {
        // Both ConsistencyCheck and FillInEmptyData come through here, so plates that are already
        // unlocked must not be added twice.
        AddIfMissing(player.UnlockedPlates, plate);
    }
}

/// Outside the China edition, an account without a stored profile falls back to the one that belongs to no account.
std::string StoredOrAnonymous(std::string id) {
    return SettingsStore::Has(ProfileKeys::Document(id)) ? id : "";
}

/// The error is logged without the document, which holds the access token.
std::shared_ptr<GamePlayer> ReadDocument(std::string_view document, std::string_view origin) {
    try {
        auto player = std::make_shared<GamePlayer>();
        // If this throws halfway, the partly filled profile is dropped with the local pointer and
        // the caller gets null.
        Json::ReadOver(document, *player);
        return player;
    } catch (const MalformedDataError& error) {
        Console::Error("The {} profile cannot be read: {}", origin, error.what());
        return nullptr;
    }
}

void KeepBackup(std::string_view id, std::string_view label, std::string document) {
    SettingsStore::SetString(ProfileKeys::Backup(id, label), std::move(document));
    if (SettingsStore::Save()) {
        Console::Info("Backed Up Save");
    }
}

/// None for a damaged document, which is kept.
std::shared_ptr<GamePlayer> ReadStored(std::string_view id) {
    // The raw text is held here because a failed read still needs it for the backup.
    std::string document = SettingsStore::GetString(ProfileKeys::Document(id));
    if (auto player = ReadDocument(document, "stored")) {
        return player;
    }

    // The digest keeps a second accident from overwriting what the first one left.
    const std::string label = "damaged-" + Compression::Md5SumUnSafe(document);
    // The label has to be finished before this line, which moves the document away. Reading the
    // same damaged text again yields the same label, so it lands on the same backup key.
    KeepBackup(id, label, std::move(document));
    return nullptr;
}

// Hands back the same pointer when the profile is recent enough. LoadOrCreate compares pointers to
// learn whether a replacement took place.
std::shared_ptr<GamePlayer> ReplaceIfTooOld(std::shared_ptr<GamePlayer> player) {
    if (!GamePlayer::IsOldVersion(*player)) {
        return player;
    }

    // The backup is filed under the profile's own ProcessedVersion, so it has to be written before
    // any merge raises that version.
    GamePlayer::BackupSave(*player);
    return GamePlayer::CreateNew();
}

// Runs after the repairs, because UpdateTrophyHunt may turn the week and thereby change what
// TrophyHuntSubscribed answers.
void NoteLongAbsence(GamePlayer& player) {
    // A profile whose clock was never set has no absence to measure, so the clock merely starts
    // here.
    if (player.HighestNow == GamePlayer::kClockUnset) {
        player.HighestNow = Game::CorrectedNow().ToBinary();
        return;
    }

    const TimeSpan absence = GamePlayer::Now(false) - DateTime::FromBinary(player.HighestNow);
    // The flag is only ever raised here. Eight days away with the last welcome 31 days ago raises
    // it; six days away, or a welcome exactly 30 days ago, does not.
    if (Game::WelcomeBack && !player.TrophyHuntSubscribed() && player.IsMonthSinceLastWelcomeBack() &&
        absence.TotalDays() >= kWelcomeBackAbsenceDays) {
        player.WelcomeBack = true;
    }
}

// Versions only move up: each field becomes the greater of its stored value and this build's.
void MergeVersions(GamePlayer& player) {
    player.ProcessedVersion = GamePlayer::MergeProcessedVersion(player.ProcessedVersion);
    player.LastAppVersion = GamePlayer::MergeAppVersion(player.LastAppVersion);
}

// MergeVersions comes last so that Compensations still sees the version the profile arrived with.
// FillInEmptyData follows ConsistencyCheck because the check may remove every card, and the single
// card it then adds needs no sorting.
void BringUpToDate(GamePlayer& player) {
    player.Compensations();
    player.ConsistencyCheck();
    player.SortOwnedCards();
    player.FillInEmptyData();
    MergeVersions(player);
}

/// A copy from the cloud is checked again once it carries this build's versions.
void BringDownloadUpToDate(GamePlayer& player) {
    player.Compensations();
    player.ConsistencyCheck();
    MergeVersions(player);
    player.ConsistencyCheck();
    player.SortOwnedCards();
    player.FillInEmptyData();
}

/// The server knows the account by its confirmed token, so that must survive whichever copy wins.
void ShareConfirmedToken(const GamePlayer& from, GamePlayer& to) {
    // Works in one direction only and never replaces a token that is already confirmed.
    if (from.AccessTokenConfirmed && !to.AccessTokenConfirmed) {
        to.AccessToken = from.AccessToken;
        to.AccessTokenConfirmed = true;
    }
}

}  // namespace

std::shared_ptr<GamePlayer> GamePlayer::CreateNew() {
    GameSettings& settings = Game::settings();
    auto player = std::make_shared<GamePlayer>();
    if (settings.CNVersion) {
        player->CloudKitID = CloudKit::CN_LOGINID;
        player->Language = Lang::Chinese;
    }

    player->SetHardCurrency(DrawStartingFunds(settings.LeagueProgress->StartingHC));
    player->SetSoftCurrency(DrawStartingFunds(settings.LeagueProgress->StartingSC));
    player->Energy = settings.EnergyConfig->BaseMaxEnergy;
    // Booked ahead of the repairs, so that ClampRace and the other checks see the profile with its
    // first race in place.
    BookTutorialRace(*player);

    BringUpToDate(*player);
    player->SetSystemLanguage();
    if (Game::isDebugBuild()) {
        // A message that expires and pays, so that the inbox can be tried at once.
        player->Inbox.push_back(settings.InboxConfig->DebugTemplate.MakeInstance());
    }

    player->Name = GetDefaultName();
    if (const auto plates = MappedResourceMap::GetInstances(kPlateTemplates); !plates.empty()) {
        // Without any plate template the field keeps its initial value.
        player->Plate = plates.front();
    }
    // ConsistencyCheck has already filled this from Now(), which is never earlier than the
    // HighestNow of the running profile. The wall clock replaces that value.
    player->ProfileCreation = WallClock::Now().ToBinary();
    player->LastResults.resize(LastResultCount, false);
    return player;
}

std::string GamePlayer::GetDefaultName() {
    return Game::localization->Get("DEFAULTPLAYERNAME") + " " + LHelp::GetRandomCode(kNameCodeLength);
}

// Outside the China edition the account is resolved first, so a document under either the last
// account or the anonymous id counts. The China edition has no such fallback and rejects certain
// ids outright.
bool GamePlayer::HasSave() {
    if (!Game::settings().CNVersion) {
        return SettingsStore::Has(ProfileKeys::Document(SaveCloudID()));
    }

    const std::string id = SettingsStore::GetString(ProfileKeys::kLastAccount, CNVersionEmptyIDMarker);
    // Off Android, an id such as "_ab12" is rejected while "_ab.12" passes because of its dot. On
    // Android neither is rejected on this ground.
    const bool isPhoneAccount = !Device::IsAndroid() && id.starts_with('_') && !Holds(id, '.');
    return id != CNVersionEmptyIDMarker && !isPhoneAccount && SettingsStore::Has(ProfileKeys::Document(id));
}

std::string GamePlayer::SaveCloudID() {
    return StoredOrAnonymous(SettingsStore::GetString(ProfileKeys::kLastAccount));
}

// An empty id means the account that was last written locally. Always returns a profile: a
// missing, damaged or outdated document leads to a new one.
std::shared_ptr<GamePlayer> GamePlayer::LoadOrCreate(std::string_view id) {
    std::string account = id.empty() ? SettingsStore::GetString(ProfileKeys::kLastAccount) : std::string(id);
    if (!Game::settings().CNVersion) {
        account = StoredOrAnonymous(account);
    }
    if (!SettingsStore::Has(ProfileKeys::Document(account))) {
        return CreateNew();
    }

    const auto stored = ReadStored(account);
    auto player = stored ? ReplaceIfTooOld(stored) : CreateNew();
    // True only for a profile that was read and kept. If reading failed, stored is null and player
    // is not, so a new profile gets no baseline digest.
    if (player == stored) {
        // Taken before the repairs, so that the first save writes only if they, or play, have changed something.
        player->LastSaveHash = player->LastCloudSaveHash = player->Digest();
    }

    // A profile from CreateNew has been through this once already and goes through it again here.
    BringUpToDate(*player);
    NoteLongAbsence(*player);
    return player;
}

// Returns null if the document cannot be read, leaving the choice to the caller. Unlike the local
// variant it creates no substitute in that case, keeps no copy of the damaged text and sets no
// baseline digest.
std::shared_ptr<GamePlayer> GamePlayer::LoadOrCreate(ByteView data) {
    const auto downloaded = ReadDocument(Compression::DeCompressString(data), "cloud");
    if (!downloaded) {
        return nullptr;
    }

    auto player = ReplaceIfTooOld(downloaded);
    BringDownloadUpToDate(*player);
    NoteLongAbsence(*player);
    return player;
}

void GamePlayer::BackupSave(const GamePlayer& player) {
    KeepBackup(player.CloudKitID, player.ProcessedVersion, Json::Write(player));
}

// One copy wins as a whole; fields are not mixed, apart from the confirmed token. The loser may be
// either side, so `other` can be changed too.
void GamePlayer::MergeIn(GamePlayer& other) {
    // Pairs compare by their first element, and the clock only breaks ties. A copy with 12 actions
    // beats one with 10 even if the latter has a later clock, and on a full tie this object stays
    // as it is.
    const bool otherWins = std::pair(other.ActionCounter, other.HighestNow) > std::pair(ActionCounter, HighestNow);
    if (!otherWins) {
        ShareConfirmedToken(other, *this);
        return;
    }

    // Must precede the copy below, which would otherwise overwrite the confirmed token held here.
    ShareConfirmedToken(*this, other);
    PopupSystem::HideAll();
    // Going through JSON fills the existing object, so everyone holding a pointer to it sees the
    // merged data.
    Json::ReadOver(Json::Write(other), *this);
    Compensations();
    ConsistencyCheck();
}

// Versions are compared as text, and a profile exactly at the limit is kept.
bool GamePlayer::IsOldVersion(const GamePlayer& player) {
    return player.ProcessedVersion < ResetAccountIfOlderThan;
}

std::string GamePlayer::MergeProcessedVersion(std::string_view current) {
    return std::string(std::max(current, Version));
}

std::string GamePlayer::MergeAppVersion(std::string_view current) {
    return std::max(std::string(current), CloudKit::GetVersionDescription());
}

void GamePlayer::Compensations() {
    const auto inbox = Game::settings().InboxConfig;
    inbox->Compensation(*this);
    inbox->ProcessVersionMessages(*this);
}

// Brings a profile back within the rules without assuming that it was valid before. The Trophy
// Hunt update at the end can also mail rewards and start a new week.
void GamePlayer::ConsistencyCheck() {
    ClampRace();
    // COMINGSOON itself is the highest type that stays.
    std::erase_if(Cards, [](const auto& card) {
        return card->type < MetaGame::ECard() || card->type > MetaGame::ECard::COMINGSOON;
    });
    AddDefaultPlates(*this);

    // Once true this stays true, even after a subscription lapses. It has to be worked out before
    // UpdateTrophyHunt, which may clear the verification that TrophyHuntSubscribed relies on.
    DidIAP = DidIAP || TrophyHuntSubscribed() || !IAPs.empty() ||
             std::ranges::any_of(BoughtSpecialDeals, &SpecialDealState::processed);
    if (ProfileCreation == 0) {
        ProfileCreation = Now().ToBinary();
    }
    DeviceModel = Device::Current().model;
    DeviceOS = Device::Current().operatingSystem;

    UpdateTrophyHunt();
}

void GamePlayer::FillInEmptyData() {
    if (Cards.empty()) {
        Cards.push_back(std::make_shared<Card>(Game::settings().StartingCar));
    }
    AddDefaultPlates(*this);
}

// Save sorts as well before it takes the digest, so that the mere order of cards of different
// types does not count as a change.
void GamePlayer::SortOwnedCards() {
    std::ranges::sort(Cards, {}, &Card::type);
}

bool GamePlayer::IsMonthSinceLastWelcomeBack() const {
    // Zero means that no welcome has been recorded yet.
    return LastWelcomeBack == 0 ||
           (Now() - DateTime::FromBinary(LastWelcomeBack)).TotalDays() > kWelcomeBackIntervalDays;
}

}  // namespace vt
