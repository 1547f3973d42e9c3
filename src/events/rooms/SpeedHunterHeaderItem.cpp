/*
 * Runs the page header of the joined time-trial room. Assign binds a room, asks the server for
 * news through JoinOrUpdate, then draws the state and the standings, and a loop repeats this every
 * few seconds. The answer arrives in TakeReply, which stores the room in the player's SpeedHunters
 * list and has the page draw itself again, so fresh data reaches the header by way of the profile
 * and ChallengePageUI::Current. The static Sending and LastSending are shared by every caller and
 * hold traffic to one message at a time, spaced by the update time. The buttons start the race,
 * pay the reward or drop the room.
 */
#include "events/rooms/SpeedHunterHeaderItem.h"

#include "events/SpeedHunterConfig.h"
#include "events/SpeedHunterData.h"
#include "events/rooms/SpeedHunterItem.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/ClaimedTypes.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountDownTimers.h"
#include "framework/utilities/CountdownUI.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "online/network/MVNetwork.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "social/ChallengePageUI.h"

namespace vt {

VT_CLASS(SpeedHunterHeaderItem, MPBehaviour, ResultGroup, ErrorGroup, WinGroup, Rewards, CollectButton, RaceButton,
         OkButton, DescText, Timer);
VT_METHODS(SpeedHunterHeaderItem, Race, Back, OnOk, OnCollectReward);

namespace {

using EKey = Localization::EKey;

/// What the server calls a room that it does not know, or would not let the player into.
constexpr std::string_view kErrorRoom = "error";

DateTime EndOf(const SpeedHunterData& room) {
    return DateTime::FromBinary(room.EndTime);
}

/// An answer that set out before the player's latest run would take it back, and the next message would then send the
/// slower run; so the better of the two own runs is kept.
void KeepBestOwnRun(SpeedHunterBaseData& entry, const SpeedHunterData& reply) {
    const auto kept = entry.ToData()->MyRecord();
    const auto answered = reply.MyRecord();
    // A smaller Result is the better run. With 61.2 kept and 63.0 answered, the kept run is
    // written over the answer; with 60.5 answered, the answer stands. An answer without a run also
    // takes the kept one, and nothing is copied when either side has no own record.
    if (!kept || !answered || !kept->Raced() || (answered->Raced() && answered->Result <= kept->Result)) {
        return;
    }
    answered->Result = kept->Result;
    answered->ReplayData = kept->ReplayData;
    answered->RecordedLenght = kept->RecordedLenght;
    answered->Car = kept->Car;
}

}  // namespace

void SpeedHunterHeaderItem::Assign(std::shared_ptr<SpeedHunterData> room) {
    MPBehaviourOf::Assign(room);
    // The room is bound even when the node is hidden, but nothing is sent or drawn for it then.
    if (!room || !GetNode().IsActiveInTree() || !Game::gamePlayer) {
        return;
    }

    // Must come before ShowStandings, which takes its number of seats from DummyRecords.
    PrepareDummyRecords();
    JoinOrUpdate(room, kUpdateSeconds, /*autoRefresh=*/false);
    ShowState(room);
    ShowStandings(*room);

    // Refresh comes back here through ReAssign, so a loop that is still running must be left
    // alone; replacing it would cancel the routine from within itself.
    if (!RefreshCo.IsActive()) {
        RefreshCo.Cancel();
        RefreshCo = WatchedTask(Refresh(), *this);
    }
}

void SpeedHunterHeaderItem::PrepareDummyRecords() {
    if (!DummyRecords.empty()) {
        return;
    }
    // Each empty seat carries its own place, counted from 1, so the seat at index 2 shows place 3.
    // The list is made once, and a later change of NumberOfPlayers does not alter it.
    const int32_t seats = Game::settings().SpeedHunterConfig->NumberOfPlayers;
    for (int32_t place = 1; place <= seats; ++place) {
        DummyRecords.emplace_back(std::make_shared<SpeedHunterRecord>())->Place = place;
    }
}

// Picks one of four states, and the order of the tests matters: an empty ID means still joining,
// time left means racing, then Finished means results, and what remains is a room whose time is up
// but whose final standings have not come in.
void SpeedHunterHeaderItem::ShowState(const std::shared_ptr<SpeedHunterData>& room) {
    // Sets every button and group in each state, so nothing from the state shown before stays
    // visible. The result group follows the collect button.
    const auto show = [&](EKey key, bool race, bool collect, bool ok, bool timer) {
        SetText(DescText, Game::localization->Get(key));
        SetActiveIfNeeded(RaceButton, race);
        SetActiveIfNeeded(CollectButton, collect);
        SetActiveIfNeeded(OkButton, ok);
        SetActiveIfNeeded(Timer, timer);
        SetActiveIfNeeded(ResultGroup, collect);
        SetActiveIfNeeded(ErrorGroup, false);
        SetActiveIfNeeded(WinGroup, false);
    };

    if (room->ID.empty()) {
        show(EKey::CHALLENGEJOINING, false, false, false, false);
        return;
    }

    const DateTime end = EndOf(*room);
    if (LHelp::GetTimeLeft(end) > 0) {
        show(EKey::CHALLENGERACENOW, true, false, false, true);
        CountDownTimers::Register(this, end, [] {}, [this] { ReAssign(); });
        Ref<MPBehaviour> page;
        Singleton<ChallengePageUI>::DoIfNotNull([&](ChallengePageUI& found) { page = &found; });
        Timer->Assign(end, page);
    } else if (room->Finished) {
        const auto own = room->MyRecord();
        // A player who never raced has nothing to collect and gets the OK button, which just drops
        // the room.
        const bool hasResult = own && own->Raced();
        show(EKey::CHALLENGEFINISHED, false, hasResult, !hasResult, false);
        if (hasResult) {
            // Sorted before the place reward is read, as OnCollectReward also does, so that the
            // reward shown and the one paid come from the same order.
            room->SortRecords();
            AssignSubArrayStatic(own->GetPlaceReward().Items, Rewards, /*ignoreOverflow=*/true);
        }
    } else {
        show(EKey::CHALLENGEUPDATING, false, false, false, false);
        // Assign has usually just sent a message, so this call mostly finds it under way, or
        // schedules a redraw for when the next one may go out.
        JoinOrUpdate(room, kUpdateSeconds, /*autoRefresh=*/false);
    }
}

void SpeedHunterHeaderItem::ShowStandings(SpeedHunterData& room) {
    room.SortRecords();
    // The leader's result is the reference that SpeedHunterItem measures the time difference
    // against.
    const float best = room.Records.empty() ? 0 : room.Records.front()->Result;

    std::vector<std::shared_ptr<SpeedHunterRecord>> seats;
    // Real records fill the first seats and dummies the rest: with 5 seats and 2 records, the
    // dummies at index 2 to 4 show places 3 to 5. Records beyond the last seat are not shown.
    for (size_t seat = 0; seat < DummyRecords.size(); ++seat) {
        if (seat < room.Records.size()) {
            room.Records[seat]->ReferenceResult = best;
            seats.push_back(room.Records[seat]);
        } else {
            seats.push_back(DummyRecords[seat]);
        }
    }
    AssignSubArray(seats, items);
}

Routine SpeedHunterHeaderItem::Refresh() {
    for (;;) {
        const float start = Time::Now();
        while (Time::Now() - start < kUpdateSeconds) {
            co_await NextFrame();
        }
        ReAssign();
    }
}

Routine SpeedHunterHeaderItem::RefreshIn(float seconds) {
    co_await RealSeconds(seconds);
    // Looks the page up only after the wait and captures no item, so the header or the page may go
    // away in the meantime.
    Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) {
        if (page.SpeedHunterHeaderItem->IsAssigned()) {
            page.SpeedHunterHeaderItem->ReAssign();
        } else {
            page.ReAssign();
        }
    });
}

