/*
 * Copies the remote settings into the static members that the game reads as its switches, and puts
 * their defaults back when the engine ends. Plain switches share a table that pairs a remote read
 * with a restore, while lists, records, tweets and the sharing address are read and reset one by
 * one. A new plain switch therefore needs one line in the table, and one of another kind needs a
 * step both in the read and in the reset. Values are taken anew at each read, so a key that has
 * gone from the settings doesn't leave its earlier value behind.
 */
#include "game/controller/RemoteSwitches.h"

#include <functional>

#include "events/MetaEvent.h"
#include "game/controller/RemoteSettings.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/ParseNumber.h"
#include "platform/scene/Engine.h"

namespace vt {

VT_RECORD(StringList, list);
VT_RECORD(StringIntList::StringInt, str, num);
VT_RECORD(StringIntList, list);

namespace {

constexpr int kMaxTweets = 100;

/// Reads a switch from the remote settings, and gives it back the value that it held when the process started.
struct Reader {
    std::function<void()> read;
    std::function<void()> restore;
};

/// The value that the switch holds now, at the start of the process, becomes its default.
template <class T>
Reader ReaderOf(std::string_view key, T& value) {
    // The default is copied, because the lambdas hold `value` by reference and a read overwrites
    // it. For RacePairLeague 19 is kept: a remote 25 gives 25, and a later read without the key
    // gives 19 again.
    const T fallback = value;
    // The key is captured as a view, so its text must outlive the reader. The string literals that
    // VT_SWITCH makes do.
    return {[key, &value, fallback] {
                if constexpr (std::same_as<T, bool>) {
                    value = RemoteSettings::GetBool(key, fallback);
                } else if constexpr (std::same_as<T, int>) {
                    value = RemoteSettings::GetInt(key, fallback);
                } else if constexpr (std::same_as<T, float>) {
                    value = RemoteSettings::GetFloat(key, fallback);
                } else {
                    value = RemoteSettings::GetString(key, fallback);
                }
            },
            [&value, fallback] { value = fallback; }};
}

// The name serves as both key and member, so renaming a switch also changes the key that is looked
// up.
#define VT_SWITCH(name) ReaderOf(#name, RemoteSwitches::name)

// Built during static initialization, after the inline members that the header defines above it,
// so each entry captures the value written there.
const std::vector<Reader> kPlainSwitches{
    VT_SWITCH(MustBeOnlineToRace),
    VT_SWITCH(TimeToInterruptRace),
    VT_SWITCH(MustHaveReplaysCheckLeague),
    VT_SWITCH(AdDoubleUpRewards),
    VT_SWITCH(CloudRaceUploadChance),
    VT_SWITCH(CloudRacePreload),
    VT_SWITCH(CloudRacePreloadMinCount),
    VT_SWITCH(ReliableLeagueRaceRequest),
    VT_SWITCH(ReplayCatchUp),
    VT_SWITCH(ReplayVerifyDistance),
    VT_SWITCH(RacePairLeague),
    VT_SWITCH(RacePairDelayMinutes),
    VT_SWITCH(RacePairMinOvertakes),
    VT_SWITCH(RacePairResultDiff),
    VT_SWITCH(DCbaseTO),
    VT_SWITCH(DCafkTO),
    VT_SWITCH(DCenergyTO),
    VT_SWITCH(DCwinrateTO),
    VT_SWITCH(DCgmTO),
    VT_SWITCH(DCpaymentTO),
    VT_SWITCH(DCExtraSecControl),
    VT_SWITCH(CloudSavingWait),
    VT_SWITCH(CloudLoadingWait),
    VT_SWITCH(CloudAndroidMinWait),
    VT_SWITCH(CloudAndroidMaxWait),
    VT_SWITCH(ForcedUpdateVersion),
    VT_SWITCH(SuggestedUpdateVersion),
    VT_SWITCH(ForcedUpdateVersionCN),
    VT_SWITCH(SuggestedUpdateVersionCN),
    VT_SWITCH(ForcedUpdateVersionGP),
    VT_SWITCH(SuggestedUpdateVersionGP),
    VT_SWITCH(NetworkFallbackCount),
    VT_SWITCH(NetworkUPDTimeout),
    VT_SWITCH(NoNetworkInRace),
    VT_SWITCH(TCNSplitLevel),
    VT_SWITCH(DWLoadOptimization),
    VT_SWITCH(ForceChallengeHTTP),
    VT_SWITCH(AWSRemoteConfig),
    VT_SWITCH(ABTestOff),
    VT_SWITCH(WelcomeBack),
    VT_SWITCH(DisableVIP),
    VT_SWITCH(DisableGrowthFund),
    VT_SWITCH(DisableTasks),
    VT_SWITCH(DisablePiggyBank),
    VT_SWITCH(DisableFWT),
    VT_SWITCH(DisableVeloRank),
    VT_SWITCH(FasterVelorank),
    VT_SWITCH(CollectAll),
    VT_SWITCH(SStakesEnabled),
    VT_SWITCH(AdsAllowed),
    VT_SWITCH(CNAdsDebugMode),
    VT_SWITCH(PayDiff),
    VT_SWITCH(CNIapServOnlyCheck),
    VT_SWITCH(MaxCJLH),
};

/// Pieces that are empty or no whole number are skipped.
std::vector<int> ReadNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, ",")) {
        // A dropped piece leaves no gap: "5,x,7" gives 5 and 7, with 7 at index 1.
        if (const auto number = ParseNumber<int>(piece)) {
            numbers.push_back(*number);
        }
    }
    return numbers;
}

