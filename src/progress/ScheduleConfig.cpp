/*
 * Decides which dated windows of the schedule are open and whether a feature is on for a player.
 * Most questions build a FeatureWindows, which takes its candidates from the index behind
 * WindowsOf and judges their starts by the server's clock and their ends by the player's.
 * IsScheduled also latches the end of an open window in the player's ScheduleRecord and answers
 * from that until it runs out, while GetScheduleItem looks at the schedule alone. UpdateAll later
 * moves latched ends to where the schedule now puts them. Parsed dates and the index are caches,
 * refilled from const methods when their source differs.
 */
#include "progress/ScheduleConfig.h"

#include <array>
#include <ranges>
#include <unordered_map>

#include "events/ActivityRewardsSettings.h"
#include "events/BigEventConfig.h"
#include "events/SpeedStakeEventConfig.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/packs/GachaConfig.h"
#include "platform/core/Lists.h"
#include "platform/core/date/DateText.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "progress/ScheduleRecord.h"
#include "shop/ShopDealConfig.h"

namespace vt {

// The two cached readings are left out of this list, since they can be rebuilt from the texts.
VT_RECORD(ScheduleItem, FeaturingStart, FeaturingEnd, Gacha, ShopDeal, BigEvent, SpeedStakeEvent, VIP, Cars, Plates,
          IsNew, IsFlashback, ResetFirstTimeGemDeals);
VT_CLASS(ScheduleConfig, Asset, Schedule);

using Window = ScheduleConfig::Window;
using Feature = ScheduleConfig::Feature;

// Relies on VIP being the last enumerator; one added after it would fall outside the arrays of
// this size.
constexpr size_t kFeatures = static_cast<size_t>(Feature::VIP) + 1;

// A snapshot of the schedule, sorted by feature. WindowsOf fills a fresh one and then holds it as
// const, so a change of the list means a new snapshot.
struct ScheduleConfig::Index {
    std::vector<Window> windows;  ///< the list that was indexed
    // One map for each Feature, subscripted by the enumerator's value, so that a pack and a deal
    // of the same name do not mix.
    std::array<std::unordered_map<std::string, std::vector<Window>>, kFeatures> byName;
};

namespace {

constexpr std::string_view kDatePattern = "yyyy/M/d H:m:s";

// Parses a text once and answers from the cache until the text changes. A failed parse is cached
// too, as an empty date, so a bad text is not parsed again on each call.
std::optional<DateTime> Read(ScheduleItem::DateReading& reading, const std::string& text) {
    if (!reading.isRead || reading.text != text) {
        reading = {.text = text, .date = ParseDateExact(text, kDatePattern, DateKind::Universal), .isRead = true};
    }
    return reading.date;
}

// A bad text gives the zero date, with a different effect at each end: a bad start counts as
// started once the server's time is known, while a bad end is long past, so the window does not
// open.
DateTime ReadLeniently(ScheduleItem::DateReading& reading, const std::string& text) {
    const std::optional<DateTime> date = Read(reading, text);
    return date ? date->ToLocal() : DateTime();
}

// Returns the universal date unconverted. The exception leaves through the search that reached the
// bad window, so later windows in the list are not tried.
DateTime ReadStrictly(ScheduleItem::DateReading& reading, const std::string& text) {
    const std::optional<DateTime> date = Read(reading, text);
    if (!date) {
        throw MalformedDataError(fmt::format("The schedule's \"{}\" is not a date", text));
    }
    return *date;
}

DateTime PlayerTime() {
    return GamePlayer::Now().ToUniversal();
}

template <class Config>
std::string NameOf(const Ref<Config>& config) {
    return config ? config->Name() : "";
}

// Maps a configuration type to its Feature at compile time. The assertion makes a type without a
// branch a build error; otherwise it would silently be looked up as VIP.
template <class Config>
constexpr Feature KindOf() {
    if constexpr (std::is_same_v<Config, GachaConfig>) {
        return Feature::Gacha;
    } else if constexpr (std::is_same_v<Config, ShopDealConfig>) {
        return Feature::ShopDeal;
    } else if constexpr (std::is_same_v<Config, BigEventConfig>) {
        return Feature::BigEvent;
    } else if constexpr (std::is_same_v<Config, SpeedStakeEventConfig>) {
        return Feature::SpeedStakeEvent;
    } else {
        static_assert(std::is_same_v<Config, ActivityRewardsSettings>);
        return Feature::VIP;
    }
}

/// The name of the feature that a window's field switches on; none for an empty field.
template <class Config>
const std::string* NameIn(const OptionalRef<Config>& feature) {
    // Most windows are for other features, and an empty handle needs no look-up.
    const Config* config = feature.WasSet() ? feature.Get() : nullptr;
    // Points at the string that Name() returns by reference, so it must not be kept beyond the
    // configuration.
    return config != nullptr ? &config->Name() : nullptr;
}

// The order must be that of the Feature enumerators, because WindowsOf uses the position as the
// kind.
std::array<const std::string*, kFeatures> FeatureNames(const ScheduleItem& window) {
    return {NameIn(window.Gacha), NameIn(window.ShopDeal), NameIn(window.BigEvent), NameIn(window.SpeedStakeEvent),
            NameIn(window.VIP)};
}

/// The windows of one feature, read in the way of its kind.
class FeatureWindows {
public:
    // The member pointer settles everything: which field to read and, through its Config type,
    // which kind to look up and whether dates are read strictly.
    template <class Config>
    FeatureWindows(const ScheduleConfig& schedule, OptionalRef<Config> ScheduleItem::* field, std::string featureName)
        : name(std::move(featureName)), isStrict(std::is_same_v<Config, SpeedStakeEventConfig>) {
        for (const Window& window : schedule.WindowsOf(KindOf<Config>(), name)) {
            // The index knows only what the window named when it was indexed. Asking the field
            // again drops a window that has since been given another feature.
            const std::string* named = NameIn((*window).*field);
            if (named != nullptr && *named == name) {
                windows.push_back(window);
            }
        }
    }

