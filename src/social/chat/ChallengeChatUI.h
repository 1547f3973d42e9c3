#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "platform/core/codec/Bytes.h"

namespace vt {

class ChatItem;
class GamePlayer;
class InputField;
struct ChatData;

/// The chat of the open challenge, whose room is the challenge's hash. The server numbers a room's lines and pushes
/// them; the chat keeps the latest in order, asks again for those that it misses, folds repeats, and draws them as
/// bubbles grouped by sender. The player writes while no line of theirs waits for its echo.
class ChallengeChatUI : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    static constexpr int32_t MaxMessageLenght = 128;  ///< 16-bit units
    static constexpr int32_t HistoryLenght = 50;      ///< lines kept

    Singleton<ChallengeChatUI> singleton;

    Ref<InputField> ChatInput;
    Ref<Node> BeFirst;  ///< shown while there are no lines
    std::vector<Ref<ChatItem>> items;
    std::vector<std::shared_ptr<ChatData>> allMessages;  ///< by id
    std::string askedForRecentMessages;                  ///< the room whose history was asked for
    std::optional<uint8_t> waitingForMessage;            ///< the weak id of the player's line that waits for its echo
    int32_t responseIdsFrom = 0;                         ///< the ids that the server last said the room has
    int32_t responseIdsTo = 0;
    bool checkingMessageIds = false;

    void Assign(std::shared_ptr<GamePlayer> player) override;
    /// A challenge with a room is open.
    static bool IsInChatChallenge();

    /// Sends what the player typed.
    void Chat();
    /// Sends the player's friend link, once a room.
    void SharePlateToChat();
    /// Takes in one line that the server sent. Always handled.
    bool ProcessNewMessage(ByteView data);
    void SortMessages();
    void BindInput();
    void ResetUpToDateChat() { askedForRecentMessages.clear(); }
    /// The announced ids that are neither held nor let go, which the next check asks for.
    std::vector<uint16_t> MissingIds() const;
    /// A diagnostic line of a debug build, shown among the others.
    void AddDebugLine(std::string text);

private:
    void OnDestroy() override;
    void Forget();
    static constexpr int kFirstRowPlace = 1;  ///< rows follow the hint that stands first in their list
    void ShowRows(int siblingOffset = kFirstRowPlace);
    void Send(const std::string& text);
    Routine CheckMessageIds();
    Routine BindInputLater();

    /// Asks again for lines of senders who were not known, once the room has more members.
    void AskAgainForStrangers();

    /// Ids that SortMessages let go, as repeats or for the limit, and that are not to be asked for again.
    std::set<int32_t> removedIds;
    /// Ids of lines whose sender was no member of the room as far as it was known then.
    std::set<int32_t> strangerIds;
    size_t knownMembers = 0;
    bool isBindingLater = false;
};

}  // namespace vt
