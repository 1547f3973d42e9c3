/*
 * Shows friends' time trials as a list of name plates. The popup's Assign switches between the
 * loading sign, the empty sign and the rows, and hands the stored trials to the row items. Each
 * item then spawns a plate for its friend and keeps it through the plate holder methods.
 */
#include "social/ChallengePageFriendChallenges.h"

#include "events/SpeedHunterConfig.h"
#include "framework/component/MPBehaviour.h"
#include "framework/popups/PopupSystem.h"
#include "framework/utilities/CodeExtensions.h"
#include "lobby/NamePlate.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "social/PopupFriendList.h"

namespace vt {

VT_RECORD(FriendChallengeData, userID, name, plate, challengeID);
VT_CLASS(FriendChallengeItem, MPBehaviour, PlateParent);
VT_METHODS(FriendChallengeItem, Join);
VT_CLASS(PopupChallengeList, MPBehaviour, singleton, popup, NoChallengesYet, LoadingObject);
VT_METHODS(PopupChallengeList, StartNew);

void FriendChallengeItem::Assign(std::shared_ptr<FriendChallengeData> record) {
    MPBehaviourOf::Assign(record);
    if (!record) {
        return;
    }
    // The friend list popup controls the plate when it exists; otherwise the item itself does.
    Component* controller = this;
    Singleton<PopupFriendList>::DoIfNotNull([&](PopupFriendList& list) { controller = &list; });
    NamePlate::SpawnInto(*this, *controller, PlateParent,
                         {.plateName = record->plate,
                          .userID = record->userID,
                          .text = record->name,
                          .onlyWhenVisible = true,
                          .wordFilter = true,
                          .ignoreExpiration = false});
}

void FriendChallengeItem::Join() {
    PopupSystem::HideAll();
}

void FriendChallengeItem::SetPlate(Ref<NamePlate> held, Ref<Node> /*target*/) {
    plate = held;
}

Ref<NamePlate> FriendChallengeItem::GetPlate(Ref<Node> /*target*/) const {
    return plate;
}

void PopupChallengeList::Assign(Ref<SpeedHunterConfig> config) {
    if (!NoChallengesYet || !LoadingObject) {
        return;
    }
    // Compared before the base Assign replaces the old config: trials kept from another event must
    // not show under the new one.
    if (config != AssignedTo()) {
        FriendChallenges.clear();
    }
    MPBehaviourOf::Assign(config);
    SetActiveIfNeeded(LoadingObject, loading);
    // The empty sign waits until loading ends, so the two signs are not shown together.
    SetActiveIfNeeded(NoChallengesYet, FriendChallenges.empty() && !loading);
    AssignSubArray(FriendChallenges, challenges, 0);
}

void PopupChallengeList::StartNew() {
    PopupSystem::HideAll();
}

}  // namespace vt
