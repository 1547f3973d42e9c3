#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

struct MetaEvent;

struct StringList {
    std::vector<std::string> list;
};

struct StringIntList {
    struct StringInt {
        std::string str;
        int num = 0;
    };

    std::vector<StringInt> list;
};

/// What can be tuned without a release. Each switch is named like its key in the remote settings, and is read as a
/// member of Game. The values here are those that hold while the remote settings say nothing.
struct RemoteSwitches {
    // Races.
    static inline bool MustBeOnlineToRace = false;
    static inline float TimeToInterruptRace = -1;  ///< seconds in the background; 0 or less is never
    static inline int MustHaveReplaysCheckLeague = 32;
    static inline std::vector<int> LeagueGainDiffsN;  ///< extra trophies for a win, by league
    static inline bool AdDoubleUpRewards = true;

    // Recorded runs.
    static inline float CloudRaceUploadChance = 1;
    static inline int CloudRacePreload = 1;
    static inline int CloudRacePreloadMinCount = 0;
    static inline bool ReliableLeagueRaceRequest = true;
    static inline float ReplayCatchUp = 0.1f;       ///< per second
    static inline float ReplayVerifyDistance = 50;  ///< scene units
    static inline int RacePairLeague = 19;
    static inline int RacePairDelayMinutes = 30;
    static inline int RacePairMinOvertakes = 1;
    static inline float RacePairResultDiff = 1;  ///< seconds

    // The factors by which an opponent is chosen.
    static inline float DCbaseTO = 1;
    static inline float DCafkTO = 1;
    static inline float DCenergyTO = 1;
    static inline float DCwinrateTO = 1;
    static inline float DCgmTO = 0;
    static inline float DCpaymentTO = 1;
    static inline float DCExtraSecControl = 1;

    // The cloud save, in seconds.
    static inline float CloudSavingWait = 10;
    static inline float CloudLoadingWait = 0;
    static inline float CloudAndroidMinWait = 30;
    static inline float CloudAndroidMaxWait = 180;

    // Updates: for iOS, the China edition and Android.
    static inline std::string ForcedUpdateVersion;
    static inline std::string SuggestedUpdateVersion;
    static inline std::string ForcedUpdateVersionCN;
    static inline std::string SuggestedUpdateVersionCN;
    static inline std::string ForcedUpdateVersionGP;
    static inline std::string SuggestedUpdateVersionGP;

    // The network.
    static inline int NetworkFallbackCount = 2;
    static inline float NetworkUPDTimeout = 2;  ///< seconds
    static inline bool NoNetworkInRace = true;
    static inline int TCNSplitLevel = 0;
    static inline int DWLoadOptimization = 10;  ///< friends
    static inline bool ForceChallengeHTTP = false;
    static inline bool AWSRemoteConfig = true;

    // Features.
    static inline bool ABTestOff = false;
    static inline bool WelcomeBack = false;
    static inline bool DisableVIP = false;
    static inline bool DisableGrowthFund = false;
    static inline bool DisableTasks = false;
    static inline bool DisablePiggyBank = false;
    static inline bool DisableFWT = false;
    static inline bool DisableVeloRank = false;
    static inline bool FasterVelorank = true;
    static inline bool CollectAll = true;
    static inline bool SStakesEnabled = true;
    static inline std::shared_ptr<MetaEvent> MEvent;  ///< from the key "MetaEventFix"

    // Adverts and payments.
    static inline bool AdsAllowed = true;
    static inline bool CNAdsDebugMode = false;
    static inline bool PayDiff = false;
    static inline bool CNIapServOnlyCheck = true;

    // The community.
    static constexpr std::string_view kDefaultShareFriendUrl = "https://share.velotrax.invalid/?";
    static inline std::string ShareFriendUrl{kDefaultShareFriendUrl};
    static inline int MaxCJLH = 1024;  ///< characters of the activity log
    static inline std::optional<StringList> AdditionalLeaderboards;
    static inline std::optional<StringList> AdditionalProfanities;
    static inline std::optional<StringIntList> ProfileRequests;  ///< player ids with request numbers
    static inline std::vector<std::string> Tweets;               ///< from the keys "Tweet0" to "Tweet99"

protected:
    /// Gives every switch its remote value, or else its default.
    static void ReadRemoteSwitches();
};

}  // namespace vt