    // First by position in the list, not by date. The end is not looked at, so a window that is
    // long over counts too.
    Window FirstStarted() const {
        return First(windows, [this](const ScheduleItem& window) { return HasStarted(window); });
    }

    // Searches from the back of the list, so the later entry wins even if another window started
    // more recently.
    Window LastStarted() const {
        return First(windows | std::views::reverse, [this](const ScheduleItem& window) { return HasStarted(window); });
    }

    /// A window stays open for `grace` after its end.
    Window Open(TimeSpan grace = {}) const {
        // Read once, so that all candidates are judged at the same moment. With an end of 12:00
        // and a grace of 30 minutes, a window is open at 12:29 and closed at 12:30 sharp.
        const DateTime now = PlayerTime();
        return First(windows,
                     [&](const ScheduleItem& window) { return HasStarted(window) && now < End(window) + grace; });
    }

    /// What a latch that has not run out needs in order to count.
    enum class LatchNeeds { Nothing, AStartedWindow };

    bool IsOnFor(const ScheduleConfig::Player& player, LatchNeeds needs, TimeSpan grace = {}) const {
        // Asking is enough to add an empty record to the profile, even when the feature turns out
        // to be off.
        const auto record = ScheduleRecord::Get(player, name);
        if (!record) {
            return false;
        }
        // A running latch decides without looking for an open window. AStartedWindow still wants a
        // started window for the feature in the list, so taking all of them out switches it off
        // early; Nothing ignores the list.
        if (record->EndTime != 0 && PlayerTime() < DateTime::FromBinary(record->EndTime)) {
            return needs == LatchNeeds::Nothing || FirstStarted();
        }

        const Window open = Open(grace);
        // The end is stored without the grace. For an end of 12:00 and a grace of 30 minutes, the
        // latch has run out at 12:10, so each call searches again, finds the window and stores
        // 12:00 once more; from 12:30 on it stores 0.
        record->EndTime = open ? End(*open).ToBinary() : 0;
        return open != nullptr;
    }

private:
    // Takes any range of windows, forward or reversed, and gives null when none passes the test.
    template <class Windows, class Test>
    static Window First(const Windows& candidates, Test test) {
        const auto found = std::ranges::find_if(candidates, [&](const Window& window) { return test(*window); });
        return found != candidates.end() ? *found : nullptr;
    }

