#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "lobby/IPlateHolder.h"
#include "online/CloudState.h"

namespace vt {

class ColorSet;
class EffectItem;
class Game;
class GamePlayer;
class Image;
class LeagueWidgetUI;
class MaskedColorEffect;
class SinkEffect;
class Slider;
class SpecialListItem;
class SpriteSet;
class Text;
class TrophyHuntButton;
class UIHighlightable;
struct SpecialListData;

/// The lobby's main page, to which the player returns between races, and the hub of the whole menu: it starts the scene
/// up, and each of its redraws brings the profile's timed features up to date.
class MainUI final : public MPBehaviourOf<std::shared_ptr<GamePlayer>>, public IPlateHolder {
public:
    using CloudState = vt::CloudState;

    Ref<Text> TrophyCountText;
    Ref<SinkEffect> ThrophyTarget;
    Ref<Slider> LeagueProgressionSlider;
    Ref<Image> LeagueBG;
    Ref<ColorSet> LeagueColors;  ///< by league
    Ref<vt::TrophyHuntButton> TrophyHuntButton;

    void Assign(std::shared_ptr<GamePlayer> player) override;

    /// Drops the effects that have run out, and shows the others. True when that has notified the profile.
    bool SpecialOfferBinding(const std::shared_ptr<GamePlayer>& player);
    /// Holds the next special reward back for this many seconds.
    void DelayReward(float time);
    /// Whether anything on the page waits for the player.
    bool HasBadges() const;

    void SetPlate(Ref<NamePlate> plate, Ref<Node> /*target*/) override { PlayerNamePlate = plate; }
    Ref<NamePlate> GetPlate(Ref<Node> /*target*/) const override { return PlayerNamePlate; }

    // Starting up (MainUIStartUp.cpp).

    std::string startPage;  ///< empty for the main page

    void StartOnPage(std::string_view page) { startPage = page; }
    /// An empty `page` leaves the one that was asked for.
    Routine StartUpCo(std::string page);
    /// Asks for consent until it is given.
    static Routine GDPR();
    /// Reports the profile to the staff, if the remote settings ask for it.
    static void ProfileRequests();
    static void SessionAnalytics();

    // The side bars (MainUISideBars.cpp).

    std::vector<Ref<SpecialListItem>> specialItems;

    void BindSideBars();

    // Buttons (MainUIButtons.cpp).

    /// The state that a lobby showed last.
    static inline CloudState cloudState = CloudState::Off;

    void SetCloudState(CloudState state);
    void OnCloudSaveOff();
    void OnCloudSaveProcessing();
    void OnCloudSaveSaved();

    void OnSettings();
    void OnZone();
    /// A tap on the plate, once it is there.
    void ChangeName() const;
    static void GotoStarterDeal();

    // The side bars' popups. Without a current profile they do nothing.
    void OnIdle() const;
    void OnTrophies() const;
    void OnInbox() const;
    void GrowthFund() const;
    void PiggyBank() const;
    void GotoBigEvent() const;
    void GotoSpeedStakeEvent() const;
    void FirstWeekQuests() const;

    // These work only in a debug build.
    void PlusProgress();
    void MinusProgress();
    void PlusRace();
    void MinusRace();
    void RecorderRace();

private:
    VT_DESCRIBED;

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    void ShowDebugProgress(GamePlayer& player) const;
    void ShowPlate(const GamePlayer& player);
    void ShowLeague(GamePlayer& player);
    void ShowMilestoneBadge() const;
    /// On a new day or in a new league nearly all of them change, and each notifies the profile.
    void UpdateFeatures(const std::shared_ptr<GamePlayer>& player);
    void ShowNextSpecialReward();
    Routine Tick();

    void BindPages();
    void FollowUpRace();
    void BindTopBar();
    void Welcome();

    void ArrangeSideBars() const;

    Singleton<MainUI> singleton;
    Ref<Game> GameTemplate;  ///< for a lobby that no loader has come before
    Ref<Node> ProgressChanger;
    Ref<Text> ProgresChangerText;
    Ref<Node> PlayerNameParent;
    Ref<LeagueWidgetUI> leagueWidget;
    Ref<Node> PlateBadge;
    Ref<Text> PlateBadgeText;
    Ref<Image> LeagueIcon;
    Ref<Text> LeagueNumber;
    Ref<SpriteSet> LeagueGroupSprites;
    Ref<ColorSet> LeagueBannerColors;
    Ref<Image> LeagueFill;
    Ref<MaskedColorEffect> LeagueProgressionTextEffect;
    Ref<UIHighlightable> MilestoneHighlight;
    std::vector<Ref<Node>> CloudSaveStates;  ///< by state
    Ref<Node> LeagueListBadge;
    Ref<Text> LeagueListBadgeText;
    Ref<Node> SpecialBarLeft, SpecialBarRight;

    // Run-time state.
    Ref<NamePlate> PlayerNamePlate;
    std::vector<std::shared_ptr<SpecialListData>> sld;  ///< kept between passes, so that each keeps its button
    std::vector<Ref<EffectItem>> effectItems;
    bool ticking = false;
    bool leagueIsHeld = false;  ///< the header waits for trophies to land
    float RewardTimer = 0;      ///< seconds since the last look for a special reward

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
