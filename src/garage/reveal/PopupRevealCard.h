#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/MultiAssignment.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class Animator;
class Button;
class ChestViewItem;
class Image;
class NonOwnedCardItem;
class ParticleEmitter;
class PartDetailUI;
class Rect;
class SpriteSet;
class Text;
class UIParticles;
class UniAmountUI;
struct Card;
struct PartInstance;
struct PointerEvent;

/// The cars or the parts that the player has just won. One of the two lists is empty.
using RevealedDraws = MultiAssignment<std::vector<std::shared_ptr<Card>>, std::vector<std::shared_ptr<PartInstance>>>;

/// Opens a chest and has what the player won jump out of it, one item a tap, and then sums it all up. It only shows:
/// whatever it shows is in the profile already.
class PopupRevealCard : public MPBehaviourOf<RevealedDraws> {
public:
    /// Seconds in which a tap cannot skip an A or S item.
    static constexpr float BlockTime = 1.5f;

    Singleton<PopupRevealCard> singleton;
    PopupCapability<PopupRevealCard> popup;

    Ref<NonOwnedCardItem> Car;  ///< shows the car's model, whose card may have turned into blueprints
    std::vector<Ref<UniAmountUI>> ConvertedTo;
    Ref<Node> ConvertedToGroup;  ///< what a car that the player had already was turned into
    Ref<Animator> animatorCard;  ///< triggers "Hide" and "JumpOut"
    Ref<Animator> animatorPart;  ///< the same
    Ref<Image> PartDecoration;
    Ref<PartDetailUI> PartUI;
    Ref<Text> RemainingText;  ///< its parent is the group that shows how many are still to come
    Ref<Rect> ChestViewTarget;
    OptionalRef<Node> LoadingObject;
    Ref<Image> PageGlow;
    Ref<Button> BGButton;
    Ref<Image> CardGlow;
    Ref<UIParticles> BGParticles;
    Ref<UIParticles> FGParticles;
    Ref<Node> CoverGlow;
    std::vector<OptionalRef<ParticleEmitter>> RarityBGParticles;  ///< by rank; none for no effect
    std::vector<OptionalRef<ParticleEmitter>> RarityFGParticles;
    Ref<SpriteSet> GlowSprites;  ///< "CardGlow_" and a rank's name

    /// Closes every popup, and reveals the items from the chest of that name. False when nothing opened: the lists
    /// were empty, or the scene has no reveal.
    static bool Open(std::string chestType, std::vector<std::shared_ptr<Card>> cards,
                     std::vector<std::shared_ptr<PartInstance>> parts);

    /// Before Assign: loads the chest.
    void SetChestType(std::string type);
    /// Shows the first item. With nothing to show, every popup closes.
    void Assign(RevealedDraws draws) override;

    /// The tap on the page: the next item, or the summary after the last.
    void OnNext();
    void OnTouchDown() const;
    void OnTouchUp() const;
    /// A drag over the chest spins it, as a drag across the car preview turns the car.
    void SpinChest(const PointerEvent& drag) const;
    /// For the screen's animations: a shake for a car above rank B, if the player wants them.
    void Vibrate() const;
    bool ShouldHaveRemaining() const;

    int32_t RemainingCount() const { return remainingCount; }
    int32_t Current() const { return current; }

private:
    Routine LoadChest(std::string type);
    Routine JumpOut(Ref<Animator> animator);
    void BindCard(const std::shared_ptr<Card>& card);
    void BindPart(const std::shared_ptr<PartInstance>& part);
    void ShowRemaining(size_t count);
    void ShowParticles(const Ref<UIParticles>& layer, const std::vector<OptionalRef<ParticleEmitter>>& byRank,
                       size_t rank) const;
    void ShowChest() const;
    void Finish();
    bool IsSkipBlocked() const;

    int32_t remainingCount = 0;
    int32_t current = 0;
    Ref<ChestViewItem> shownChest;
    std::string chestType;
    float BlockedSkipUntil = 0;  ///< seconds of game time
    RoutineHandle loading;
    RoutineHandle jumping;
};

}  // namespace vt
