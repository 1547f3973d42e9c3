/*
 * Runs the chat of the open challenge from the server's numbered lines to the rows on screen.
 * Assign asks for a room's history once and registers ProcessNewMessage, which turns each reply
 * into a ChatData, after which SortMessages orders and folds the list and ShowRows draws it.
 * CheckMessageIds waits a moment and requests the gaps, which are the announced ids found neither
 * in allMessages nor in removedIds or strangerIds. Those three collections belong to one room and
 * must be cleared together, as Forget does. Sending goes through Send, whose waitingForMessage
 * locks the input until ProcessNewMessage sees the echo.
 */
#include "social/chat/ChallengeChatUI.h"

#include <algorithm>
#include <utility>

#include "events/SpeedHunterData.h"
#include "events/rooms/SpeedHunterHeaderItem.h"
#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/PopupSharePlate.h"
#include "lobby/toolkit/ToastSystem.h"
#include "online/messages/GameMessage.h"
#include "online/messages/Replies.h"
#include "online/network/MVNetwork.h"
#include "platform/core/Lists.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Strings.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/InputField.h"
#include "social/ChallengePageUI.h"
#include "social/IChallengeContext.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatItem.h"

namespace vt {

VT_CLASS(ChallengeChatUI, MPBehaviour, singleton, ChatInput, BeFirst);
VT_METHODS(ChallengeChatUI, Chat, SharePlateToChat);

namespace {

// An empty string stands for no open room throughout the chat.
std::string OpenRoom() {
    return ChallengePageUI::Current ? ChallengePageUI::Current->GetHash() : std::string();
}

bool IsFriendLink(const ChatData& message) {
    return !PopupSharePlate::VerifyUserId(message.Message).first.empty();
}

GameMessage::Ptr ChatRequest() {
    return GameMessage::Create(GameMessage::Type::NewChatMessage, {}, /*reliable=*/true, /*onlyHTTP=*/false);
}

/// The room's members as the page's room header holds them.
std::shared_ptr<SpeedHunterData> ShownRoom() {
    // Stays null while there is no page or no header, and ProcessNewMessage then files every
    // sender as a stranger.
    std::shared_ptr<SpeedHunterData> room;
    Singleton<ChallengePageUI>::DoIfNotNull([&](ChallengePageUI& page) {
        if (page.SpeedHunterHeaderItem) {
            room = page.SpeedHunterHeaderItem->AssignedTo();
        }
    });
    return room;
}

}  // namespace

bool ChallengeChatUI::IsInChatChallenge() {
    return !OpenRoom().empty();
}

void ChallengeChatUI::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    BindInput();

    if (IsInChatChallenge()) {
        const std::string room = OpenRoom();
        MVNetwork::SetWorkChoiceBase(room);
        // Assign may run many times for one room; the history is asked for again only when the
        // room differs from the last one or ResetUpToDateChat has cleared it.
        if (askedForRecentMessages != room) {
            Forget();
            if (const Ref<MVNetwork> network = Singleton<MVNetwork>::Instance()) {
                const Ref<ChallengeChatUI> self = this;
                // The handler is registered before the request goes out, so that the answer finds
                // it. A Ref that has gone empty reports the message as handled.
                network->RegisterDefaultHandler(GameMessage::Type::NewChatMessage, [self](ByteView data) {
                    return !self || self->ProcessNewMessage(data);
                });
                network->SendMessage(ChatRequest()->RecentMessages(room));
            }
            askedForRecentMessages = room;
        }
        AskAgainForStrangers();
    } else {
        Forget();
        ShowRows();
        // Without this, coming back to the same room would find its lines forgotten and not ask
        // for them.
        askedForRecentMessages.clear();
    }
    ChatInput->SetCharacterLimit(MaxMessageLenght);
}

void ChallengeChatUI::Forget() {
    allMessages.clear();
    removedIds.clear();
    strangerIds.clear();
    knownMembers = 0;
}

void ChallengeChatUI::AskAgainForStrangers() {
    // A member who joined after the room was last received writes as a stranger until the next answer brings them.
    const std::shared_ptr<SpeedHunterData> room = ShownRoom();
    const size_t members = room ? room->Records.size() : 0;
    // The exchange stands first so that the count is stored even when there are no strangers. It
    // compares numbers only: going from 3 members to 4 triggers a new request, while one leaving
    // as another joins does not.
    if (members == std::exchange(knownMembers, members) || strangerIds.empty()) {
        return;
    }
    // Once cleared, these ids count as missing again, and the check started next requests them. If
    // a check is already waiting, it picks them up itself, since it works out the gaps after its
    // wait.
    strangerIds.clear();
    StartRoutine(CheckMessageIds());
}

