/*
 * Checks the account at start-up and carries the services' answers over to the frame loop. The
 * first component to wake becomes Instance; its start leads through StartCloudKit to a routine
 * that waits for the game and its profile, settles the status and then begins the cloud save
 * check. The static callbacks make sure that Instance exists, update the status or flags at once,
 * and leave longer work in Scheduled, which OnFrame starts in order.
 */
#include "online/CloudKit.h"

#include <algorithm>

#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/MainUI.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace vt {

VT_ENUM(CloudKit::Status, UNKNOWN, LOGGEDIN, RESTRICTED, NOACCOUNT, ERROR, CHECKING);
VT_CLASS(CloudKit, Component);

namespace {

constexpr float kLeagueCheckSeconds = 30;

constexpr int kSaveFailed = -1;
// The results that a load reports. Any number besides these two counts as a failure and sets the
// status to ERROR.
constexpr int kProfileFound = 0;
constexpr int kNothingStored = -2;

/// What a native account check means by its number.
std::optional<CloudKit::Status> StatusOf(int result) {
    using enum CloudKit::Status;
    switch (result) {
        case -1:
        case 0:
            return ERROR;
        case 1:
            return LOGGEDIN;
        case 2:
            return RESTRICTED;
        case 3:
            return NOACCOUNT;
        // For any number outside -1 to 3, CheckAccountCallback logs it and leaves the status as it
        // was.
        default:
            return std::nullopt;
    }
}

// Must come first in each callback, since they go on to use Instance without another test.
bool CanTakeCallback() {
    if (!CloudKit::Instance) {
        Console::Info("Callback from CloudKit, but behaviour is missing!");
    }
    return static_cast<bool>(CloudKit::Instance);
}

}  // namespace

void CloudKit::OnWake() {
    // A later component disables itself and has its whole node destroyed, so Instance keeps
    // pointing to the first.
    if (Instance) {
        SetEnabled(false);
        return Destroy(GetNode());
    }

    Instance = this;
    Scene::KeepAcrossLoads(GetNode());
}

void CloudKit::OnStart() {
    StartCloudKit(0);
    StartRoutine(StartGameCenter());
}

void CloudKit::OnFrame() {
    // A first step may schedule more, which then starts in this frame too.
    for (size_t next = 0; next < Scheduled.size(); ++next) {
        StartRoutine(std::move(Scheduled[next]));
    }
    Scheduled.clear();
}

void CloudKit::StartCloudKit(int retryCount) {
    InitTapTap();
    StartRoutine(StartCloudKitCo(retryCount));
}

Routine CloudKit::StartCloudKitCo(int retryCount) {
    // A count of 0, as at start-up, still gives one attempt; 3 gives up to three, ending early on
    // a login.
    for (int attempt = 0; attempt < std::max(retryCount, 1); ++attempt) {
        co_await Until([] { return Singleton<Game>::Instance() && Game::gamePlayer; });

        StartGettingAPNToken();
        CheckAccount(retryCount > 0);
        // CheckAccount sets LOGGEDIN before it returns, so the condition already holds when this
        // wait begins.
        co_await Until([this] { return status != Status::CHECKING; });
        if (status == Status::LOGGEDIN) {
            StartRoutine(CheckCloudkitSave());
        }

        // Races are requested on each attempt, whether or not the login worked.
        RequestSampleRaces();
        RequestNextRaces();
        if (status == Status::LOGGEDIN) {
            co_return;
        }
        co_await NextFrame();
    }
}

void CloudKit::CheckAccount(bool /*retrying*/) {
    // This only queues the indicator, whereas the status below changes at once.
    Indicate(CloudState::Processing);
    Diagnose("CheckAccount");
    status = Status::LOGGEDIN;
}

void CloudKit::Diagnose(std::string_view line) {
    if (GamePlayer::DebugSaveSystem) {
        Console::Info("{}", line);
    }
}

