#pragma once

#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/MappedResource.h"
#include "lobby/IPlateHolder.h"
#include "platform/core/math/Curve.h"

namespace vt {

class EmojiedText;
class Graphic;
class Rect;

struct NameAndPlate {
    std::string userid;
    std::string name;
    std::string plate;
};

/// A player's name on the plate that they chose. Each design is a template of templates/NamePlate/, and fills the slot
/// that it is spawned into. A timed frame is a plate too, which another plate holds.
class NamePlate final : public MPBehaviourOf<std::string>, public IPlateHolder {
public:
    struct Content {
        std::string plateName;  ///< a plate string, as FrameSetup reads it
        std::string userID;
        std::string text;  ///< empty shows the plate's own title
        bool onlyWhenVisible = false;
        bool wordFilter = true;
        bool ignoreExpiration = false;
    };

    vt::MappedResource MappedResource;
    bool IsFrame = false;
    OptionalRef<EmojiedText> Text;
    bool Reportable = true;
    bool WordFilter = true;

    // The parts that move, if the design has any.
    OptionalRef<Rect> Eye;
    std::vector<Ref<Rect>> Blinks;
    std::vector<Ref<Rect>> Scalings;
    OptionalRef<Graphic> AlphaAnim;
    Curve AlphaAnimCurve;  ///< over the game time

    /// Shows a plate in the slot `target`, reusing the one that is there if it has the right design. `plateHolder` must
    /// be an IPlateHolder, and is handed the plate a frame after it appears. The work runs on `controller`.
    static void SpawnInto(Ref<Component> plateHolder, Component& controller, Ref<Node> target, Content content);

    /// A slot is blocked while a plate is being spawned into it.
    static bool IsBindingBlocked(Ref<Node> target);
    static void SetBindingBlocked(Ref<Node> target, bool state);

    void Assign(std::string text) override;

    const std::string& ReportUserID() const { return UserID; }
    /// Masks the name if the player has hidden this account.
    void SetReportUserID(std::string id);
    /// Offers to report the name, or to copy it.
    void OnReport();

    void SetPlate(Ref<NamePlate> plate, Ref<Node> /*target*/) override { Frame = plate; }
    Ref<NamePlate> GetPlate(Ref<Node> /*target*/) const override { return Frame; }

private:
    void OnEnable() override;
    void OnDisable() override;

    static Routine Spawn(Ref<Component> plateHolder, Ref<Component> controller, Ref<Node> target, Content content);
    std::string ShownText(const std::string& text) const;

    Routine LookAround() const;
    Routine Blink() const;
    Routine Pulse() const;

    std::string UserID;
    Ref<NamePlate> Frame;
    RoutineHandle effects;
};

}  // namespace vt
