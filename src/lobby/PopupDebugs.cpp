/*
 * Shows text lines of diagnostic values in a popup and carries out the actions of its buttons.
 * Assign closes the other popups, opens this one, destroys the lines of the last opening and
 * builds new ones. The lines are a snapshot of the profile and the network counters, renewed by
 * the next Assign.
 */
#include "lobby/PopupDebugs.h"

#include <fmt/format.h>

#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/PopupSettings.h"
#include "online/CloudKit.h"
#include "online/network/MVNetwork.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Text.h"
#include "race/ZoneRace.h"

namespace vt {
namespace {

// Gives an empty line when there are no caps. Ranks 3 to 7 with scores 100 to 900 read "R3-7
// S100-900".
std::string CapsLine(const CarCaps* caps) {
    if (caps == nullptr) {
        return "";
    }
    return fmt::format("R{}-{} S{}-{}", static_cast<int>(caps->MinRank), static_cast<int>(caps->MaxRank),
                       caps->MinScore, caps->MaxScore);
}

// One letter for each result, in stored order: true, false, true gives "bpb".
std::string ResultsLine(const std::vector<bool>& results) {
    std::string letters;
    for (const bool won : results) {
        letters += won ? 'b' : 'p';
    }
    return letters;
}

}  // namespace

VT_CLASS(PopupDebugs, MPBehaviour, TextTemplate, EmojiText, singleton, popup);
VT_METHODS(PopupDebugs, SaveReport, HideDrivingUI, HideControlsUI, HideEmojis, ShowAchievements, ClearInbox,
           ReviewTest);

void PopupDebugs::Assign(std::monostate nothing) {
    MPBehaviourOf::Assign(nothing);
    // This has to precede Show, or it would close this popup too.
    PopupSystem::HideAll();
    popup.Show();

    SetActiveIfNeeded(TextTemplate, false);
    // Texts holds the clones and not the template, so the template survives for the next AddText.
    for (const Ref<Text>& line : std::exchange(Texts, {})) {
        Destroy(line->GetNode());
    }
    ListValues();
    ShowEmojiSwitch();
}

void PopupDebugs::ListValues() {
    GamePlayer& player = *Game::gamePlayer;
    AddText(CapsLine(CarCaps::Get(player.League())));
    AddText(fmt::format("IACLEANT:{}", player.IAdsCleanR));
    AddText(fmt::format("AdmnInbx:{}", player.AdminInboxID));
    AddText(ResultsLine(player.LastResults));
    AddText(ZoneRace::GetTargetOpponent(/*report=*/true).trace);
    AddText(fmt::format("MVN:{} {} {}", MVNetwork::DiagProcessingCounter, MVNetwork::DiagProcessingCounterPrev, Stats));
}

// The clone goes beside the template, which Assign has switched off, so each line is switched on
// here.
void PopupDebugs::AddText(std::string_view text) {
    const Ref<Text> line = Instantiate(TextTemplate, TextTemplate->GetNode().Parent());
    SetText(line, text);
    SetActiveIfNeeded(line, true);
    Texts.push_back(line);
}

void PopupDebugs::ShowEmojiSwitch() const {
    SetText(EmojiText, EmojiShown ? "Emoji Enabled" : "Emoji Disabled");
}

void PopupDebugs::SaveReport() {
    PopupSettings::Report("Account report: " + PopupSettings::Sender(), /*IAP=*/false);
    PopupSystem::HideAll();
}

// Unlike the other two switches this one flips, so a second call brings the emojis back.
void PopupDebugs::HideEmojis() {
    EmojiShown = !EmojiShown;
    ShowEmojiSwitch();
}

void PopupDebugs::ShowAchievements() {
    CloudKit::ShowAchievments();
}

void PopupDebugs::ClearInbox() {
    Game::gamePlayer->Inbox.clear();
    NotifyChange(Game::gamePlayer);
    PopupSystem::HideAll();
}

void PopupDebugs::ReviewTest() {
    CloudKit::RequestReview(/*goToStore=*/false);
}

const bool PopupDebugs::forgotten = Engine::RestoreAtEnd(DrivingUIShown, ControlsUIShown, EmojiShown);

}  // namespace vt
