#include "social/PopupPlateSelection.h"

#include <algorithm>

#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/details/PopupCardDetails.h"
#include "lobby/NamePlate.h"
#include "lobby/PlateSelectionItem.h"
#include "lobby/toolkit/ToastSystem.h"
#include "online/CloudKit.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/core/text/Graphemes.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/ScrollArea.h"
#include "progress/ScheduleConfig.h"
#include "shop/SkinData.h"
#include "social/PopupFriendList.h"
#include "social/PopupLeaderboard.h"

namespace vt {
namespace {

using EKey = Localization::EKey;
using DescType = PopupPlateSelection::DescType;
using PlateDef = PopupPlateSelection::PlateDef;

/// The list's own children before its rows: the row template and the frames' banner.
constexpr int kFirstRowPosition = 2;

std::vector<PlateDef> Group(DescType type, std::initializer_list<const char*> names) {
    std::vector<PlateDef> group;
    for (const char* name : names) {
        group.push_back({name, type});
    }
    return group;
}

/// The group that a plate stands in; 0 for one in none.
int GroupOf(std::string_view name) {
    const std::vector<std::vector<PlateDef>>& groups = PopupPlateSelection::PlateSortingOrder();
    for (int i = 0; i < std::ssize(groups); ++i) {
        if (std::ranges::find(groups[i], name, &PlateDef::name) != groups[i].end()) {
            return i;
        }
    }
    return 0;
}

DescType DescTypeOf(std::string_view name) {
    DescType type = DescType::DEFAULT;
    for (const PlateDef& frame : PopupPlateSelection::Frames()) {
        if (frame.name == name) {
            type = frame.descType;
        }
    }
    for (const std::vector<PlateDef>& group : PopupPlateSelection::PlateSortingOrder()) {
        for (const PlateDef& plate : group) {
            if (plate.name == name) {
                type = plate.descType;
            }
        }
    }
    return type;
}

std::shared_ptr<SkinData> SkinBundling(std::string_view plate) {
    for (const std::shared_ptr<SkinData>& skin : Game::settings().Skins()) {
        if (skin->BundledPlate == plate) {
            return skin;
        }
    }
    return nullptr;
}

/// Plates that come with a skin are described as such, whatever group they stand in.
void MarkSkinPlates() {
    static bool marked = false;
    if (std::exchange(marked, true)) {
        return;
    }
    for (std::vector<PlateDef>& group : PopupPlateSelection::PlateSortingOrder()) {
        for (PlateDef& plate : group) {
            if (SkinBundling(plate.name)) {
                plate.descType = DescType::SKINRELATED;
            }
        }
    }
}

}  // namespace

VT_ENUM(PopupPlateSelection::DescType, DEFAULT, SKINRELATED, HIDDEN, SPECIAL, FRAME);
VT_CLASS(PopupPlateSelection, MPBehaviour, CurrentPlateParent, ChoicesParent, EnterNameButton, ChangeNameButton, Line,
         FramesBanner, OwnedBanner, NonOwnedBanner, Scroll, ChangeNameBadge, singleton, popup);
VT_METHODS(PopupPlateSelection, EditName, OnClose);

const std::vector<PlateDef>& PopupPlateSelection::Frames() {
    static const std::vector<PlateDef> frames = {{"107_Stake", DescType::FRAME}};
    return frames;
}

std::vector<std::vector<PlateDef>>& PopupPlateSelection::PlateSortingOrder() {
    static std::vector<std::vector<PlateDef>> groups = {
        Group(DescType::DEFAULT, {"00_Default", "02_Welcome", "03_DefaultBlack", "04_Taxi", "05_Ocean", "06_Sky",
                                  "07_Orange", "08_Disco", "09_Racer", "35_Creative"}),
        Group(DescType::SKINRELATED,
              {"38_Muscle",     "39_Street",  "42_Offroad",    "43_Super",     "50_TimeWarp", "51_Knight",
               "53_Hopper",     "54_Venom",   "55_Dejavu",     "60_Kingdom",   "61_Lucky",    "63_SawYou",
               "64_Bison",      "65_Fury",    "66_Gift",       "67_North",     "68_Horizon",  "69_Nightown",
               "70_CrimeScene", "71_Police",  "75_Motorsport", "76_GrandTour", "77_Voltage",  "78_Cyber",
               "79_Dash",       "80_Oxygen",  "81_Patrol",     "82_Donut",     "84_Treat",    "85_Caffeine",
               "86_Aurora",     "87_Bodykit", "88_Extreme",    "90_Rival",     "91_Hike",     "92_Scout",
               "93_StormMaker", "94_Mamba",   "95_Centaur",    "96_Kaiju",     "97_Neon",     "101_Mantis",
               "104_Startup",   "106_Protos", "108_Quantum",   "109_Samurai",  "110_Thor",    "111_Elixeer"}),
        Group(DescType::HIDDEN,
              {"01_Developer",   "10_AtlanticRoad", "11_RockyMountains", "12_Beach",     "13_Streamer",
               "15_TestDriveZh", "16_TestDrive",    "17_League1",        "18_League2",   "19_League3",
               "20_League4",     "21_League5",      "22_League6",        "23_League7",   "24_League8",
               "25_League9",     "26_League10",     "27_League11",       "28_League12",  "29_League13",
               "30_League14",    "31_League15",     "56_League16",       "57_League17",  "58_League18",
               "59_League19",    "32_NewHK",        "33_Oasis",          "34_RiverPeak", "47_Hairpin",
               "49_Tiktok",      "15_Vgvtahw",      "89_Factory",        "102_Designer", "105_StartupSpecial"}),
        Group(DescType::SPECIAL,
              {"36_Halloween1", "37_Halloween2", "40_Snowfall", "41_Xmas", "44_Blessings", "45_Auspicious",
               "46_GoodFortune", "48_Valentines", "52_Sponsor", "62_Stitches", "72_Spring", "73_Festival", "83_Trick",
               "98_Club", "99_Summer", "100_Surfing", "14_Taptap", "103_Limited"}),
    };
    return groups;
}

const std::vector<std::string>& PopupPlateSelection::SecretPlates() {
    static const std::vector<std::string> secret = [] {
        std::vector<std::string> names;
        for (const PlateDef& plate : PlateSortingOrder()[2]) {
            names.push_back(plate.name);
        }
        names.insert(names.end(), {"53_Hopper", "60_Kingdom", "61_Lucky"});
        return names;
    }();
    return secret;
}

bool PopupPlateSelection::IsPlateFrame(std::string_view name) {
    return std::ranges::find(Frames(), name, &PlateDef::name) != Frames().end();
}

void PopupPlateSelection::DropExpiredFrames(GamePlayer& player) {
    std::erase_if(player.UnlockedPlates, [](const std::string& entry) {
        if (!FrameSetup::IsFrameEntry(entry)) {
            return false;
        }
        const std::optional<FrameSetup> frame = FrameSetup::ParseOnlyFrame(entry);
        return frame && frame->IsExpired();
    });
}

std::vector<std::string> PopupPlateSelection::TakeInQueued(GamePlayer& player) {
    std::vector<std::string> badged;
    for (const std::string& entry : std::exchange(player.ToUnlockPlates, {})) {
        if (!FrameSetup::IsFrameEntry(entry)) {
            player.UnlockedPlates.push_back(entry);
            badged.push_back(entry);
            continue;
        }

        // A frame that cannot be read would be kept and drawn as nothing, so it is dropped.
        std::optional<FrameSetup> frame = FrameSetup::ParseOnlyFrame(entry);
        if (!frame) {
            continue;
        }
        const auto held = std::ranges::find_if(player.UnlockedPlates, [&](const std::string& owned) {
            std::optional<FrameSetup> ownedFrame =
                FrameSetup::IsFrameEntry(owned) ? FrameSetup::ParseOnlyFrame(owned) : std::nullopt;
            bool lastsLonger = false;
            return ownedFrame && ownedFrame->MergeIn(*frame, lastsLonger);
        });
        if (held == player.UnlockedPlates.end()) {
            player.UnlockedPlates.push_back(entry);
        } else if (FrameSetup ownedFrame = *FrameSetup::ParseOnlyFrame(*held); true) {
            bool lastsLonger = false;
            ownedFrame.MergeIn(*frame, lastsLonger);
            if (lastsLonger) {
                *held = entry;
            }
        }
        badged.push_back(frame->n);
    }
    return badged;
}

std::vector<std::string> PopupPlateSelection::DisplayOrder(const GamePlayer& player) {
    std::vector<std::string> order;
    for (const PlateDef& frame : Frames()) {
        order.push_back(frame.name);
    }
    for (const std::vector<PlateDef>& group : PlateSortingOrder()) {
        for (const PlateDef& plate : group) {
            if (Holds(player.UnlockedPlates, plate.name) && !Holds(order, plate.name)) {
                order.push_back(plate.name);
            }
        }
    }

    const ScheduleConfig& schedule = *Game::settings().ScheduleConfig;
    for (const std::vector<PlateDef>& group : PlateSortingOrder()) {
        for (const PlateDef& plate : group) {
            if (!Holds(order, plate.name) && !Holds(SecretPlates(), plate.name) &&
                !schedule.IsPlateHidden(player, plate.name)) {
                order.push_back(plate.name);
            }
        }
    }
    return order;
}

void PopupPlateSelection::Open() {
    if (const std::shared_ptr<GamePlayer> player = Game::gamePlayer) {
        ShowPopup<PopupPlateSelection>(player);
    }
}

void PopupPlateSelection::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    DropExpiredFrames(*player);