void SpeedHunterHeaderItem::JoinOrUpdate(std::shared_ptr<SpeedHunterData> room, float updateTime, bool autoRefresh) {
    if (!room) {
        return;
    }
    if (Sending) {
        const Ref<MVNetwork> network = Singleton<MVNetwork>::Instance();
        // A handle alone does not prove that a message is still under way. If the network no
        // longer has one of this type, the handle is dropped and sending goes on; otherwise a lost
        // message would block all later ones.
        if (network && network->HasActiveMessageOfType(GameMessage::Type::SpeedHunter)) {
            return;
        }
        Sending = nullptr;
    }

    const double now = Time::RealNow();
    if (now - LastSending < updateTime) {
        // Waits until one second past the limit. With a limit of 5 and a message sent 2 seconds
        // ago, that is -2 + 5 + 1 = 4 seconds, which makes 6 since the last one.
        const auto wait = static_cast<float>(LastSending - now + updateTime + 1);
        Singleton<ChallengePageUI>::DoIfNotNull([&](ChallengePageUI& page) { page.StartRoutine(RefreshIn(wait)); });
        return;
    }

    LastSending = now;
    // Paired with UnRegisterForCancel at the end of TakeReply.
    Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) { page.RegisterForCancel(); });
    room->Upload([](const GameMessage::Ptr& message) { Sending = message; }, TakeReply);
    if (autoRefresh) {
        Singleton<ChallengePageUI>::DoIfNotNull(
            [&](ChallengePageUI& page) { page.StartRoutine(RefreshIn(updateTime + 1)); });
    }
}