    bool HasStarted(const ScheduleItem& window) const {
        // Strictly after the start. Before the server has announced a time, serverTime is the zero
        // date, and the strict comparison keeps even an unreadable start, also the zero date, from
        // counting as started.
        return serverTime > (isStrict ? window.GetFeaturingStartUTC() : window.GetFeaturingStart());
    }

    DateTime End(const ScheduleItem& window) const {
        return isStrict ? window.GetFeaturingEndUTC() : window.GetFeaturingEnd();
    }

    std::string name;
    bool isStrict;
    // Taken when the object is built, so an instance serves one question and should not be kept
    // for later ones.
    DateTime serverTime = ScheduleConfig::GetCurrentServerTime();
    std::vector<Window> windows;
};

using enum FeatureWindows::LatchNeeds;

template <class Listed, class Item>
bool IsListedAhead(const ScheduleConfig& schedule, std::vector<Listed> ScheduleItem::* list, const Item& item) {
    // Only the first window that lists the item counts, even if a later one has already started.
    // An item in no window is not ahead. While the server's time is unknown, an item with a
    // readable start counts as ahead.
    for (const Window& window : schedule.Schedule) {
        if (Holds((*window).*list, item)) {
            return ScheduleConfig::GetCurrentServerTime() < window->GetFeaturingStart();
        }
    }
    return false;
}

// Moves one latched end to that of the last started window of the same name. That end may be
// earlier: a latch for day 10 whose window now ends on day 5 becomes day 5, and on day 6 it has
// run out.
bool FollowSchedule(const ScheduleConfig& schedule, ScheduleRecord& record) {
    // Nothing is latched, and only IsOnFor may begin a latch.
    if (record.EndTime == 0) {
        return false;
    }

    // A record holds a name but no kind, so packs, deals and big events are tried in turn and the
    // first kind with a started window wins. Betting and VIP windows are not consulted here.
    Window latest = FeatureWindows(schedule, &ScheduleItem::Gacha, record.ID).LastStarted();
    if (!latest) {
        latest = FeatureWindows(schedule, &ScheduleItem::ShopDeal, record.ID).LastStarted();
    }
    if (!latest) {
        latest = FeatureWindows(schedule, &ScheduleItem::BigEvent, record.ID).LastStarted();
    }
    if (!latest || DateTime::FromBinary(record.EndTime) == latest->GetFeaturingEnd()) {
        return false;
    }

    record.EndTime = latest->GetFeaturingEnd().ToBinary();
    return true;
}

/// The profile remembers the last such window by its universal start, so that a change of zone cannot repeat it.
bool RenewFirstTimeGemDeals(const ScheduleConfig& schedule, GamePlayer& player) {
    bool renewed = false;
    for (const Window& window : schedule.Schedule) {
        if (!window->ResetFirstTimeGemDeals || ScheduleConfig::GetCurrentServerTime() <= window->GetFeaturingStart()) {
            continue;
        }

        // Reads the universal date behind the cache, not the local one used above. An unreadable
        // start becomes the zero date, which is later than no mark, so such a window renews
        // nothing.
        const DateTime start = Read(window->startReading, window->FeaturingStart).value_or(DateTime());
        // Lets each start renew once. With a mark at day 5 and started windows of days 3, 5 and 8,
        // only day 8 renews and becomes the mark, so the next call finds nothing to do.
        if (DateTime::FromBinary(player.LastFTIAPDealsReset) < start) {
            player.LastFTIAPDealsReset = start.ToBinary();
            player.FTIAPDeals.clear();
            renewed = true;
        }
    }
    return renewed;
}

}  // namespace

DateTime ScheduleItem::GetFeaturingStart() const {
    return ReadLeniently(startReading, FeaturingStart);
}

DateTime ScheduleItem::GetFeaturingEnd() const {
    return ReadLeniently(endReading, FeaturingEnd);
}

// Shares its cache with GetFeaturingStart, which works because the cache holds the universal date
// and local time is derived after reading.
DateTime ScheduleItem::GetFeaturingStartUTC() const {
    return ReadStrictly(startReading, FeaturingStart);
}

DateTime ScheduleItem::GetFeaturingEndUTC() const {
    return ReadStrictly(endReading, FeaturingEnd);
}

void ScheduleItem::Verify(int32_t index) const {
    for (const std::string& text : {FeaturingStart, FeaturingEnd}) {
        // A throwaway reading leaves the window's own caches alone, and reading leniently lets
        // both texts be checked and logged instead of stopping at an exception.
        DateReading reading;
        if (ReadLeniently(reading, text) == DateTime()) {
            Console::Error("Item {} wrong format: {}", index, text);
        }
    }
}

std::string ScheduleItem::ToString() const {
    // Empty pieces are skipped below, so each absent part must yield an empty string.
    const std::string pieces[] = {
        NameOf(Gacha),
        NameOf(ShopDeal),
        NameOf(BigEvent),
        NameOf(SpeedStakeEvent),
        NameOf(VIP),
        Cars.empty() ? "" : fmt::format("Cars:{}", Cars.size()),
        Plates.empty() ? "" : fmt::format("Plates:{}", Plates.size()),
        IsNew ? "IsNew" : "",
        IsFlashback ? "IsFlashback" : "",
        ResetFirstTimeGemDeals ? "ResetFirstTimeGemDeals" : "",
    };

    // The lenient start keeps a bad text from throwing here. A window that starts on 5 March 2024
    // with two cars and IsNew gives "3/5/2024 Cars:2 IsNew".
    std::string summary = FormatDate(GetFeaturingStart(), "M/d/yyyy");
    for (const std::string& piece : pieces) {
        summary += piece.empty() ? "" : " " + piece;
    }
    return summary;
}

DateTime ScheduleConfig::GetCurrentServerTime() {
    // West of Greenwich, converting the zero date would move it past a start that could not be read.
    return Game::LastServerTime == DateTime() ? DateTime() : Game::LastServerTime.ToUniversal();
}

// Dates play no part: packs of past and future windows are included.
std::vector<Ref<GachaConfig>> ScheduleConfig::GetConfigs() const {
    std::vector<Ref<GachaConfig>> packs;
    for (const Window& window : Schedule) {
        if (const Ref<GachaConfig> pack = window->Gacha) {
            AddIfMissing(packs, pack);
        }
    }
    return packs;
}

bool ScheduleConfig::IsCarHidden(const GamePlayer& player, MetaGame::ECard car) const {
    return !player.HasCard(car) && IsListedAhead(*this, &ScheduleItem::Cars, car);
}

bool ScheduleConfig::IsPlateHidden(const GamePlayer& player, std::string_view plate) const {
    return !player.HasPlate(plate) && IsListedAhead(*this, &ScheduleItem::Plates, plate);
}

// Neither reads nor writes the latch, so it can give null while IsScheduled still says the pack is
// on.
Window ScheduleConfig::GetScheduleItem(Ref<GachaConfig> pack) const {
    return pack ? FeatureWindows(*this, &ScheduleItem::Gacha, pack->Name()).Open() : nullptr;
}

Window ScheduleConfig::GetScheduleItem(Ref<BigEventConfig> event) const {
    return event ? FeatureWindows(*this, &ScheduleItem::BigEvent, event->Name()).Open() : nullptr;
}

// Asks without the grace, so during the additional minutes there is no window here although
// IsScheduled may be true.
Window ScheduleConfig::GetScheduleItem(Ref<SpeedStakeEventConfig> event) const {
    return event ? FeatureWindows(*this, &ScheduleItem::SpeedStakeEvent, event->Name()).Open() : nullptr;
}

Window ScheduleConfig::GetScheduleItem(Ref<ActivityRewardsSettings> activity) const {
    return activity ? FeatureWindows(*this, &ScheduleItem::VIP, activity->Name()).Open() : nullptr;
}

bool ScheduleConfig::IsScheduled(const Player& player, Ref<GachaConfig> pack) const {
    // Nothing lets a latched pack run to its end even after its window has left the list; the
    // other kinds ask for a started window.
    return pack && FeatureWindows(*this, &ScheduleItem::Gacha, pack->Name()).IsOnFor(player, Nothing);
}

bool ScheduleConfig::IsScheduled(const Player& player, Ref<ShopDealConfig> deal) const {
    return deal && FeatureWindows(*this, &ScheduleItem::ShopDeal, deal->Name()).IsOnFor(player, AStartedWindow);
}

bool ScheduleConfig::IsScheduled(const Player& player, Ref<BigEventConfig> event) const {
    return event && FeatureWindows(*this, &ScheduleItem::BigEvent, event->Name()).IsOnFor(player, AStartedWindow);
}

bool ScheduleConfig::IsScheduled(const Player& player, Ref<ActivityRewardsSettings> activity) const {
    return activity && FeatureWindows(*this, &ScheduleItem::VIP, activity->Name()).IsOnFor(player, AStartedWindow);
}

bool ScheduleConfig::IsScheduled(const Player& player, Ref<SpeedStakeEventConfig> event) const {
    // This question has an effect of its own: it can add or refresh the big event's record in the
    // profile.
    if (!event || IsScheduled(player, Game::settings().BigEvent)) {
        return false;
    }

    const TimeSpan grace = TimeSpan::FromMinutes(event->AdditionalScheduleMinutes);
    return FeatureWindows(*this, &ScheduleItem::SpeedStakeEvent, event->Name()).IsOnFor(player, AStartedWindow, grace);
}

// The reference points into the current index and lasts until the next rebuild, so callers copy
// what they keep.
const std::vector<Window>& ScheduleConfig::WindowsOf(Feature kind, const std::string& name) const {
    // Compares the windows by address, in order. The snapshot shares ownership of its windows, so
    // a new window cannot reuse the address of an indexed one and pass for it.
    if (!index || index->windows != Schedule) {
        auto fresh = std::make_shared<Index>();
        fresh->windows = Schedule;
        for (const Window& window : Schedule) {
            const auto names = FeatureNames(*window);
            for (size_t feature = 0; feature < names.size(); ++feature) {
                if (names[feature] != nullptr) {
                    fresh->byName[feature][*names[feature]].push_back(window);
                }
            }
        }
        index = std::move(fresh);
    }

    // Gives unknown names a list that outlives the call, since the result is a reference.
    static const std::vector<Window> none;
    const auto& windows = index->byName.at(static_cast<size_t>(kind));
    const auto found = windows.find(name);
    return found != windows.end() ? found->second : none;
}

bool ScheduleConfig::UpdateAll(const Player& player) const {
    // A copy, because asking about the betting event can add the big event's record.
    const std::vector<std::shared_ptr<ScheduleRecord>> records = player->SRs;
    // A profile without records stops here, before the gem deals are looked at. Unlike
    // IsScheduled, this method needs a player that is not null.
    if (records.empty()) {
        return false;
    }

    bool changed = RenewFirstTimeGemDeals(*this, *player);
    for (const auto& record : records) {
        if (const Window betting = FeatureWindows(*this, &ScheduleItem::SpeedStakeEvent, record->ID).FirstStarted()) {
            // Asked for its effect on the latch; the answer is not needed.
            IsScheduled(player, betting->SpeedStakeEvent);
        }
        // The compound assignment evaluates its right side even when changed is already true, so
        // no record is passed over.
        changed |= FollowSchedule(*this, *record);
    }
    return changed;
}

}  // namespace vt