    const bool wantsName = !player->IsUniqueName && !player->CloudKitID.empty();
    for (const Ref<Node>& badge : ChangeNameBadge) {
        badge->SetActive(wantsName);
    }
    MarkSkinPlates();

    if (!player->ToUnlockPlates.empty()) {
        for (std::string& name : TakeInQueued(*player)) {
            AddIfNotThere(BadgedPlates, std::move(name));
        }
        // Draws the popup again, with the queue empty.
        NotifyChange(player);
        return;
    }

    popup.ShowDelegate = [this] { OnShow(); };
    popup.HideDelegate = [this] { OnHide(); };
    DrawPreview(*player);

    const bool hasDefaultName = player->Name.starts_with(Game::localization->Get(EKey::DEFAULTPLAYERNAME));
    EnterNameButton->SetActive(hasDefaultName);
    ChangeNameButton->SetActive(!hasDefaultName);

    MakeLines();
    Arrange(*player);
}

void PopupPlateSelection::DrawPreview(const GamePlayer& player) {
    if (PreviewingPlate.empty()) {
        return;
    }
    const bool hasFrame = PreviewingFrame.has_value();
    NamePlate::SpawnInto(*this, *this, CurrentPlateParent,
                         {.plateName = PreviewingPlate + (hasFrame ? PreviewingFrame->EncodeFrame() : ""),
                          .userID = player.CloudKitID,
                          .text = player.Name,
                          .onlyWhenVisible = !hasFrame,
                          .wordFilter = true,
                          .ignoreExpiration = hasFrame});
}

