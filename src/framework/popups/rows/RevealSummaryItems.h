#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "game/amounts/UniAmount.h"

// The rows of the summary that follows a reward. It has them Appear one after another.

namespace vt {

class Animator;
class NonOwnedCardItem;
class PartItem;
class UniAmountUI;
struct Card;
struct PartInstance;

/// A car, and for a duplicate what it was turned into.
class RevealSummaryItem : public MPBehaviourOf<std::shared_ptr<Card>> {
public:
    OptionalRef<NonOwnedCardItem> Car;
    Ref<Node> ConvertGroup;
    std::vector<Ref<UniAmountUI>> ConvertedTo;
    Ref<vt::Animator> Animator;

    void Assign(std::shared_ptr<Card> card) override;
    void Appear();
};

class RevealSummaryPartItem : public MPBehaviourOf<std::shared_ptr<PartInstance>> {
public:
    Ref<PartItem> Part;
    Ref<Animator> animator;

    void Assign(std::shared_ptr<PartInstance> part) override;
    void Appear();
    /// For the row's animation: has the part counts brought up to date.
    void UdateNumber();
};

class RevealSummaryUniItem : public MPBehaviourOf<UniAmount> {
public:
    Ref<UniAmountUI> Reward;
    Ref<Animator> animator;

    void Assign(UniAmount amount) override;
    void Appear();
};

}  // namespace vt
