#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "platform/core/math/Types.h"

namespace vt {

class Button;
class ChallengeChatUI;
class Column;
class DailyStarsHeaderItem;
class DailyStarsOfferItem;
class GamePlayer;
class IChallengeContext;
class Rect;
class ScrollArea;
class SoloHeaderItem;
class SoloOfferItem;
class SpeedHunterHeaderItem;
class SpeedHunterOfferItem;

/// One push notification: its kind.
struct NotificationJson {
    std::string m;
};

/// The lobby's page of timed challenges. It lists their entries, and shows the header of the one that the player has
/// opened in their place. Around them: the friend bar, the rate widget, and the refresh that push notifications ask.
class ChallengePageUI : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Singleton<ChallengePageUI> singleton;

    /// The opened challenge; none while the entries are listed. It outlives scene loads.
    static inline std::shared_ptr<IChallengeContext> Current;

    Ref<Node> RateWidget;
    Ref<SpeedHunterOfferItem> SpeedHunterOfferItem;
    Ref<SpeedHunterHeaderItem> SpeedHunterHeaderItem;
    Ref<SoloOfferItem> SoloOfferItem;
    Ref<SoloHeaderItem> SoloHeaderItem;
    Ref<DailyStarsOfferItem> DailyStarsOfferItem;
    Ref<DailyStarsHeaderItem> DailyStarsHeaderItem;
    std::vector<Ref<Node>> OfferItems;  ///< shown together while no challenge is open
    Ref<ScrollArea> scroll;
    std::vector<Ref<Node>> DevelopmentOnly;  ///< tools of debug builds, kept last among their siblings
    Ref<Button> CancelButton;
    Ref<ChallengeChatUI> chatUI;
    Ref<Node> SendingMessageIndicator;  ///< shown while the player's chat line waits for its echo
    Ref<Node> InputBarGroup;
    Ref<Node> FriendManagement;
    Ref<Column> Content;
    int32_t TopSpaceWithFriendBar = 228;
    int32_t TopSpaceWithoutFriendBar = 100;

    bool Cancelling = false;  ///< a request that may be cancelled is under way
    float CancelingWaitStart = 0;
    bool UpdatedData = false;               ///< the data was refreshed since the app last came back
    std::vector<std::string> UpdatingData;  ///< challenge kinds that notifications asked to refresh
    int32_t LastUpdateFrame = 0;

    void Assign(std::shared_ptr<GamePlayer> player) override;

    /// A header's request is under way; after a long wait the player may cancel it.
    void RegisterForCancel();
    void UnRegisterForCancel();
    void Cancel();
    /// An event's way of dropping the open challenge: the same as the cancel button.
    void UnAssign() { Cancel(); }
    bool ShouldShowCancelButton() const;
    static bool ShouldShowRateWidget() { return true; }

    /// The app came back: the data is refreshed once the account and the clock are ready.
    void ClearUpdatedData() { UpdatedData = false; }
    void CheckConnection();
    bool IsCheckingConnection() const { return checkingConnection; }
    /// Takes in the challenge kinds that notifications name; none only marks the data as refreshed.
    void UpdateData(const std::vector<std::string>* types);
    /// Handles one batch of notification payloads.
    void HandleNotifications(const std::vector<std::string>& payloads);

    void ScrollToTop();
    void ScrollToCurrentSolo();
    void ScrollToChat();
    void ScrollChanged(Vec2 velocity) const;
    /// The stage row that the solo header scrolls to, of stages given as (stars, collected); -1 for none.
    static int32_t CurrentSoloRow(const std::vector<std::pair<int32_t, int32_t>>& stages);

    void RateGame() const;
    void OnNotifications() const;
    void FriendList() const;
    void FriendAdd() const;
    void FriendLeaderboard() const;
    void ShortenChallenge();

private:
    void OnWake() override;
    void OnFrame() override;
    void ShowOpenChallenge(bool& showInputBar);
    void RefreshClosedChallenges(const std::shared_ptr<GamePlayer>& player) const;
    void ResetToTop() const;
    void RebuildContent() const;
    Routine RedrawAfterWait();
    Routine WaitForConnection();
    Routine ScrollToSoloWhenReady();
    Routine ScrollToRow(Ref<Rect> row, float seconds);
    Routine ScrollToBottom();

    bool checkingConnection = false;  ///< a connection check runs; there is never more than one
    bool scrolling = false;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