void PopupPlateSelection::MakeLines() {
    const int wanted = 2 * (std::ssize(PlateSortingOrder()) - 1);
    if (Lines.empty()) {
        Lines.push_back(Line);
    }
    while (std::ssize(Lines) < wanted) {
        Lines.push_back(Instantiate(Line, Line->Parent()));
    }
}

void PopupPlateSelection::Arrange(const GamePlayer& player) {
    std::vector<std::string> order = DisplayOrder(player);
    AssignSubArray(order, items, kFirstRowPosition);

    for (const Ref<Node>& line : Lines) {
        line->SetActive(false);
    }
    FramesBanner->SetSiblingIndex(1);

    enum class Section { Frames, Owned, NotOwned };
    Section section = Section::Frames;
    int position = kFirstRowPosition;
    int previousGroup = 0;
    int rowsInSection = 0;
    const int groups = std::ssize(PlateSortingOrder());

    const Ref<PopupPlateSelection> self = *this;
    for (int i = 0; i < std::ssize(order); ++i) {
        const std::string& name = order[i];
        PlateSelectionItem& row = *items[i];
        const bool owned = Holds(player.UnlockedPlates, name);

        if (section == Section::Frames && !IsPlateFrame(name)) {
            section = Section::Owned;
            OwnedBanner->SetSiblingIndex(position++);
            previousGroup = 0;
            rowsInSection = 0;
        }
        if (section == Section::Owned && !owned) {
            section = Section::NotOwned;
            NonOwnedBanner->SetActive(true);
            NonOwnedBanner->SetSiblingIndex(position++);
            previousGroup = 0;
            rowsInSection = 0;
        }
        if (section != Section::NotOwned) {
            NonOwnedBanner->SetActive(false);
        }

        if (section != Section::Frames) {
            const int group = GroupOf(name);
            if (group != 0 && group != previousGroup) {
                if (rowsInSection > 0) {
                    const int first = section == Section::Owned ? 0 : groups - 1;
                    Node& line = *Lines[first + group - 1];
                    line.SetActive(true);
                    line.SetSiblingIndex(position++);
                }
                previousGroup = group;
            }
        }
        ++rowsInSection;

        row.clicked = [self](PlateSelectionItem& clicked) {
            if (PopupPlateSelection* plates = self.Get()) {
                plates->OnSelect(clicked);
            }
        };
        row.SetSelected(name == player.Plate);
        row.NewBadge->SetActive(Holds(BadgedPlates, name) && owned);
        row.GetNode().SetSiblingIndex(position++);
        // Named for its plate, so that a row can be found by it.
        row.GetNode().SetName(name);
    }
}