Routine CloudKit::SetIndicator(CloudState state) {
    co_await NextFrame();
    // Without a lobby the state is dropped, not kept for later.
    Singleton<MainUI>::DoIfNotNull([&](MainUI& lobby) { lobby.SetCloudState(state); });
}

Routine CloudKit::StartGameCenter() {
    co_await Until([] { return Game::gamePlayer != nullptr; });
    // Looks again every 30 seconds, and ends when the highest league is above League2. The profile
    // is tested on each turn because it may go away during the wait.
    while (Game::gamePlayer && Game::gamePlayer->HighestLeague() <= MetaGame::League::League2) {
        co_await Seconds(kLeagueCheckSeconds);
    }
}

void CloudKit::PushLeagueAchievements() {
    if (Game::isDebugBuild()) {
        Console::Info("Game center Achievement 1");
    }
}

void CloudKit::SavePlayerProfileCallback(int64_t timestamp, int local) {
    if (!CanTakeCallback()) {
        return;
    }
    if (local == kSaveFailed) {
        return Instance->Indicate(CloudState::Off);
    }

    Diagnose("Save to cloud successful");
    // Creates the follow-up without starting it; the next OnFrame does that. The flag below drops
    // right away, so it does not cover the follow-up.
    Instance->Scheduled.push_back(Instance->SavePlayerProfileSuccessful(timestamp, local));
    ProcessingSave = false;
}

void CloudKit::CheckAccountCallback(int result) {
    if (!CanTakeCallback()) {
        return;
    }

    if (const std::optional<Status> found = StatusOf(result)) {
        Instance->status = *found;
        // Only a login leaves the indicator alone. Every other known result switches it off.
        if (found != Status::LOGGEDIN) {
            Instance->Indicate(CloudState::Off);
        }
    } else {
        Console::Info("Unknown account result = {}", result);
    }
    Console::Info("Check Account result = {}", EnumName(Instance->status));
}

void CloudKit::LoadPlayerProfileCallback(int result, const std::string& cloudID, ByteView data) {
    if (!CanTakeCallback()) {
        // The flag is static and does not depend on a component, so it is cleared even when nobody
        // can take the answer. Otherwise it would go on reporting a fetch under way.
        ProcessingSave = false;
        return;
    }

    if (result == kProfileFound) {
        Console::Info("Loaded player profile from CK = {} length {}", result, data.size());
        // The bytes are copied because the routine runs in a later step, when the memory behind
        // the view may be gone. ProcessingSave stays set on this path, as the copy still has to be
        // processed.
        return Instance->Scheduled.push_back(Instance->ProcessCloudKitSave(ToBytes(data), cloudID, ""));
    }

    if (result == kNothingStored) {
        Console::Info("Save not found in cloud, probably new player.");
        // An empty cloud is no error: the status stays as it is, and only the routine for new
        // players is queued.
        Instance->Scheduled.push_back(ProcessNewPlayer(cloudID, ""));
    } else {
        Console::Info("Problem loading player profile from cloud {} {}", result, data.size());
        Instance->Indicate(CloudState::Off);
        Instance->status = Status::ERROR;
    }
    ProcessingSave = false;
}

// A new static with changing state has to join this list, or its value would carry over into the
// next engine in the same process.
const bool CloudKit::forgotten = Engine::RestoreAtEnd(
    Instance, ProcessingSave, TriedToLoadProfile, CN_LOGINID, WechatLoginDoneAction, CN_COMPLIANCEID, CN_COMPLIANCEDONE,
    CN_COMPLIANCEERROR, ComplianceDoneAction, RaceRequests, HasSystemPopup, WaitingForInputPopup, CurrentInputString,
    CurrentInputResult, textTexture, GeneratingTexture, schemaUrl, clipboard, CustomURLHandler, _LocaleCountry,
    pointScreenWidth, pointScreenHeight, ShowStorePageShowing, checkingSupportTicket, showingDebugMessage,
    versionDescription, lowPowerLastTimeCheck, lowPowerLastTimeValue);

}  // namespace vt
