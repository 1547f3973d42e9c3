/*
 * Lets the player choose a number plate and a frame for it, previews the choice and leads to
 * changing the name. PreviewingPlate and PreviewingFrame hold what is shown, which may be
 * something the player does not own; SetProfilePlate copies only owned parts into the profile.
 * OnShow loads both from the profile, and OnSelect, AddFrame and RemoveFrame change them. Assign
 * draws everything and runs again after changes, so it must give the same result when repeated.
 * Arrange lays the rows, banners and lines out as siblings under one parent.
 */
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

}  // namespace

VT_ENUM(PopupPlateSelection::DescType, DEFAULT, SKINRELATED, HIDDEN, SPECIAL, FRAME);
VT_CLASS(PopupPlateSelection, MPBehaviour, CurrentPlateParent, ChoicesParent, EnterNameButton, ChangeNameButton, Line,
         FramesBanner, OwnedBanner, NonOwnedBanner, Scroll, ChangeNameBadge, singleton, popup);
VT_METHODS(PopupPlateSelection, EditName, OnClose);

void PopupPlateSelection::Open() {
    if (const std::shared_ptr<GamePlayer> player = Game::gamePlayer) {
        ShowPopup<PopupPlateSelection>(player);
    }
}

void PopupPlateSelection::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    // Done before anything is drawn, so that the list below is built without the expired frames.
    DropExpiredFrames(*player);

    const bool wantsName = !player->IsUniqueName && !player->CloudKitID.empty();
    for (const Ref<Node>& badge : ChangeNameBadge) {
        badge->SetActive(wantsName);
    }
    MarkSkinPlates();

    // Newly won plates are taken in first and remembered for their badges. This pass then ends,
    // and the one started by NotifyChange does the drawing. It relies on TakeInQueued emptying the
    // queue, as otherwise each pass would start another.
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

    // Only the beginning is compared. If the default were "Player", then "Player42" would also
    // count as a default name and get the button for entering one.
    const bool hasDefaultName = player->Name.starts_with(Game::localization->Get(EKey::DEFAULTPLAYERNAME));
    EnterNameButton->SetActive(hasDefaultName);
    ChangeNameButton->SetActive(!hasDefaultName);

    MakeLines();
    Arrange(*player);
}

void PopupPlateSelection::DrawPreview(const GamePlayer& player) {
    // Empty until OnShow has read the profile's plate, so an Assign before the first showing draws
    // no preview.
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
    // Each of the two plate sections can need a line before every group but group 0. With 4 groups
    // that makes 6 lines: 0 to 2 for owned plates and 3 to 5 for the others. The scene's own Line
    // is the first, and later passes create none as long as there are enough.
    const int wanted = 2 * (std::ssize(PlateSortingOrder()) - 1);
    if (Lines.empty()) {
        Lines.push_back(Line);
    }
    while (std::ssize(Lines) < wanted) {
        Lines.push_back(Instantiate(Line, Line->Parent()));
    }
}

