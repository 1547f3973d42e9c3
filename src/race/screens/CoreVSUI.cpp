/*
 * Fills the versus screen's two car panels and fires the animator triggers that move the screen
 * along. StartVSAnimation shows the screen, notes the time and binds car 1; SetFound measures the
 * wait from that time to choose its trigger, so it belongs after it. StartEndAnimation rebinds the
 * animator and plays the end with the mood of a win or a loss. Both car binders lay a short-lived
 * CarPanel over their own widgets, so the two cars share one set of rules.
 */
#include "race/screens/CoreVSUI.h"

#include "car/Car.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/loading/GameMode.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/UpgradeIndicatorUI.h"
#include "garage/parts/views/PartSlotsGroup.h"
#include "garage/tiles/CardLabels.h"
#include "livery/LiveryConfig.h"
#include "lobby/NamePlate.h"
#include "online/CloudKit.h"
#include "platform/animation/Animator.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Method.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "race/ZoneRace.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/screens/CoreResultUI.h"

namespace vt {
namespace {

constexpr int kPicturePixels = 512;

/// The widgets of one of the two cars.
struct CarPanel {
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Text> time;
    Ref<Node> plate;
    // The lists are held by reference, so a panel must not outlive the screen that owns them.
    // Bind1Car and Bind2Car build one as a temporary and drop it in the same statement.
    const std::vector<Ref<Image>>& typeIcons;
    const std::vector<Ref<Text>>& levels;
    const std::vector<Ref<Image>>& rankIcons;
    const std::vector<Ref<UpgradeIndicatorUI>>& upgrades;
    const std::vector<Ref<PartSlotsGroup>>& partSlots;

    // There are three outcomes: no card hides the panel and erases its time, a card with
    // Game::metaGame present shows and fills it, and a card without Game::metaGame changes
    // nothing, so the panel keeps its earlier state.
    void Bind(const std::shared_ptr<Card>& card, const std::shared_ptr<UserAdditionalData>& uad,
              const std::string& timeText, Ref<SpriteSet> backgrounds) const {
        if (!card) {
            SetShown(false);
            SetText(time, "");
        } else if (Game::metaGame) {
            SetShown(true);
            CardLabels::ShowRank(background, backgrounds, card->rank);
            ShowCar(card, uad);
            if (!timeText.empty()) {
                SetText(time, timeText);
            }
        }
    }

    void SetShown(bool shown) const {
        // Generic, because the lists hold different widget types and the first call passes a
        // std::array instead of a vector.
        const auto switchAll = [shown](const auto& widgets) {
            for (const auto& widget : widgets) {
                SetActiveIfNeeded(widget, shown);
            }
        };

        switchAll(std::array{background, icon});
        SetActiveIfNeeded(time, shown);
        SetActiveIfNeeded(plate, shown);
        switchAll(typeIcons);
        switchAll(levels);
        switchAll(rankIcons);
        switchAll(upgrades);
        // The parent of the slots is switched, not the group itself, so each group needs a parent
        // node of its own to hide.
        for (const Ref<PartSlotsGroup>& slots : partSlots) {
            SetActiveIfNeeded(slots->GetNode().Parent(), shown);
        }
    }