std::vector<std::string> ReadTweets() {
    std::vector<std::string> tweets;
    for (int i = 0; i < kMaxTweets; ++i) {
        const std::string key = fmt::format("Tweet{}", i);
        // The first missing number ends the list: with Tweet0, Tweet1 and Tweet3 present, two
        // tweets are read.
        if (!RemoteSettings::HasKey(key)) {
            break;
        }
        tweets.push_back(RemoteSettings::GetString(key));
    }
    return tweets;
}

/// A record travels as a text that holds JSON. `Box` is an optional or a shared_ptr, and stays empty on failure.
template <class Box>
Box ReadRecord(std::string_view key) {
    const std::string json = RemoteSettings::GetString(key);
    try {
        // An absent key and an empty text both give an empty box without an error in the log.
        return json.empty() ? Box() : Json::Read<Box>(json);
    } catch (const MalformedDataError& error) {
        Console::Error("The remote setting {} is damaged: {}", key, error.what());
        return Box();
    }
}

// The switches that the remote settings of a run gave go with its engine.
const bool forgetsSwitches = Engine::ForgetAtEnd([] {
    for (const Reader& read : kPlainSwitches) {
        read.restore();
    }
    // Whatever has no entry in the table must be reset here, or it would carry over into the next
    // engine of the same process.
    RemoteSwitches::ShareFriendUrl = std::string(RemoteSwitches::kDefaultShareFriendUrl);
    RemoteSwitches::LeagueGainDiffsN.clear();
    RemoteSwitches::AdditionalLeaderboards.reset();
    RemoteSwitches::AdditionalProfanities.reset();
    RemoteSwitches::ProfileRequests.reset();
    RemoteSwitches::Tweets.clear();
    RemoteSwitches::MEvent = nullptr;
});

}  // namespace

void RemoteSwitches::ReadRemoteSwitches() {
    for (const Reader& read : kPlainSwitches) {
        read.read();
    }

    ShareFriendUrl = RemoteSettings::GetString("ShareFriendUrl", "velotrax://");
    const std::string gains = RemoteSettings::GetString("LeagueGainDiffsN");
    Console::Info("Remote lgains: {}", gains);
    LeagueGainDiffsN = ReadNumbers(gains);
    AdditionalLeaderboards = ReadRecord<std::optional<StringList>>("AdditionalLeaderboards");
    AdditionalProfanities = ReadRecord<std::optional<StringList>>("AdditionalProfanities");
    ProfileRequests = ReadRecord<std::optional<StringIntList>>("ProfileRequests");
    Tweets = ReadTweets();
    MEvent = ReadRecord<std::shared_ptr<MetaEvent>>("MetaEventFix");
}

}  // namespace vt
