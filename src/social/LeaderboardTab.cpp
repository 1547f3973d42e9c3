/*
 * Labels a leaderboard tab, highlights it while its board is shown, and opens that board on a
 * click. The board's name drives everything: it forms the text key, is compared with the popup's
 * selection, and is handed to the popup on opening. The local board differs twice, as its label
 * names a place and its click asks for the location permission first.
 */
#include "social/LeaderboardTab.h"

#include <algorithm>
#include <cctype>

#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "online/CloudKit.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Text.h"
#include "social/PopupLeaderboard.h"

namespace vt {
namespace {

constexpr std::string_view kLocalBoard = "local";

std::string WithoutPlace(std::string text) {
    for (const std::string_view mark : {"{0}", "(", ")"}) {
        // The search starts over after each removal until the mark is gone: "Local({0})" becomes
        // "Local()", then "Local)", then "Local".
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
            text.erase(at, mark.size());
        }
    }
    return text;
}

}  // namespace

VT_CLASS(LeaderboardTab, MPBehaviour, Highlight, Label);
VT_METHODS(LeaderboardTab, OnClick);

// Some provinces appear under two codes, such as HA and HEN, so that either one finds the sign.
// The lookup is case-sensitive.
const std::map<std::string, std::string, std::less<>> LeaderboardTab::Provinces = {
    {"AH", "皖"},  {"BJ", "京"},  {"CQ", "渝"}, {"FJ", "闽"},  {"GD", "粤"},  {"GS", "甘"}, {"GX", "桂"},  {"SH", "沪"},
    {"SN", "陕"},  {"XZ", "藏"},  {"GZ", "贵"}, {"HA", "豫"},  {"HEN", "豫"}, {"HB", "鄂"}, {"HUB", "鄂"}, {"HE", "冀"},
    {"HEB", "冀"}, {"SAA", "陕"}, {"SX", "晋"}, {"YN", "云"},  {"HI", "琼"},  {"HK", "港"}, {"HL", "黑"},  {"HN", "湘"},
    {"HUN", "湘"}, {"JL", "吉"},  {"JS", "苏"}, {"SAX", "晋"}, {"TJ", "津"},  {"ZJ", "浙"}, {"LN", "辽"},  {"MO", "澳"},
    {"NM", "蒙"},  {"NX", "宁"},  {"QH", "青"}, {"SC", "川"},  {"SD", "鲁"},  {"TW", "台"}, {"XJ", "新"},
};

std::string LeaderboardTab::LabelFor(std::string_view board) {
    std::string key = "LB_" + std::string(board);
    // "local" gives the key "LB_LOCAL". The letter is taken as unsigned because std::toupper is
    // undefined for negative values.
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::toupper(letter); });
    const std::string text = Game::localization->Get(key);
    if (board != kLocalBoard) {
        return text;
    }

    const std::string country = CloudKit::GetLocaleCountry();
    if (!Game::settings().CNVersion) {
        return Format(text, country);
    }
    // In this version the country value is looked up as a province code: "GD" puts 粤 into the
    // label. For an unlisted code the placeholder and its brackets are dropped.
    const auto province = Provinces.find(country);
    return province != Provinces.end() ? Format(text, province->second) : WithoutPlace(text);
}

void LeaderboardTab::Assign(std::string board) {
    MPBehaviourOf::Assign(board);
    // Stays false when there is no leaderboard popup. The highlight is worked out only here, so a
    // new selection shows after the next Assign.
    bool isShown = false;
    Singleton<PopupLeaderboard>::DoIfNotNull([&](PopupLeaderboard& boards) {
        isShown = boards.Mode == LeaderboardMode::ADDITIONAL && boards.SubMode == board;
    });
    Highlight->SetActive(isShown);
    SetText(Label, LabelFor(board));
}

void LeaderboardTab::OnClick() {
    if (AssignedTo() == kLocalBoard) {
        StartRoutine(AskForLocation());
    } else {
        Open();
    }
}

Routine LeaderboardTab::AskForLocation() {
    bool agreed = false;
    // The callback writes to a local by reference, which is valid because the routine keeps its
    // locals while it waits. Without consent the current board stays.
    co_await CloudKit::PermissionLocationPopup([&agreed](bool done) { agreed = done; });
    if (agreed) {
        Open();
    }
}

void LeaderboardTab::Open() const {
    Singleton<PopupLeaderboard>::DoIfNotNull(
        [board = AssignedTo()](PopupLeaderboard& boards) { boards.SelectAdditional(board); });
}

}  // namespace vt
