#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "platform/core/date/DateTime.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class ActivityRewardsSettings;
class BigEventConfig;
class GachaConfig;
class GamePlayer;
class ShopDealConfig;
class SpeedStakeEventConfig;

/// A dated window, which usually switches one feature on.
struct ScheduleItem {
    std::string FeaturingStart;  ///< "yyyy/M/d H:m:s"
    std::string FeaturingEnd;

    OptionalRef<GachaConfig> Gacha;
    OptionalRef<ShopDealConfig> ShopDeal;
    OptionalRef<BigEventConfig> BigEvent;
    OptionalRef<SpeedStakeEventConfig> SpeedStakeEvent;
    OptionalRef<ActivityRewardsSettings> VIP;
    std::vector<MetaGame::ECard> Cars;  ///< hidden from players who lack them until the window starts
    std::vector<std::string> Plates;    ///< likewise

    bool IsNew = false;        ///< a badge on the pack's tile
    bool IsFlashback = false;  ///< likewise
    bool ResetFirstTimeGemDeals = false;

    // The lenient readings, in local time; the zero date for a bad text. They are compared with universal clocks, so
    // east of Greenwich a window opens and closes later than its texts say, by the zone's offset.
    DateTime GetFeaturingStart() const;
    DateTime GetFeaturingEnd() const;

    // The strict readings, for the betting event, which all players share. A bad text throws MalformedDataError.
    DateTime GetFeaturingStartUTC() const;
    DateTime GetFeaturingEndUTC() const;
    DateTime GetFeaturingStartLocal() const { return GetFeaturingStartUTC().ToLocal(); }
    DateTime GetFeaturingEndLocal() const { return GetFeaturingEndUTC().ToLocal(); }

    /// Logs an error for each text that is no date.
    void Verify(int32_t index) const;
    std::string ToString() const;

    /// The last reading of a text, kept because each redraw of the lobby asks every window whether it is open. It is
    /// read again whenever the text differs from the one read.
    struct DateReading {
        std::string text;
        std::optional<DateTime> date;
        bool isRead = false;
    };
    mutable DateReading startReading;
    mutable DateReading endReading;
};

/// The calendar of packs, deals and events.
class ScheduleConfig : public Asset {
public:
    std::vector<std::shared_ptr<ScheduleItem>> Schedule;  ///< the order decides between windows that overlap

    using Player = std::shared_ptr<GamePlayer>;
    using Window = std::shared_ptr<ScheduleItem>;

    /// The time that the server last announced; the zero date until it has. Windows open by this clock, so that no
    /// player can open one early, and close by the player's.
    static DateTime GetCurrentServerTime();

    /// Every pack that a window names, once, in order.
    std::vector<Ref<GachaConfig>> GetConfigs() const;
    // Hidden from a player who lacks it, until the first window that lists it starts.
    bool IsCarHidden(const GamePlayer& player, MetaGame::ECard car) const;
    bool IsPlateHidden(const GamePlayer& player, std::string_view plate) const;

    // The feature's window that is open now, or none.
    Window GetScheduleItem(Ref<GachaConfig> pack) const;
    Window GetScheduleItem(Ref<BigEventConfig> event) const;
    Window GetScheduleItem(Ref<SpeedStakeEventConfig> event) const;
    Window GetScheduleItem(Ref<ActivityRewardsSettings> activity) const;

    // Whether the feature is on for this player. The end of a window that is found open is latched in the profile, and
    // holds even if the schedule changes.
    bool IsScheduled(const Player& player, Ref<GachaConfig> pack) const;
    bool IsScheduled(const Player& player, Ref<ShopDealConfig> deal) const;
    bool IsScheduled(const Player& player, Ref<BigEventConfig> event) const;
    bool IsScheduled(const Player& player, Ref<ActivityRewardsSettings> activity) const;
    /// Off while the big event is on, since the two share the profile's event fields.
    bool IsScheduled(const Player& player, Ref<SpeedStakeEventConfig> event) const;

    /// Moves the latched ends to those of the schedule, and renews the first-time gem bonuses when a window says so.
    /// True when the profile has changed.
    bool UpdateAll(const Player& player) const;

    /// What a window can switch on, each through its field of the same name.
    enum class Feature { Gacha, ShopDeal, BigEvent, SpeedStakeEvent, VIP };
    /// The windows that named a feature of this kind and name when they were indexed, in list order. Each redraw of the
    /// lobby asks about many features, so the windows of all are found at once, and again whenever the list holds other
    /// windows; a window that is to switch on another feature is therefore replaced, not edited.
    const std::vector<Window>& WindowsOf(Feature kind, const std::string& name) const;

private:
    struct Index;
    mutable std::shared_ptr<const Index> index;
};

}  // namespace vt
