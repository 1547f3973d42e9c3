/*
 * Runs the header of a daily stars challenge from joining to closing. Assign requests fresh
 * standings, then draws the status, rows and milestones from the assigned data, and the
 * countdown's end leads back to it. Collect marks milestones in the challenge's `Claimed` bits and
 * in the player's claimed ids, and OnCollect grants what it gathers. OnOk closes the challenge for
 * good by registering its bare id, after which IsClosed holds. Racing takes two steps: OnRace
 * opens the stage popup, and StartRace loads the level.
 */
#include "progress/screens/DailyStarsHeaderItem.h"

#include <algorithm>
#include <string>

#include "events/PopupSoloStage.h"
#include "events/SoloStageData.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/ClaimedTypes.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountDownTimers.h"
#include "framework/utilities/CountdownUI.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "online/ServiceSettings.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/core/text/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Phone.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"
#include "progress/DailyStarsConfig.h"
#include "progress/DailyStarsData.h"
#include "progress/screens/DailyStarsItemUI.h"
#include "progress/screens/MilestoneBar.h"
#include "social/ChallengePageUI.h"

namespace vt {

VT_CLASS(DailyStarsHeaderItem, MPBehaviour, StatusText, RaceButton, OkButton, TotalStarsColumn, TotalStarsCount,
         Rewards, RewardSliders, RewardMilestones, RewardLocks, RewardClaimed, RewardBadges, DiscordButton,
         TapTapButton, BGImg, Timer);
VT_METHODS(DailyStarsHeaderItem, OnRace, StartRace, OnCollect, OnOk, OnBack, OnInvite, OnDiscord);

namespace {

using EKey = Localization::EKey;

const DailyStarsConfig& Config() {
    return *Game::settings().DailyStarsConfig;
}

// Closing and milestones share one claim type but not their ids: for challenge 52, OnOk registers
// "52", while Collect registers "1+52" for milestone 1.
bool IsClosed(const DailyStarsData& challenge) {
    return !Game::gamePlayer->CanClaimID(ClaimedTypes::DailyStars, std::to_string(challenge.ID));
}

}  // namespace

void DailyStarsHeaderItem::Assign(std::shared_ptr<DailyStarsData> challenge) {
    MPBehaviourOf::Assign(challenge);
    // The data is assigned by now, even if the header is hidden or there is no player. Only the
    // requests and the drawing are skipped.
    if (!challenge || !GetNode().IsActiveInTree() || !Game::gamePlayer) {
        return;
    }

    GetDailyChallenge(challenge, kUpdateSeconds, /*autoRefresh=*/false);
    // The totals and the milestone bar below read TotalStars, so the stars have to be computed
    // before them.
    challenge->ComputeStars();
    const bool isChina = Game::settings().CNVersion;
    SetActiveIfNeeded(DiscordButton, !isChina);
    SetActiveIfNeeded(TapTapButton, isChina);
    ShowStatus(challenge);
    ShowRows(*challenge);
    // Assign runs again on every redraw, and without this test each one would start a further
    // refresh beside the running one.
    if (!refreshing.IsActive()) {
        refreshing.Cancel();
        refreshing = WatchedTask(Refresh(), *this);
    }

    SetText(TotalStarsColumn, std::to_string(challenge->TotalStars));
    SetText(TotalStarsCount, Format(Game::localization->Get(EKey::CHALLENGETOTALSTARS), challenge->TotalStars));
    SetSliders();
    BGImg->SetSprite(Game::zoneArt->Get(EnumName(DailyStarsData::GetZone(challenge->ID))));
}

void DailyStarsHeaderItem::ShowStatus(const std::shared_ptr<DailyStarsData>& challenge) {
    // Sets all four parts together, so that nothing from an earlier status stays visible.
    const auto status = [&](EKey key, bool race, bool ok, bool timer) {
        SetText(StatusText, Game::localization->Get(key));
        SetActiveIfNeeded(RaceButton, race);
        SetActiveIfNeeded(OkButton, ok);
        SetActiveIfNeeded(Timer, timer);
    };

    // An ID of 0 marks a challenge that is not joined yet, so this returns before its end time is
    // used.
    if (challenge->ID == 0) {
        status(EKey::CHALLENGEJOINING, false, false, false);
        return;
    }
    const DateTime end = challenge->EndTime();
    if (LHelp::GetTimeLeft(end) > 0) {
        status(EKey::DAILYSTARSDESC, true, false, true);
        // Without a challenges page this stays empty, and the timer is given an empty reference.
        Ref<MPBehaviour> page;
        Singleton<ChallengePageUI>::DoIfNotNull([&](ChallengePageUI& found) { page = &found; });
        Timer->Assign(end, page);
        // When time runs out the header is assigned again, and that pass takes one of the two
        // branches below.
        CountDownTimers::Register(this, end, [] {}, [this] { ReAssign(); });
    } else if (challenge->Finished) {
        status(EKey::CHALLENGEFINISHED, false, true, false);
    } else {
        // Time is up, but the standings are not marked as finished, so they are asked for again,
        // within the same limit of one request in kUpdateSeconds.
        status(EKey::CHALLENGEUPDATING, false, false, false);
        GetDailyChallenge(challenge, kUpdateSeconds, /*autoRefresh=*/false);
    }
}

void DailyStarsHeaderItem::ShowRows(DailyStarsData& challenge) {
    // Sorting comes first, because both the assignment and the placing below follow the order of
    // the records.
    challenge.SortRecords();
    AssignSubArray(challenge.Records, Items);
    // A row that goes on showing a kept record keeps its slot in Items, wherever that record now stands, so the rows
    // are placed by their records, from the top down.
    for (int32_t i = 0; i < std::ssize(challenge.Records); ++i) {
        const auto shows = [&](const Ref<DailyStarsItemUI>& row) { return row->AssignedTo() == challenge.Records[i]; };
        // A record that no row shows is passed over.
        if (const auto row = std::ranges::find_if(Items, shows); row != Items.end()) {
            (*row)->GetNode().SetSiblingIndex(i);
            Layout::RebuildNow(*(*row)->GetNode().Get<Rect>());
        }
    }
}

void DailyStarsHeaderItem::SetSliders() {
    const std::shared_ptr<DailyStarsData> challenge = AssignedTo();
    const DailyStarsConfig& config = Config();
    const bool closed = IsClosed(*challenge);
    const MilestoneBar bar{Rewards, RewardSliders, RewardMilestones, RewardLocks, RewardClaimed, RewardBadges};
    // The shortest list sets the limit: with 5 requirements, 4 rewards and a bar of 6 steps, 4
    // milestones are shown.
    const auto shown = std::min({config.StarReqs.size(), config.StarRewards.size(), bar.Steps()});
    int32_t previous = 0;
    for (size_t i = 0; i < shown; ++i) {
        const int32_t requirement = config.StarReqs[i];
        // Once the challenge is closed, every milestone shows as claimed, whether or not its bit
        // is set.
        const bool claimed = GamePlayer::IsBit(challenge->Claimed, static_cast<int32_t>(i)) || closed;
        const bool locked = !claimed && challenge->TotalStars < requirement;
        // Each slider covers the stretch from the previous requirement to its own. With
        // requirements of 10 and 25 and 18 stars, the first has passed its end, and the second
        // runs from 10 to 25, stands at 18 and is locked. If a requirement does not rise above the
        // one before, as with 25 after 25, the range becomes 25 to 26 and so is never empty.
        bar.Show(i, {.from = static_cast<float>(previous),
                     .to = static_cast<float>(std::max(requirement, previous + 1)),
                     .value = static_cast<float>(challenge->TotalStars),
                     .milestone = requirement,
                     .reward = &config.StarRewards[i],
                     .locked = locked,
                     .claimed = claimed,
                     .badged = !claimed && !locked});
        previous = requirement;
    }
}

// The result tells whether a reward was added, not whether anything changed: a milestone already
// paid under its id still gets its bit set and saved, yet gives false.
bool DailyStarsHeaderItem::Collect(int32_t idx, bool isShowToast, std::vector<UniAmount>& rewards) {
    const std::shared_ptr<DailyStarsData> challenge = AssignedTo();
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    const DailyStarsConfig& config = Config();
    if (!challenge || !player || idx < 0 || idx >= std::ssize(config.StarReqs) ||
        idx >= std::ssize(config.StarRewards)) {
        return false;
    }
    const auto toast = [&](EKey key) {
        if (isShowToast) {
            ToastSystem::Show(Game::localization->Get(key));
        }
    };

    // The stars belong to the group, but only a player who has raced may collect: without a race
    // of one's own the milestone is refused even when the total is high enough. A closed challenge
    // skips these tests and is refused below.
    if (!IsClosed(*challenge)) {
        const auto own = challenge->MyRecord();
        const bool raced = own && own->Raced();
        if (raced && challenge->TotalStars < config.StarReqs[idx]) {
            toast(EKey::CHALLENGENOTENOUGHSTARS);
            return false;
        }
        if (!raced) {
            toast(EKey::DAILYSTARRACETOAST);
            return false;
        }
    }
    if (IsClosed(*challenge) || GamePlayer::IsBit(challenge->Claimed, idx)) {
        toast(EKey::ALREADYCOLLECTEDHUNT);
        return false;
    }

    player->AddActionCounter(1);
    challenge->Claimed = GamePlayer::SetBit(challenge->Claimed, idx);
    // A milestone claimed on another device sets its bit here, and pays nothing twice.
    const std::string id = std::to_string(idx) + "+" + std::to_string(challenge->ID);
    const bool pays = player->CanClaimID(ClaimedTypes::DailyStars, id);
    if (pays) {
        player->RegisterClaimedID(ClaimedTypes::DailyStars, id);
        rewards.push_back(config.StarRewards[idx]);
    }
    // Saved and notified even when nothing is paid, since the bit has changed.
    challenge->Save();
    NotifyChange(player);
    return pays;
}

// One tap collects every milestone that is within reach, provided that the tapped one pays. With
// 0, 1 and 2 reached, a tap on 1 adds 1 first, then 0 and 2.
void DailyStarsHeaderItem::OnCollect(int32_t idx) {
    std::vector<UniAmount> rewards;
    if (!Collect(idx, /*isShowToast=*/false, rewards)) {
        return;
    }
    // The tapped milestone comes round again here, but its bit is set by now, so it adds nothing.
    for (int32_t other = 0; other < std::ssize(Config().StarReqs); ++other) {
        Collect(other, /*isShowToast=*/false, rewards);
    }
    // All rewards are granted in one call, after the last milestone has been marked.
    UniAmount::ExpandAndCollect(rewards);
}

void DailyStarsHeaderItem::OnOk() {
    const std::shared_ptr<DailyStarsData> challenge = AssignedTo();
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!challenge || !player) {
        return;
    }
    // Closing has to wait for the rewards, because Collect refuses every milestone of a closed
    // challenge.
    if (challenge->HasUnclaimedRewards()) {
        ToastSystem::Show(EKey::CHALLENGECOLLECTFIRST);
        return;
    }
    player->RegisterClaimedID(ClaimedTypes::DailyStars, std::to_string(challenge->ID));
    OnBack();
    player->DailyStars.clear();
    NotifyChange(player);
}

