#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "platform/core/math/Color.h"

namespace vt {

class Animator;
class Image;
class PartSlotsGroup;
class Sprite;
class SpriteSet;
class Text;
class UpgradeIndicatorUI;
struct Card;
struct UserAdditionalData;

/// The versus screen. Before a race it shows the player's car against the opponent's, and the states of its animation
/// are the gates of the start. After the race it shows the winner above the loser.
class CoreVSUI final : public MPBehaviour {
public:
    Ref<Animator> animator;  ///< triggers VS, Found, FoundLate and End
    Ref<Text> TitleText;
    Ref<Text> SubTitleText;
    Ref<Image> TitleImage;
    Ref<Sprite> TitleNormal;
    Ref<Sprite> TitleLoss;
    std::vector<Ref<Image>> Decorations;
    Color DecorationsNormal;
    Color DecorationsLoss;
    Ref<SpriteSet> RarityVSBGs;

    // Where the drivers' plates are spawned, where they stand before the race, and where after it.
    Ref<Node> PlayerPlateParent;
    Ref<Node> OpponentPlateParent;
    Ref<Node> Car1PlateParent;
    Ref<Node> Car2PlateParent;
    Ref<Node> Car1EndPlateParent;
    Ref<Node> Car2EndPlateParent;

    Ref<Image> Car1BG;
    Ref<Image> Car1Icon;
    std::vector<Ref<Image>> Car1TypeIcon;
    std::vector<Ref<Text>> Car1LevelText;
    Ref<Text> Car1TimeText;
    std::vector<Ref<Image>> Car1RankIcons;
    std::vector<Ref<UpgradeIndicatorUI>> Car1Upgrades;
    std::vector<Ref<PartSlotsGroup>> Car1PartSlots;

    Ref<Image> Car2BG;
    Ref<Image> Car2Icon;
    std::vector<Ref<Image>> Car2TypeIcon;
    std::vector<Ref<Text>> Car2LevelText;
    Ref<Text> Car2TimeText;
    std::vector<Ref<Image>> Car2RankIcons;
    std::vector<Ref<UpgradeIndicatorUI>> Car2Upgrades;
    std::vector<Ref<PartSlotsGroup>> Car2PartSlots;
    std::vector<Ref<Node>> Car2ResultGroup;  ///< shown only with a second car

    Ref<Node> ChallengeGroup;
    Ref<Image> StyleBadge;
    Ref<Image> BowlingBadge;
    Ref<Text> ChallengeCurrent;
    Ref<Text> ChallengeRequirement;

    void StartVSAnimation();
    /// The opponent is ready.
    void SetFound() const;
    void StartEndAnimation(bool win);
    void Hide() const;

    // No card clears the panel. An empty time leaves the one that is shown.
    void Bind1Car(const std::shared_ptr<Card>& card, const std::shared_ptr<UserAdditionalData>& uad,
                  const std::string& time) const;
    void Bind2Car(const std::shared_ptr<Card>& card, const std::shared_ptr<UserAdditionalData>& uad,
                  const std::string& time) const;
    void BindChallenge() const;

    // The animations call these.
    void MovePlatesToVS() const;
    void Vibrate() const;

private:
    VT_DESCRIBED;

    void OnWake() override;

    void ShowMood(bool isLoss) const;

    Singleton<CoreVSUI> singleton;

    float VSstartTime = 0;
};

}  // namespace vt
