#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class GamePlayer;
class Image;
class SoloChallengeConfig;
class Text;
struct SoloChallengeData;
struct SoloStageData;

/// The stars that the player holds on the ladder of solo challenges, out of all it offers.
struct SoloTotals {
    int32_t stars = 0;
    int32_t total = 0;
    bool isFinished = false;  ///< every level of every stage is collected
    bool hasUncollected = false;

    static SoloTotals Of(const SoloChallengeConfig& config, const SoloChallengeData* progress);
};

/// The solo challenges' entry on the challenges page: the stars earned, and a badge while rewards wait.
class SoloOfferItem : public MPBehaviourOf<Ref<SoloChallengeConfig>> {
public:
    Ref<Text> TokensCollected;
    Ref<Node> Badge;

    void Assign(Ref<SoloChallengeConfig> config) override;
    void OnClick();
};

class SoloStageItem;

/// The opened solo challenges: how far the player has come, and a row for every stage.
class SoloHeaderItem : public MPBehaviourOf<std::shared_ptr<SoloChallengeData>> {
public:
    Ref<Text> StatusText;
    Ref<Text> TokensCollected;
    std::vector<Ref<SoloStageItem>> Items;

    void Assign(std::shared_ptr<SoloChallengeData> data) override;
    void OnBack();
};

/// One stage of the ladder: its kind, its track, its stars, and whether rewards wait.
class SoloStageItem : public MPBehaviourOf<std::shared_ptr<SoloStageData>> {
public:
    Ref<Text> NumberText;
    Ref<Text> TypeText;
    Ref<Image> TrackImage;
    Ref<Node> CollectGroup;
    std::vector<Ref<Node>> Stars;  ///< one per level
    Ref<Node> Badge;

    void Assign(std::shared_ptr<SoloStageData> stage) override;
    void OnClick();

    /// Stage 0 is always open; any other once the stage before it has a star.
    static bool IsOpen(const SoloChallengeData& progress, int32_t number);
};

}  // namespace vt