void PopupPlateSelection::OnShow() {
    const std::shared_ptr<GamePlayer> player = AssignedTo();
    const FrameSetup stored = FrameSetup::ParseFull(player->Plate);
    PreviewingPlate = stored.plate;
    PreviewingFrame = stored;
    if (stored.IsExpired()) {
        PreviewingFrame.reset();
        SetProfilePlate();
    }
    Scroll->SetVerticalPosition(1);
    ReAssign();
}

void PopupPlateSelection::OnHide() {
    BadgedPlates.clear();
    PreviewingFrame.reset();
    CleanAssignment();
}

void PopupPlateSelection::OnSelect(PlateSelectionItem& row) {
    const std::string name = row.AssignedTo();
    const bool isFrame = IsPlateFrame(name);
    const bool isDrawn = static_cast<bool>(row.GetPlate({}));
    ShowDescription(row, isFrame);
    if (!isDrawn) {
        return;
    }

    if (!isFrame) {
        PreviewingPlate = name;
        SetProfilePlate();
    }
    for (const Ref<PlateSelectionItem>& item : items) {
        item->SetSelected(false);
    }
    row.SetSelected(true);
    std::erase(BadgedPlates, name);
    row.NewBadge->SetActive(false);
}

void PopupPlateSelection::ShowDescription(PlateSelectionItem& row, bool isFrame) {
    const Localization& texts = *Game::localization;
    const std::string name = row.AssignedTo();
    const DescType type = DescTypeOf(name);

    std::string buttonText;
    std::function<void()> action;
    const Ref<PopupPlateSelection> self = *this;
    if (isFrame && row.GetPlate({})) {
        const bool isPreviewed = PreviewingFrame && PreviewingFrame->n == name;
        buttonText = texts.Get(isPreviewed ? EKey::PREMOVE : EKey::ADD);
        action = [self, name, isPreviewed] {
            if (ToastSystem::Instance) {
                ToastSystem::Instance->HideDetail();
            }
            if (PopupPlateSelection* plates = self.Get()) {
                isPreviewed ? plates->RemoveFrame() : plates->AddFrame(name);
            }
        };
    } else if (type == DescType::SKINRELATED && SkinBundling(name)) {
        buttonText = texts.Get(EKey::GOTOCAR);
        action = [skin = SkinBundling(name)] {
            PopupSystem::HideAll();
            PopupCardDetails::ShowSkin(*skin);
        };
    }

    if (type == DescType::FRAME) {
        const FrameSetup owned = FrameSetup::GetUnlocked(name).value_or(FrameSetup(name));
        ToastSystem::ShowDetail(row.GetNode(), texts.Get(EKey::PLATEFRAME), texts.Get(EKey::PLATEFRAMEDESC), buttonText,
                                action, owned.Expiration());
    } else {
        const std::string key = "PlateDesc_" + std::string(EnumName(type));
        ToastSystem::ShowDetail(row.GetNode(), texts.Get(EKey::AUCTIONCARPLATE), texts.Get(key), buttonText, action);
    }
}