void SpeedHunterHeaderItem::TakeReply(const std::shared_ptr<SpeedHunterData>& reply) {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (player && reply->ID == kErrorRoom) {
        // The ticket is not given back.
        Console::Error("SpeedHunter error");
        player->SpeedHunters.clear();
        ChallengePageUI::Current = nullptr;
        NotifyChange(player);
    } else if (player && !player->SpeedHunters.empty() && player->SpeedHunters.front()) {
        const std::shared_ptr<SpeedHunterBaseData> entry = player->SpeedHunters.front();
        // An entry without an ID is still joining and takes whichever room comes, provided that it
        // has time left. Once the ID is known, only an answer for that same room is taken, so a
        // late answer for an earlier room changes nothing.
        const bool isAccepted = entry->ID.empty() ? LHelp::GetTimeLeft(EndOf(*reply)) > 0 : entry->ID == reply->ID;
        if (isAccepted) {
            // Has to happen before the reply is saved and replaces the entry, since the kept run
            // lives only in the old entry.
            KeepBestOwnRun(*entry, *reply);
            reply->Save();
            reply->IsDebug = Game::isDebugBuild();
            player->SpeedHunters = {reply};
            // Current is switched only while a time-trial room is open; a player who has gone back
            // or opened something else stays there.
            if (std::dynamic_pointer_cast<SpeedHunterBaseData>(ChallengePageUI::Current)) {
                ChallengePageUI::Current = reply;
            }
        }
        NotifyChange(player);
    }

    Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) {
        page.ReAssign();
        page.UnRegisterForCancel();
    });
    Sending = nullptr;
}

void SpeedHunterHeaderItem::Race() {
    const std::shared_ptr<SpeedHunterData> room = AssignedTo();
    if (!room || !Game::zoneArt) {
        return;
    }
    LoadingUI::Mode = GameMode::VSCHALLENGE;
    // Seed and zone both follow from the room ID alone, so the same room leads to the same seed
    // and zone on each start.
    LoadingUI::TrackGenerationSeed = LHelp::StringToHash(room->ID);
    const MetaGame::Zone zone = ZoneOfChallenge(room->ID);
    Console::Info("HashSource {} hash:{}", room->ID, static_cast<int32_t>(zone) + 1);
    LoadingUI::LoadLevel(LoadingUI::SceneOf(zone), zone);
}

// Closes the header but leaves the room in SpeedHunters, so the player can open it again from the
// offer card; OnOk and OnCollectReward remove it as well.
void SpeedHunterHeaderItem::Back() {
    ChallengePageUI::Current = nullptr;
    AssignSubArrayStatic(std::vector<UniAmount>(), Rewards);
    Unassign();
    Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) {
        page.ReAssign();
        page.ScrollToTop();
    });
}

void SpeedHunterHeaderItem::OnOk() {
    Back();
    if (const std::shared_ptr<GamePlayer> player = Game::gamePlayer) {
        player->SpeedHunters.clear();
        NotifyChange(player);
    }
}

void SpeedHunterHeaderItem::OnCollectReward() {
    // Taken before Back, which unbinds the room.
    const std::shared_ptr<SpeedHunterData> room = AssignedTo();
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    Back();
    if (!room || !player) {
        return;
    }

    room->SortRecords();
    const auto own = room->MyRecord();
    // The claim is registered under the room ID before the reward is paid, so a second collect for
    // the same room pays nothing. The room is dropped from the profile either way.
    if (own && own->Raced() && player->CanClaimID(ClaimedTypes::SpeedHunter, room->ID)) {
        player->RegisterClaimedID(ClaimedTypes::SpeedHunter, room->ID);
        UniAmount::ExpandAndCollect(own->GetPlaceReward().Items);
    }
    player->SpeedHunters.clear();
    NotifyChange(player);
}

const bool SpeedHunterHeaderItem::forgotten = Engine::RestoreAtEnd(Sending, LastSending);

}  // namespace vt