// Walks the rows once and hands out sibling positions in that order. DisplayOrder has to put
// frames first, then owned plates, then the rest, because the section only ever moves forward.
// Lines are all switched off first, and those needed in this pass are switched on again.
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

        // This check and the next are separate, not alternatives: if the first plate after the
        // frames is not owned, both banners are placed before it.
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
        // Keeps the banner off when the list never reaches a plate that is not owned.
        if (section != Section::NotOwned) {
            NonOwnedBanner->SetActive(false);
        }

        if (section != Section::Frames) {
            const int group = GroupOf(name);
            if (group != 0 && group != previousGroup) {
                // No line is drawn directly under a banner, only between rows of the same section.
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
        // A badge needs both: the plate is newly won, and it is still owned.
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
    // The frame is reset before SetProfilePlate, so that the profile gets the plate alone.
    // ReAssign follows at the end, once both preview fields are set, and draws them.
    if (stored.IsExpired()) {
        PreviewingFrame.reset();
        SetProfilePlate();
    }
    Scroll->SetVerticalPosition(1);
    ReAssign();
}

// Badges last for one showing, and a frame that was only tried on is forgotten. PreviewingPlate
// may stay, as the next OnShow overwrites it.
void PopupPlateSelection::OnHide() {
    BadgedPlates.clear();
    PreviewingFrame.reset();
    CleanAssignment();
}

void PopupPlateSelection::OnSelect(PlateSelectionItem& row) {
    const std::string name = row.AssignedTo();
    const bool isFrame = IsPlateFrame(name);
    const bool isDrawn = static_cast<bool>(row.GetPlate({}));
    // Comes before the check, so a row whose plate is not drawn still explains itself but changes
    // nothing else.
    ShowDescription(row, isFrame);
    if (!isDrawn) {
        return;
    }

    // A tap on a plate applies it at once, whereas a frame is put on or taken off only by the
    // button in its description.
    if (!isFrame) {
        PreviewingPlate = name;
        SetProfilePlate();
    }
    // Done after SetProfilePlate, whose notification can redraw the rows and mark the stored
    // plate. The tapped row must end up marked even if its plate is not owned and was not stored.
    for (const Ref<PlateSelectionItem>& item : items) {
        item->SetSelected(false);
    }
    row.SetSelected(true);
    std::erase(BadgedPlates, name);
    row.NewBadge->SetActive(false);
}

// Picks the button by kind: frames can be added or removed, and a plate that belongs to a skin
// leads to that skin. Any other row passes an empty text and an empty action.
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
        // isPreviewed is captured by value, so the button does what its text said when it was
        // shown, even if the preview has changed since.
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
        // A frame that is not unlocked has no stored setup, so one is made from its name to supply
        // the expiration.
        const FrameSetup owned = FrameSetup::GetUnlocked(name).value_or(FrameSetup(name));
        ToastSystem::ShowDetail(row.GetNode(), texts.Get(EKey::PLATEFRAME), texts.Get(EKey::PLATEFRAMEDESC), buttonText,
                                action, owned.Expiration());
    } else {
        // The enumerator's name is part of the text key: SPECIAL gives "PlateDesc_SPECIAL".
        // Renaming a value of DescType therefore needs the texts renamed too.
        const std::string key = "PlateDesc_" + std::string(EnumName(type));
        ToastSystem::ShowDetail(row.GetNode(), texts.Get(EKey::AUCTIONCARPLATE), texts.Get(key), buttonText, action);
    }
}

void PopupPlateSelection::AddFrame(const std::string& name) {
    // An owned frame is previewed and stored. Any other is only previewed, and the profile keeps
    // what it had.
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
    // A plate that is not owned stays a preview. Listeners are still notified below, which is what
    // redraws it.
    if (Holds(player->UnlockedPlates, PreviewingPlate)) {
        // The frame is looked up among the unlocked ones again, since the previewed one may not be
        // owned. An owned plate previewed with such a frame is stored without the frame.
        const std::optional<FrameSetup> owned =
            PreviewingFrame ? FrameSetup::GetUnlocked(PreviewingFrame->n) : std::nullopt;
        const std::string plate = owned ? owned->Encode(PreviewingPlate) : PreviewingPlate;
        // The whole string is compared, so that a frame put on the same plate is uploaded too.
        if (player->Plate != plate) {
            // The cleared flag is what PopupLeaderboard::OnFrame looks for to start the upload.
            player->HasUpdatedOwnData = false;
        }
        player->Plate = plate;
    }
    NotifyChange(player);
}

void PopupPlateSelection::EditName() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!CloudKit::Instance || !player || player->CloudKitID.empty()) {
        // Without a cloud account the name is changed locally. With one, it goes through the
        // leaderboard's routine, which makes sure that it is unique.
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
        // Empty input is ignored, so newName keeps the current name it started with.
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

    // Read again, because the profile can have been replaced or dropped while the dialog was open.
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (button > 0 && player) {
        // IsUniqueName is left alone, since no server has confirmed this name.
        player->Name = Game::ProfanityFilter(*newName);
        player->AddActionCounter(1);
        PopupFriendList::UpdateOwnData();
        NotifyChange(player);
    }
}

void PopupPlateSelection::OnClose() {
    popup.popupSystem->HideAllPopups();
}

// The popup holds a single plate, its preview, so the target makes no difference here or in
// GetPlate.
void PopupPlateSelection::SetPlate(Ref<NamePlate> held, Ref<Node> /*target*/) {
    namePlate = held;
}

Ref<NamePlate> PopupPlateSelection::GetPlate(Ref<Node> /*target*/) const {
    return namePlate;
}

}  // namespace vt