void ChallengeChatUI::BindInput() {
    const bool isWaiting = waitingForMessage.has_value();
    // Equality means that the field is in the wrong state: it must accept typing exactly when no
    // line waits.
    if (ChatInput->IsInteractable() == isWaiting) {
        ChatInput->SetInteractable(!isWaiting);
    }
    Singleton<ChallengePageUI>::DoIfNotNull(
        [&](ChallengePageUI& page) { SetActiveIfNeeded(page.SendingMessageIndicator, isWaiting); });

    // While a line waits, BindInput and BindInputLater call each other once per timeout, and the
    // flag keeps a second such chain from starting.
    if (isWaiting && GetNode().IsActiveInTree() && !isBindingLater) {
        isBindingLater = true;
        StartRoutine(BindInputLater());
    }
}

Routine ChallengeChatUI::BindInputLater() {
    co_await Seconds(Game::NetworkUPDTimeout);
    isBindingLater = false;
    BindInput();
}

void ChallengeChatUI::Chat() {
    const std::string typed = ChatInput->GetText();
    // The trimmed text serves only to turn away lines with nothing left after the filter; what is
    // sent is the filtered text with its outer spaces.
    if (!IsInChatChallenge() || Game::ProfanityFilter(Trim(typed)).empty()) {
        return;
    }
    Send(Game::ProfanityFilter(typed));
    ChatInput->SetText("");
    BindInput();
}

void ChallengeChatUI::Send(const std::string& text) {
    const Ref<MVNetwork> network = Singleton<MVNetwork>::Instance();
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!network || !player) {
        return;
    }
    const GameMessage::Ptr message = ChatRequest()->SendChatMessage(text, OpenRoom(), player->CloudKitID);
    network->SendMessage(message);
    // The weak id is what ProcessNewMessage compares with the second byte of a reply to recognise
    // the echo.
    waitingForMessage = message->MessageWeakId;
}

void ChallengeChatUI::SharePlateToChat() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player) {
        return;
    }
    const std::string link = PopupSharePlate::GetMyShareUrl(player->CloudKitID);

    // Looked up before the other conditions, so a player who has already shared sees the toast
    // even while another line waits.
    const bool isShared = std::ranges::any_of(allMessages, [&](const std::shared_ptr<ChatData>& message) {
        return PopupSharePlate::VerifyUserId(message->Message).first == player->CloudKitID;
    });
    if (isShared) {
        ToastSystem::Show(Localization::EKey::ALREADYSHAREDPLATE);
        return;
    }
    if (waitingForMessage || link.empty() || !IsInChatChallenge()) {
        return;
    }
    Send(link);
    BindInput();
}

bool ChallengeChatUI::ProcessNewMessage(ByteView data) {
    // The echo is settled before the reply is examined, so the input unlocks even if the line is
    // then ignored. The size test keeps the read of the second byte within the data.
    if (waitingForMessage && data.size() >= 2 && data[1] == *waitingForMessage) {
        waitingForMessage.reset();
        BindInput();
    }

    const ChatReply reply = GameMessage::NewChatMessage(data);
    // The range is stored before the early returns below, so a reply that shows no line still
    // updates what MissingIds works from.
    responseIdsFrom = reply.idsFrom;
    responseIdsTo = reply.idsTo;
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (reply.responseId <= 0 || !IsInChatChallenge() || !player) {
        return true;
    }

    // Only a member of the room may speak in it.
    const std::shared_ptr<SpeedHunterData> room = ShownRoom();
    const auto sender = room ? FindBy(room->Records, &SpeedHunterRecord::UserID, reply.recordID) : nullptr;
    if (!sender || sender->Name.empty()) {
        // Noted so that CheckMessageIds does not keep requesting a line that cannot be shown yet;
        // AskAgainForStrangers lifts this.
        strangerIds.insert(reply.responseId);
        return true;
    }

    auto message = std::make_shared<ChatData>();
    message->NamePlate = {sender->Name, sender->Plate};
    message->Message = reply.message;
    message->Id = reply.responseId;
    message->Right = sender->UserID == player->CloudKitID;
    message->ownerID = reply.recordID;

    // A line may come twice, for example as a push and again in a requested history. Diagnostic
    // lines are passed over because their ids are made up locally.
    const auto same = std::ranges::find_if(
        allMessages, [&](const std::shared_ptr<ChatData>& kept) { return kept->Id == message->Id && !kept->Debug; });
    if (same != allMessages.end()) {
        Console::Info("Skipping message becasue of same ID: {} {}", (*same)->Message, message->Message);
        return true;
    }

    allMessages.push_back(message);
    SortMessages();
    StartRoutine(CheckMessageIds());
    ShowRows();
    return true;
}

