/*
 * Sends the challenge's server requests and spaces them out. GetDailyChallenge is the way in: it
 * puts off a call that comes too soon, then joins a challenge whose ID is still 0 or fetches the
 * standings of one already joined. Join and FetchStandings write the answer into the shared
 * DailyStarsData, save it and mark the player's profile changed. LastSending spaces the calls,
 * while Joining and mrm keep a second request of the same kind from starting beside the first.
 */
#include <vector>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "online/messages/GameMessage.h"
#include "online/messages/MultiResponseMessage.h"
#include "online/network/MVNetwork.h"
#include "online/network/NetworkMode.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"
#include "progress/DailyStarsData.h"
#include "progress/screens/DailyStarsHeaderItem.h"
#include "social/ChallengePageUI.h"

// The header's talk with the game server: joining the challenge, fetching its standings, and redrawing them while the
// page shows.

namespace vt {

// Loops without an end of its own, so it runs until whoever started it stops it. The interval is
// counted anew after each redraw, in real time.
Routine DailyStarsHeaderItem::Refresh() {
    for (;;) {
        const float start = Time::RealNow();
        while (Time::RealNow() - start < kUpdateSeconds) {
            co_await NextFrame();
        }
        // A request still under way holds the redraw back; the finished callback in FetchStandings
        // clears mrm and lets the loop go on.
        while (mrm) {
            co_await NextFrame();
        }
        ReAssign();
    }
}

// Looks the page up again after the wait and reaches the header through it, since the page may
// have closed or changed meanwhile. With no challenge assigned to the header, the whole page is
// redrawn instead.
Routine DailyStarsHeaderItem::RefreshIn(float seconds) {
    co_await RealSeconds(seconds);
    Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) {
        if (page.DailyStarsHeaderItem->IsAssigned()) {
            page.DailyStarsHeaderItem->ReAssign();
        } else {
            page.ReAssign();
        }
    });
}

void DailyStarsHeaderItem::GetDailyChallenge(const std::shared_ptr<DailyStarsData>& challenge, float updateTime,
                                             bool autoRefresh) {
    if (!challenge) {
        return;
    }
    const float now = Time::RealNow();
    if (now - LastSending < updateTime) {
        // The extra second puts the retry safely past the window. With LastSending at 100,
        // updateTime 30 and now 110, the wait is 21, so the retry comes at 131, when 31 seconds
        // have passed and the check above lets it through.
        const float wait = LastSending + updateTime + 1 - now;
        Singleton<ChallengePageUI>::DoIfNotNull([&](ChallengePageUI& page) { page.StartRoutine(RefreshIn(wait)); });
        return;
    }

    // Stamped before the branches below, so a call that ends in Join or meets a running request
    // also starts a new window.
    LastSending = now;
    if (challenge->ID == 0) {
        Join(challenge);
        return;
    }
    // A request under way ends by marking the profile changed, which redraws the page.
    if (mrm) {
        return;
    }
    FetchStandings(challenge);
    // Reached only when no request was already running. The delay is one second longer than
    // updateTime so that the redraw falls outside the window just started.
    if (autoRefresh) {
        Singleton<ChallengePageUI>::DoIfNotNull(
            [&](ChallengePageUI& page) { page.StartRoutine(RefreshIn(updateTime + 1)); });
    }
}

void DailyStarsHeaderItem::Join(const std::shared_ptr<DailyStarsData>& challenge) {
    // Without a client nothing would answer, and the join would never end.
    if (Joining || !Singleton<MVNetwork>::Instance()) {
        return;
    }
    Joining = true;
    Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) { page.RegisterForCancel(); });

    // The callback may run after the item is gone, so it holds a Ref and tests it. The challenge
    // is held by shared pointer and can take its id either way.
    const Ref<DailyStarsHeaderItem> self = this;
    challenge->Upload({}, [self, challenge](const DailyStarsRecord& /*record*/, int64_t id) {
        if (self) {
            self->Joining = false;
        }
        // An id of 0 stores nothing; the challenge keeps its ID and a later GetDailyChallenge can
        // try to join again.
        if (id != 0) {
            challenge->TakeId(id);
            challenge->Save();
            Singleton<ChallengePageUI>::DoIfNotNull(
                [](ChallengePageUI& page) { page.DailyStarsHeaderItem->ReAssign(); });
            NotifyChange(Game::gamePlayer);
        }
        // Runs whatever the id was, to match the RegisterForCancel made before the upload.
        Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) { page.UnRegisterForCancel(); });
    });
}

void DailyStarsHeaderItem::FetchStandings(const std::shared_ptr<DailyStarsData>& challenge) {
    if (!Singleton<MVNetwork>::Instance()) {
        return;
    }
    Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) { page.RegisterForCancel(); });

    const Ref<DailyStarsHeaderItem> self = this;
    // A request for missing parts keeps to HTTP while the settings force it, as the first one does.
    const auto ask = [](GameMessage& message, const GameMessage::PartIds& missing) {
        GameMessage::Ptr request = message.DailyStars(missing);
        if (Game::ForceChallengeHTTP) {
            request->Mode = NetworkMode::HTTP;
        }
        return request;
    };
    // Turns one reply into one part: the wrapper gives its id and the count, the content gives the
    // record. A part with empty content goes back without a record.
    const auto part = [challenge](ByteView reply) {
        const WrappedPart wrapped = GameMessage::MultiResponseWrapper(reply);
        MRMCid<DailyStarsRecord> value{.id = wrapped.id, .count = wrapped.count};
        if (wrapped.content.empty()) {
            return value;
        }

        auto received = std::make_shared<DailyStarsRecord>();
        const int64_t id = GameMessage::DailyStarsRecord(wrapped.content, *received);
        value.obj = challenge->TakePart(received, id);
        return value;
    };
    const auto finished = [self, challenge] {
        // The standings need the item and its message, but the saving and the notice below go
        // ahead without them.
        if (self && self->mrm) {
            std::vector<std::shared_ptr<DailyStarsRecord>> received;
            for (const auto& [id, record] : self->mrm->resultMap) {
                received.push_back(record);
            }
            challenge->TakeStandings(received);
        }
        if (challenge->ID != 0) {
            // Once set, Finished stays set, as the OR cannot clear it.
            challenge->Finished |= GamePlayer::Now() > challenge->EndTime();
            challenge->Save();
        }
        NotifyChange(Game::gamePlayer);
        if (self) {
            self->mrm = nullptr;
        }
        Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) { page.UnRegisterForCancel(); });
    };

    const GamePlayer& player = *Game::gamePlayer;
    // Either a friend list that has reached the limit or the forced setting is enough to keep the
    // whole exchange on HTTP.
    const bool onlyHTTP = std::ssize(player.FriendList) >= Game::DWLoadOptimization || Game::ForceChallengeHTTP;
    mrm = MultiResponseMessage<DailyStarsRecord>::Start(GameMessage::Type::MultiResponseWrapper, ask, part, finished,
                                                        onlyHTTP);
}

}  // namespace vt