    // Needs a card, which Bind has checked. The additional data may be null, as StartVSAnimation
    // shows.
    void ShowCar(const std::shared_ptr<Card>& card, const std::shared_ptr<UserAdditionalData>& uad) const {
        LiveryConfig::ApplyLivery(icon, kPicturePixels, card->type, uad.get(), false);
        for (const Ref<Image>& typeIcon : typeIcons) {
            CardLabels::ShowType(typeIcon, card->type);
        }
        for (const Ref<Image>& rankIcon : rankIcons) {
            CardLabels::ShowRank(rankIcon, Game::rarityIcons, card->rank);
        }
        for (const Ref<Text>& level : levels) {
            SetText(level, CardLabels::LevelText(card->level));
        }
        for (const Ref<UpgradeIndicatorUI>& indicator : upgrades) {
            indicator->Assign(card);
        }
        // Uad goes in before Assign, so that it is already in place when the group takes up the
        // card.
        for (const Ref<PartSlotsGroup>& slots : partSlots) {
            slots->Uad = uad;
            slots->Assign(card);
        }
    }
};

}  // namespace

VT_CLASS(CoreVSUI, MPBehaviour, singleton, animator, TitleText, SubTitleText, TitleImage, TitleNormal, TitleLoss,
         Decorations, DecorationsNormal, DecorationsLoss, RarityVSBGs, PlayerPlateParent, OpponentPlateParent,
         Car1PlateParent, Car2PlateParent, Car1EndPlateParent, Car2EndPlateParent, Car1BG, Car1Icon, Car1TypeIcon,
         Car1LevelText, Car1TimeText, Car1RankIcons, Car1Upgrades, Car1PartSlots, Car2BG, Car2Icon, Car2TypeIcon,
         Car2LevelText, Car2TimeText, Car2RankIcons, Car2Upgrades, Car2PartSlots, Car2ResultGroup, ChallengeGroup,
         StyleBadge, BowlingBadge, ChallengeCurrent, ChallengeRequirement);
VT_METHODS(CoreVSUI, MovePlatesToVS, Vibrate);

void CoreVSUI::OnWake() {
    MPBehaviour::OnWake();

    if (const auto& texts = Game::localization) {
        const bool isDeadline = LoadingUI::Mode == GameMode::DEADLINE;
        SetText(TitleText, isDeadline ? texts->Get(Localization::EKey::EVENT_PAGENAME01)
                                      : texts->Get("Zone_" + EnumName(LoadingUI::CurrentZone)));
        SetText(SubTitleText, texts->Get(Localization::EKey::GAMENAME));
    }
    // Bind leaves the time text alone when it is given an empty string, so text left in the
    // widgets would stay on screen if it were not erased here.
    SetText(Car1TimeText, "");
    SetText(Car2TimeText, "");
}

// The loss mood is undone first, since an earlier end animation may have left it on these same
// widgets.
void CoreVSUI::StartVSAnimation() {
    ShowMood(false);
    GetNode().SetActive(true);
    VSstartTime = Time::Now();
    animator->Trigger("VS");

    Singleton<CoreDrivingUI>::DoIfNotNull([this](CoreDrivingUI& display) {
        const std::shared_ptr<Card> card = display.AssignedTo();
        Bind1Car(card, card ? card->GetAdditionalData() : nullptr, "");
        // With an opponent, car 2's panel is left as it is; Bind2Car has to be called with that
        // card to fill it.
        if (!LoadingUI::HasOpponent()) {
            Bind2Car(nullptr, nullptr, "");
        }
    });
}

void CoreVSUI::SetFound() const {
    // The comparison is strict: with a limit of 5 seconds, a wait of exactly 5 still gives Found
    // and 5.1 gives FoundLate.
    animator->Trigger(Time::Now() - VSstartTime > Game::settings().VSScreenLateTime ? "FoundLate" : "Found");
}

void CoreVSUI::StartEndAnimation(bool win) {
    if (Singleton<CoreResultUI>::Instance()) {
        CoreResultUI::BindCollectibles();
    }

    ShowMood(!win);
    GetNode().SetActive(true);
    // Rebinding comes before the trigger, so that End starts from a fresh animator and not from
    // wherever the VS animation stopped.
    animator->Rebind();
    animator->Trigger("End");
}

void CoreVSUI::Hide() const {
    GetNode().SetActive(false);
}

void CoreVSUI::ShowMood(bool isLoss) const {
    TitleImage->SetSprite(isLoss ? TitleLoss : TitleNormal);
    for (const Ref<Image>& decoration : Decorations) {
        decoration->SetColor(isLoss ? DecorationsLoss : DecorationsNormal);
    }
}

void CoreVSUI::Bind1Car(const std::shared_ptr<Card>& card, const std::shared_ptr<UserAdditionalData>& uad,
                        const std::string& time) const {
    // The widgets are matched to CarPanel's fields by position. Several neighbours share a type,
    // such as the background and the icon, so a swapped pair would still compile and fill the
    // wrong widgets.
    CarPanel{Car1BG,        Car1Icon,      Car1TimeText, Car1PlateParent, Car1TypeIcon,
             Car1LevelText, Car1RankIcons, Car1Upgrades, Car1PartSlots}
        .Bind(card, uad, time, RarityVSBGs);
}

void CoreVSUI::Bind2Car(const std::shared_ptr<Card>& card, const std::shared_ptr<UserAdditionalData>& uad,
                        const std::string& time) const {
    CarPanel{Car2BG,        Car2Icon,      Car2TimeText, Car2PlateParent, Car2TypeIcon,
             Car2LevelText, Car2RankIcons, Car2Upgrades, Car2PartSlots}
        .Bind(card, uad, time, RarityVSBGs);
    for (const Ref<Node>& part : Car2ResultGroup) {
        part->SetActive(card != nullptr);
    }
}

void CoreVSUI::BindChallenge() const {
    const GameMode mode = LoadingUI::Mode;
    // Set before the early return, so that the group is also hidden when the mode is no challenge
    // at all.
    ChallengeGroup->SetActive(mode == GameMode::SOLOSTYLE || mode == GameMode::SOLOBOWLING);
    if (!LoadingUI::IsChallenge()) {
        return;
    }

    SetActiveIfNeeded(StyleBadge, mode == GameMode::SOLOSTYLE);
    SetActiveIfNeeded(BowlingBadge, mode == GameMode::SOLOBOWLING);
    // The requirement is copied from the driving display's text, so that text has to be written
    // before this runs. Without a driving display the widget is left alone.
    Singleton<CoreDrivingUI>::DoIfNotNull([this](CoreDrivingUI& display) {
        SetActiveIfNeeded(ChallengeRequirement, true);
        SetText(ChallengeRequirement, display.ChallengeRequirement->GetText());
    });
    if (const Ref<Car> car = ZoneRace::CurrentPlayerCar()) {
        SetText(ChallengeCurrent, LHelp::FormatCurrency(RoundToInt64(car->IndividualChallengeScore())));
    }
}

// The driving display's own plates are moved, not copied, so they leave their former parents.
// Either plate may be missing and is then skipped.
void CoreVSUI::MovePlatesToVS() const {
    Singleton<CoreDrivingUI>::DoIfNotNull([this](CoreDrivingUI& display) {
        if (display.MyNamePlate) {
            display.MyNamePlate->GetNode().SetParent(Car1PlateParent);
        }
        if (display.OpponentNamePlate) {
            display.OpponentNamePlate->GetNode().SetParent(Car2PlateParent);
        }
    });
}

void CoreVSUI::Vibrate() const {
    if (Game::gamePlayer && Game::gamePlayer->VibrationOn) {
        CloudKit::Vibrate(0);
    }
}

}  // namespace vt