void DailyStarsHeaderItem::OnBack() {
    // Cleared before the page is assigned again, so that its redraw finds no current challenge.
    ChallengePageUI::Current = nullptr;
    AssignSubArray(std::vector<std::shared_ptr<DailyStarsRecord>>(), Items);
    Unassign();
    Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) {
        page.ReAssign();
        page.ScrollToTop();
    });
}

void DailyStarsHeaderItem::OnInvite() {
    Singleton<ChallengePageUI>::DoIfNotNull([](const ChallengePageUI& page) { page.FriendAdd(); });
}

void DailyStarsHeaderItem::OnDiscord() {
    if (const std::optional<std::string> address = CommunityAddress(); address && !address->empty()) {
        Device::GetPhone().shell.OpenInBrowser(*address);
    }
}

// Outside the China edition, the address is cut out of the raw news text: it starts after the
// first url marker and runs to the next closing marker, or to the end of the text if there is
// none. A text that lacks the marker or the invitation host is passed over.
std::optional<std::string> DailyStarsHeaderItem::CommunityAddress() {
    constexpr std::string_view kStart = R"(url":")";
    constexpr std::string_view kEnd = R"(",")";

    const ServiceSettings& services = Game::settings().Services;
    if (Game::settings().CNVersion) {
        return services.CommunityPageCN;
    }
    // An empty host would be found in every text, so any news with a url would pass for an
    // invitation.
    if (services.CommunityInviteHost.empty()) {
        return std::nullopt;
    }
    for (const std::string& news : Game::Tweets) {
        const size_t start = news.find(kStart);
        if (start == std::string::npos || !Contains(news, services.CommunityInviteHost)) {
            continue;
        }
        const size_t from = start + kStart.size();
        const size_t end = news.find(kEnd, from);
        return news.substr(from, end == std::string::npos ? std::string::npos : end - from);
    }
    return std::nullopt;
}

