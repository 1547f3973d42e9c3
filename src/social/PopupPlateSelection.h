#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "lobby/IPlateHolder.h"
#include "social/FrameSetup.h"

namespace vt {

class GamePlayer;
class PlateSelectionItem;
class ScrollArea;
struct SkinData;

/// Where the player picks a name plate, puts a timed frame on it, and changes their name. Opening it is also when
/// plates and frames granted elsewhere become the player's own.
class PopupPlateSelection : public MPBehaviourOf<std::shared_ptr<GamePlayer>>, public IPlateHolder {
public:
    enum class DescType { DEFAULT, SKINRELATED, HIDDEN, SPECIAL, FRAME };

    struct PlateDef {
        std::string name;
        DescType descType = DescType::DEFAULT;
    };

    Ref<Node> CurrentPlateParent;
    Ref<Node> ChoicesParent;
    Ref<Node> EnterNameButton;
    Ref<Node> ChangeNameButton;
    Ref<Node> Line;  ///< the separator between groups, which is copied
    Ref<Node> FramesBanner;
    Ref<Node> OwnedBanner;
    Ref<Node> NonOwnedBanner;
    Ref<ScrollArea> Scroll;
    std::vector<Ref<Node>> ChangeNameBadge;

    std::vector<Ref<PlateSelectionItem>> items;
    std::vector<std::string> BadgedPlates;  ///< unlocked while the popup is open
    std::vector<Ref<Node>> Lines;
    std::string PreviewingPlate;
    std::optional<FrameSetup> PreviewingFrame;

    Singleton<PopupPlateSelection> singleton;
    PopupCapability<PopupPlateSelection> popup;

    static const std::vector<PlateDef>& Frames();
    /// Four groups, each in the order in which it is shown.
    static std::vector<std::vector<PlateDef>>& PlateSortingOrder();
    /// Never offered to a player who does not own them.
    static const std::vector<std::string>& SecretPlates();
    static bool IsPlateFrame(std::string_view name);

    /// Takes the queued plates and frames into the unlocked list, a frame replacing an entry of the same frame only
    /// when it lasts longer. Gives the names to badge as new.
    static std::vector<std::string> TakeInQueued(GamePlayer& player);
    /// Removes the unlocked frames that have expired.
    static void DropExpiredFrames(GamePlayer& player);
    /// Frames first, then the owned plates, then those on offer, each by group.
    static std::vector<std::string> DisplayOrder(const GamePlayer& player);

    /// Opens it on the current profile.
    static void Open();

    void Assign(std::shared_ptr<GamePlayer> player) override;
    void OnSelect(PlateSelectionItem& row);
    void SetProfilePlate();
    void EditName();
    Routine ChangeNameCo();
    void OnClose();

    void SetPlate(Ref<NamePlate> held, Ref<Node> target) override;
    Ref<NamePlate> GetPlate(Ref<Node> target) const override;

private:
    // The catalogue (PopupPlateSelectionPlates.cpp).
    /// The group that a plate stands in; 0 for one in none.
    static int GroupOf(std::string_view name);
    /// How a plate or a frame is described; where a name is listed twice, the last listing holds.
    static DescType DescTypeOf(std::string_view name);
    /// The skin that comes with the plate; none for a plate that comes alone.
    static std::shared_ptr<SkinData> SkinBundling(std::string_view plate);
    /// Plates that come with a skin are described as such, whatever group they stand in. Runs once.
    static void MarkSkinPlates();

    void OnShow();
    void OnHide();
    void DrawPreview(const GamePlayer& player);
    void MakeLines();
    void Arrange(const GamePlayer& player);
    void ShowDescription(PlateSelectionItem& row, bool isFrame);
    void AddFrame(const std::string& name);
    void RemoveFrame();

    Ref<NamePlate> namePlate;
};

}  // namespace vt
