/*
 * Runs support tickets and gift codes from the player's typing to the reward in the inbox. The
 * profile's SupportTicket field steers the ticket flow: empty means that a tap files a new ticket,
 * otherwise the tap checks the one that is open. A final answer empties the field again. Gift
 * codes take another path: the code goes out over MVNetwork, and ReceiveGift handles the reply.
 * The waits for the player and the server are coroutines, with supportProcess allowing one tapped
 * ticket task at a time.
 */
#include <utility>

#include "framework/localization/Localization.h"
#include "framework/utilities/ClaimedTypes.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/PopupSettings.h"
#include "online/CloudKit.h"
#include "online/login/ProfileReset.h"
#include "online/messages/GameMessage.h"
#include "online/network/MVNetwork.h"
#include "platform/core/log/Console.h"
#include "platform/core/text/Format.h"
#include "platform/ui/canvas/Canvas.h"
#include "social/InboxMessage.h"
#include "social/PopupInbox.h"

namespace vt {
namespace {

using EKey = Localization::EKey;
using enum CloudKit::AlertStyle;

/// The staff's own plate, whose tickets are no refunds.
constexpr std::string_view kDeveloperPlate = "01_Developer";
// Counted back from the moment of the reset: a reset at 15:00 dates the profile's creation to
// 11:00.
constexpr double kHoursOldAfterChallengeReset = 4;

/// The phone's alerts order right-to-left text themselves, so theirs is not repaired.
std::string AlertText(EKey key) {
    return Game::localization->Get(key, /*fix=*/false);
}

Routine TicketNotice(CloudKit::AlertStyle style, EKey text, EKey button) {
    return CloudKit::SystemPopup(
        {.style = style, .title = AlertText(EKey::SUPPORTTICKET), .text = AlertText(text), .ok = AlertText(button)});
}

/// Hands out what was typed into an alert: nothing when it was cancelled or left empty.
Routine AskForText(CloudKit::Alert alert) {
    // The callback writes into this local by reference, which holds because the coroutine's frame
    // lives until the alert has finished.
    std::string typed;
    const auto keep = [&typed](const std::string& input, int /*button*/) { typed = input; };
    const std::optional<int> button = co_await LastValue<int>(CloudKit::SystemPopup(std::move(alert), keep));
    // An alert that ended without a button leaves the optional empty, and an empty optional
    // compares less than 0, so that case fails here too.
    if (button > 0 && !typed.empty()) {
        co_yield typed;
    }
}

void BlockSettings(bool isBlocked) {
    // The settings popup may not exist, as with a check started from elsewhere; then there is
    // nothing to block.
    Singleton<PopupSettings>::DoIfNotNull([&](PopupSettings& settings) { settings.BlockInput->SetActive(isBlocked); });
}

// Also closes a ticket, when given an empty id. The notice comes last, so that listeners see the
// new state.
void SetOpenTicket(std::string id) {
    Game::gamePlayer->SupportTicket = std::move(id);
    Game::gamePlayer->AddActionCounter(1);
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

Routine CreateTicket() {
    CloudKit::SetLocalizations();
    BlockSettings(true);
    const auto problem = co_await LastValue<std::string>(AskForText({.title = AlertText(EKey::SUPPORTTICKET),
                                                                     .text = AlertText(EKey::PROBLEMDESCRIPTION),
                                                                     .ok = AlertText(EKey::POPUP_SEND),
                                                                     .cancel = AlertText(EKey::POPUP_CANCEL),
                                                                     .multilineInput = true}));
    // Lifted before the result is looked at, so that cancelling does not leave the settings
    // blocked.
    BlockSettings(false);
    if (!problem) {
        co_return;
    }

    const auto id = co_await LastValue<std::string>(CloudKit::CreateSupportTicket(*problem, ""));
    // Without an id the profile stays unchanged, and the next tap starts a new ticket.
    if (!id) {
        co_await TicketNotice(WarningAlertStyle, EKey::TICKETNOTCREATED, EKey::POPUP_OK);
        co_return;
    }

    // The id is stored before the notice is awaited, so the ticket is kept even if the player
    // never closes that alert.
    SetOpenTicket(*id);
    PopupSettings::Report(*problem + " " + PopupSettings::Sender(), /*IAP=*/false);
    co_await TicketNotice(InformationalAlertStyle, EKey::SUPPORTTICKEDCREATED, EKey::POPUP_OK);
}

Routine CheckTicket(bool silent) {
    const auto answer =
        co_await LastValue<SupportTicketResult>(CloudKit::CheckSupportTicket(Game::gamePlayer->SupportTicket));
    // No answer changes nothing: the ticket stays open and can be checked again.
    if (!answer) {
        co_return;
    }

    // The sign of Resolved decides: positive applies the answer, negative closes the ticket
    // without a letter, and zero means that it is still waiting.
    if (answer->Resolved > 0) {
        PopupSettings::ApplyAnswer(*answer);
    } else if (answer->Resolved < 0) {
        SetOpenTicket("");
    } else if (!silent) {
        // Not awaited, so the check ends at once and the open notice does not keep the ticket task
        // busy.
        Game::RunAcrossScenes(TicketNotice(WarningAlertStyle, EKey::SUPPORTTICKETNOTYET, EKey::CLOSE));
    }
}

/// Keeps a watched task's heartbeat going through the waits for the player and the server.
Routine WithHeartbeat(Routine routine) {
    // Steps the inner routine itself and yields every frame, so the watcher sees progress even
    // while the routine waits for something long.
    while (routine.StepWhenDue()) {
        co_await NextFrame();
    }
}

// Each flag works alone, so one answer can ask for several resets. It must get the profile that is
// current after any replacement.
void ApplyResets(const SupportTicketResult& answer, GamePlayer& player) {
    if (answer.ResetChallenges) {
        player.ResetChallenges();
        player.ARStates.clear();
        player.ProfileCreation = (GamePlayer::Now() - TimeSpan::FromHours(kHoursOldAfterChallengeReset)).ToBinary();
    }
    if (answer.ResetSeason) {
        player.ResetSeason();
    }
    if (answer.ResetTrophyHunt) {
        player.ResetTrophyHunt();
    }
    // Needs both the flag and a positive count, so a count of 0 leaves the trophies as they are.
    if (answer.ForceTrophies && answer.ForceTrophiesCount > 0) {
        player.Trophies = answer.ForceTrophiesCount;
        player.HasUpdatedOwnData = false;
    }
    if (answer.ResetSpecialDeals) {
        Console::Info("Reseting special deals");
        player.BoughtSpecialDeals.clear();
    }
}

/// The staff's words, and a line about the gems.
std::string AnswerText(const SupportTicketResult& answer) {
    const std::string gemsLine =
        answer.Gems > 0 ? Format(Game::localization->Get(EKey::REFUNDRESULT_0GEMS), answer.Gems) : "";
    return answer.Message.empty() ? gemsLine : answer.Message + "\n" + gemsLine;
}

/// The gems are credited at once, so they are not among its rewards.
std::shared_ptr<InboxMessage> LetterFor(const SupportTicketResult& answer) {
    InboxMessage letter{.Message = Game::localization->Get(EKey::SUPPORTTICKET) + "\n" + AnswerText(answer),
                        .Rewards = answer.Rewards};
    // The plate joins a copy of the rewards as one more item, and the answer itself stays
    // unchanged.
    if (!answer.Plate.empty()) {
        letter.Rewards.push_back(UniAmount::Make(UniAmount::Type::PLATE, answer.Plate, 1));
    }
    return letter.MakeInstance();
}

bool ReceiveGift(ByteView reply) {
    const std::shared_ptr<InboxMessage> gift = GameMessage::Gift(reply);
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    // The code is registered before the gift enters the inbox, so a repeated reply with the same
    // code fails CanClaimID and pays nothing.
    if (player && gift && player->CanClaimID(ClaimedTypes::Gift, gift->Code)) {
        player->RegisterClaimedID(ClaimedTypes::Gift, gift->Code);
        player->Inbox.push_back(gift);
        MPBehaviour::NotifyChange(player);
        PopupSystem::HideAll();
        PopupInbox::Open();
    }
    return true;
}

}  // namespace

void PopupSettings::OnSupportTicket() {
    // A second tap while a ticket task runs is ignored; assigning a new task would replace the
    // running one.
    if (!supportProcess.IsActive()) {
        supportProcess = WatchedTask(WithHeartbeat(SupportTicket(/*silent=*/false)), *this);
    }
}

Routine PopupSettings::SupportTicket(bool silent) {
    if (CloudKit::Instance) {
        // The choice is made when the routine first runs, from the profile that is current then.
        co_await (Game::gamePlayer->SupportTicket.empty() ? CreateTicket() : CheckTicket(silent));
    }
}

void PopupSettings::ApplyAnswer(const SupportTicketResult& answer) {
    // A new profile does not know the ticket.
    const std::string ticket = Game::gamePlayer->SupportTicket;
    // Comes before all the credits below, which would otherwise go to the profile being replaced.
    if (answer.WsdxaBehjrha) {
        ReplaceProfile(NewProfileOfSameAccount());
    }

    // Fetched only now, since ReplaceProfile may have put another object behind Game::gamePlayer.
    GamePlayer& player = *Game::gamePlayer;
    player.SetHardCurrency(player.HardCurrency + answer.Gems);
    ApplyResets(answer, player);
    // An answer with no plate at all also counts as a refund; only the developer plate is exempt.
    if (answer.Plate != kDeveloperPlate) {
        player.GemRefunds.push_back(ticket);
    }
    if (!answer.Plate.empty()) {
        player.AddPlateToUnlock(answer.Plate);
    }
    player.ShowGoogleSaveRecovery = answer.GooglePlayLoadOption;
    player.ShowAWSStrongRecovery = answer.AWSStrongLoadOption;
    player.Inbox.push_back(LetterFor(answer));
    // From here the profile has no open ticket, so the next tap files a new one.
    SetOpenTicket("");

    bool wasOpen = false;
    Singleton<PopupSettings>::DoIfNotNull([&wasOpen](PopupSettings& settings) {
        // Read before HideAll, which would close the canvas. The inbox opens only for a player who
        // was looking at the settings.
        wasOpen = settings.popup.canvas->IsEnabled();
        PopupSystem::HideAll();
    });
    if (wasOpen) {
        PopupInbox::Open();
    }
    Report(AnswerText(answer) + " " + Sender(), /*IAP=*/false);
}

void PopupSettings::OnSupportCode() {
    StartRoutine(SupportCodeInput());
}

Routine PopupSettings::SupportCodeInput() {
    const auto code = co_await LastValue<std::string>(AskForText({.title = AlertText(EKey::SUPPORTCODE),
                                                                  .ok = AlertText(EKey::POPUP_OK),
                                                                  .cancel = AlertText(EKey::POPUP_CANCEL)}));
    // A cancelled or empty input yields no code, and nothing is sent.
    if (code) {
        SupportCodeProcess(*code);
    }
}

// Only sends the request. The reward comes later through ReceiveGift, which looks up the current
// profile again when the reply arrives.
void PopupSettings::SupportCodeProcess(std::string_view code) {
    if (Game::gamePlayer) {
        const auto request =
            GameMessage::Create(GameMessage::Type::Gift, ReceiveGift, /*reliable=*/true, /*onlyHTTP=*/false);
        MVNetwork::Send(request->Gift(code), MVNetwork::kUnique);
    }
}

}  // namespace vt