void DailyStarsHeaderItem::OnRace() {
    const std::shared_ptr<DailyStarsData> challenge = AssignedTo();
    if (!challenge) {
        return;
    }
    auto stage = std::make_shared<SoloStageData>();
    const auto own = challenge->MyRecord();
    // A player without a record in the challenge starts with 0 stars.
    stage->Stars = stage->Collected = own ? own->GetStars(*challenge) : 0;
    stage->ReferenceDS = Config().GetGoal(DailyStarsData::GetZone(challenge->ID));
    ShowPopup<PopupSoloStage>(stage);
}

void DailyStarsHeaderItem::StartRace() {
    const std::shared_ptr<DailyStarsData> challenge = AssignedTo();
    if (!challenge) {
        return;
    }
    // Mode and seed are set before the load begins. The seed comes from the challenge's ID alone,
    // so everyone in the same challenge races with the same one.
    LoadingUI::Mode = GameMode::DAILYCHALLENGE;
    LoadingUI::TrackGenerationSeed = LHelp::StringToHash(std::to_string(challenge->ID));
    const MetaGame::Zone zone = DailyStarsData::GetZone(challenge->ID);
    LoadingUI::LoadLevel(LoadingUI::SceneOf(zone), zone);
}

// The initializer does the work here: it runs during static initialisation and registers
// LastSending, which already holds its constant first value by then.
const bool DailyStarsHeaderItem::forgotten = Engine::RestoreAtEnd(LastSending);

}  // namespace vt