// Expects at most one line to have been added since the last call, as it removes no more than one
// for the limit. Ids it lets go are remembered, or MissingIds would report them and they would be
// fetched again.
void ChallengeChatUI::SortMessages() {
    const auto let_go = [&](const std::shared_ptr<ChatData>& message) {
        if (!message->Debug) {
            removedIds.insert(message->Id);
        }
    };

    // A new line comes last, so the first is the oldest of those sorted before.
    if (std::ssize(allMessages) > HistoryLenght) {
        let_go(allMessages.front());
        allMessages.erase(allMessages.begin());
    }
    std::ranges::stable_sort(allMessages, {}, &ChatData::Id);

    // Comparing within an untouched copy folds a whole run to its first line: for ids 4, 5 and 6
    // with the same text and sender, 5 goes because of 4, and 6 because of 5, though 5 has already
    // left allMessages.
    const std::vector<std::shared_ptr<ChatData>> sorted = allMessages;
    for (size_t i = 1; i < sorted.size(); ++i) {
        const ChatData& before = *sorted[i - 1];
        const ChatData& line = *sorted[i];
        if (!line.Debug && !before.Debug && line.ownerID == before.ownerID && line.IsSame(before)) {
            let_go(sorted[i]);
            std::erase(allMessages, sorted[i]);
        }
    }

    for (size_t i = 1; i < allMessages.size(); ++i) {
        const ChatData& before = *allMessages[i - 1];
        // Senders A, A, B give first, not first, first for the last two against their
        // predecessors. An invitation is drawn apart from the bubbles, so the line after it starts
        // a new run even from the same sender.
        allMessages[i]->IsFirst = allMessages[i]->ownerID != before.ownerID || IsFriendLink(before);
    }
}

Routine ChallengeChatUI::CheckMessageIds() {
    // A burst of lines starts this many times, but one wait serves them all and ends in at most
    // one request. The wait also gives lines still on their way time to arrive.
    if (checkingMessageIds) {
        co_return;
    }
    checkingMessageIds = true;
    co_await Seconds(Game::NetworkUPDTimeout);
    checkingMessageIds = false;

    std::ranges::stable_sort(allMessages, {}, &ChatData::Id);
    const GameMessage::PartIds missing = MissingIds();
    if (!missing.empty() && IsInChatChallenge()) {
        MVNetwork::Send(ChatRequest()->RecentMessages(OpenRoom(), missing));
    }
}

GameMessage::PartIds ChallengeChatUI::MissingIds() const {
    // Ids further back than the lines kept could not be kept anyway.
    const int32_t from = std::max({responseIdsFrom, responseIdsTo - HistoryLenght + 1, 1});
    GameMessage::PartIds missing;
    for (int32_t id = from; id <= responseIdsTo; ++id) {
        // A diagnostic line may have taken the id of a line still to come.
        const bool isHeld =
            std::ranges::any_of(allMessages, [id](const auto& line) { return line->Id == id && !line->Debug; });
        if (!isHeld && !removedIds.contains(id) && !strangerIds.contains(id)) {
            missing.push_back(static_cast<uint16_t>(id));
        }
    }
    return missing;
}

void ChallengeChatUI::ShowRows(int siblingOffset) {
    AssignSubArray(allMessages, items, siblingOffset);
    SetActiveIfNeeded(BeFirst, items.empty());
}

void ChallengeChatUI::AddDebugLine(std::string text) {
    if (!Game::isDebugBuild() || !IsInChatChallenge()) {
        return;
    }
    auto line = std::make_shared<ChatData>();
    const std::vector<std::string>& plates = Game::settings().DefaultPlates;
    line->NamePlate = {"Debug", plates.empty() ? std::string() : plates.front()};
    line->Debug = true;
    line->Message = std::move(text);
    const auto newest = std::ranges::max_element(allMessages, {}, &ChatData::Id);
    // One above the highest id puts the line last: after 12 it gets 13. When the server's own 13
    // arrives, both stay, and the stable sort leaves the diagnostic line in front.
    line->Id = newest != allMessages.end() ? (*newest)->Id + 1 : 1;
    allMessages.push_back(line);
    SortMessages();
    // The rows keep their order among themselves, and the hint is hidden while there are any.
    ShowRows(/*siblingOffset=*/0);
}

void ChallengeChatUI::OnDestroy() {
    MPBehaviourOf::OnDestroy();
    // The registered handler refers to this chat, so it is taken off the network when the chat
    // goes.
    Singleton<MVNetwork>::DoIfNotNull(
        [](MVNetwork& network) { network.UnRegisterHadler(GameMessage::Type::NewChatMessage); });
}

}  // namespace vt
