#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "lobby/IPlateHolder.h"

namespace vt {

class NamePlate;
class SpeedHunterConfig;

/// A time trial that a friend started.
struct FriendChallengeData {
    std::string userID;
    std::string name;
    std::string plate;  ///< a plate string
    std::string challengeID;
};

/// One friend's time trial in the list: the friend's name plate.
class FriendChallengeItem : public MPBehaviourOf<std::shared_ptr<FriendChallengeData>>, public IPlateHolder {
public:
    Ref<Node> PlateParent;

    void Assign(std::shared_ptr<FriendChallengeData> record) override;
    void Join();

    void SetPlate(Ref<NamePlate> held, Ref<Node> target) override;
    Ref<NamePlate> GetPlate(Ref<Node> target) const override;

private:
    Ref<NamePlate> plate;
};

/// The time trials of the player's friends. Nothing fills it yet: there is no source of such trials.
class PopupChallengeList : public MPBehaviourOf<Ref<SpeedHunterConfig>> {
public:
    Singleton<PopupChallengeList> singleton;
    PopupCapability<PopupChallengeList> popup;
    Ref<Node> NoChallengesYet;
    Ref<Node> LoadingObject;
    std::vector<Ref<FriendChallengeItem>> challenges;
    bool loading = false;
    std::vector<std::shared_ptr<FriendChallengeData>> FriendChallenges;

    void Assign(Ref<SpeedHunterConfig> config) override;
    void UpdateFriendChallenges() {}
    void StartNew();
};

}  // namespace vt
