#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "online/messages/MultiResponseMessage.h"
#include "social/LeaderboardData.h"
#include "social/LeaderboardItem.h"

namespace vt {

class GamePlayer;
class LeaderboardSeparator;
class LeaderboardTab;
class ScrollArea;
class Text;

/// The boards: the server's main board of trophies, the player's friends ranked here, and the boards that the server
/// adds. Server boards come row by row and are drawn as they come, but only once their top is complete. Only a player
/// with a unique name is found on a server board, so the popup also registers that name.
class PopupLeaderboard : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    using Request = MultiResponseMessage<LeaderboardDataOf<int32_t>>;

    Ref<Node> RegisterUniqueNameGroup;
    Ref<Text> RegisterUniqueNameDesc;
    Ref<Node> Loading;
    std::vector<Ref<Node>> Tabs;  ///< the highlights of the fixed tabs, by mode
    Ref<Text> NormalTabLabel;
    Ref<ScrollArea> Scroll;

    LeaderboardMode Mode = LeaderboardMode::NORMAL;
    std::string SubMode;  ///< the name of the board that the server adds

    std::vector<Ref<LeaderboardTab>> AdditionalTabs;
    std::vector<Ref<LeaderboardItem>> items;
    std::vector<Ref<LeaderboardSeparator>> separators;

    std::shared_ptr<Request> mrm;
    int LastApplyFrame = -1000;

    Singleton<PopupLeaderboard> singleton;
    PopupCapability<PopupLeaderboard> popup;

    /// Always offered.
    static inline const std::vector<std::string> InternalAdditionalLeaderboards = {"local", "prevseasons"};
    /// Offered when the remote settings name them.
    static inline const std::vector<std::string> SupportedAdditionalLeaderboards = {"special"};

    /// The rows of a board, or none while its first `kCompleteTop` are not all in.
    static std::optional<std::vector<LeaderboardRow>> CompleteRows(const std::map<int32_t, LeaderboardRow>& parts);
    static constexpr int kCompleteTop = 20;
    /// The player and the friends, best first, numbered from 1.
    static std::vector<LeaderboardRow> FriendRows(const GamePlayer& player);

    /// Opens it on the main board.
    static void Open();
    void OnOpen() const { Open(); }

    void Assign(std::shared_ptr<GamePlayer> player) override;

    void SelectNormal();
    void SelectFriends();
    void SelectAdditional(const std::string& board);
    void GetData();
    void ApplyDataList(bool skippable);
    void CancelLoading();
    bool IsLoading() const { return static_cast<bool>(mrm); }

    void OnRegisterUniqueName();
    /// Offers the current name to the server, and otherwise asks the player for another. With `justChangeName`, it
    /// asks for a new name at once.
    Routine RegisterUniqueName(bool justChangeName);
    void OnClose();
    void ScrollChanged(Vec2 position) const;

private:
    void OnFrame() override;
    void OnDestroy() override;

    void OnShow();
    void ClearRows();
    void AssignItems(std::vector<LeaderboardRow> rows);
    void ShowAdditionalTabs();
    void Reselect(LeaderboardMode mode, const std::string& board);

    LeaderboardRow ReadRow(ByteView reply, MRMCid<LeaderboardDataOf<int32_t>>& part);
    static Routine OfferName(std::string name, std::shared_ptr<std::optional<bool>> answer);
    static Routine AskForName(std::shared_ptr<std::string> typed);
    static Routine ShowNameTaken();
};

}  // namespace vt