void PopupPlateSelection::AddFrame(const std::string& name) {
    if (std::optional<FrameSetup> owned = FrameSetup::GetUnlocked(name)) {
        PreviewingFrame = std::move(owned);
        ReAssign();
        SetProfilePlate();
    } else {
        PreviewingFrame = FrameSetup(name);
        ReAssign();
    }
}

void PopupPlateSelection::RemoveFrame() {
    PreviewingFrame.reset();
    ReAssign();
    SetProfilePlate();
}

void PopupPlateSelection::SetProfilePlate() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player) {
        return;
    }
    if (Holds(player->UnlockedPlates, PreviewingPlate)) {
        const std::optional<FrameSetup> owned =
            PreviewingFrame ? FrameSetup::GetUnlocked(PreviewingFrame->n) : std::nullopt;
        const std::string plate = owned ? owned->Encode(PreviewingPlate) : PreviewingPlate;
        // The whole string is compared, so that a frame put on the same plate is uploaded too.
        if (player->Plate != plate) {
            player->HasUpdatedOwnData = false;
        }
        player->Plate = plate;
    }
    NotifyChange(player);
}

void PopupPlateSelection::EditName() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!CloudKit::Instance || !player || player->CloudKitID.empty()) {
        StartRoutine(ChangeNameCo());
        return;
    }
    Singleton<PopupLeaderboard>::DoIfNotNull(
        [](PopupLeaderboard& boards) { boards.StartRoutine(boards.RegisterUniqueName(/*justChangeName=*/true)); });
}

Routine PopupPlateSelection::ChangeNameCo() {
    const Localization& texts = *Game::localization;
    auto newName = std::make_shared<std::string>(Game::gamePlayer->Name);
    const auto keep = [newName](const std::string& input, int /*button*/) {
        if (const std::string cut = FirstGraphemes(input, GamePlayer::MaxNameLength); !cut.empty()) {
            *newName = cut;
        }
    };
    const std::optional<int> button = co_await LastValue<int>(CloudKit::SystemPopup(
        {
            .style = CloudKit::AlertStyle::InformationalAlertStyle,
            .title = texts.Get(EKey::CHANGENAME_TITLE, false),
            .ok = texts.Get(EKey::POPUP_SAVE, false),
            .cancel = texts.Get(EKey::POPUP_CANCEL, false),
            .inputPlaceHolder = Format(texts.Get(EKey::CHANGENAME_DESC_0MAXLENGTH, false), GamePlayer::MaxNameLength),
            .inputText = *newName,
            .hasInput = true,
        },
        keep));

    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (button > 0 && player) {
        player->Name = Game::ProfanityFilter(*newName);
        player->AddActionCounter(1);
        PopupFriendList::UpdateOwnData();
        NotifyChange(player);
    }
}

void PopupPlateSelection::OnClose() {
    popup.popupSystem->HideAllPopups();
}

void PopupPlateSelection::SetPlate(Ref<NamePlate> held, Ref<Node> /*target*/) {
    namePlate = held;
}

Ref<NamePlate> PopupPlateSelection::GetPlate(Ref<Node> /*target*/) const {
    return namePlate;
}

}  // namespace vt
