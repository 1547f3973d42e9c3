#pragma once

#include <vector>

#include "platform/ui/graphics/MeshEffect.h"

namespace vt {

class Material;

/// While it is enabled, its graphic shines or pulses to draw the eye. Children follow their parent highlight, so that a
/// button with its label and icon lights up as one area.
class UIHighlightable final : public MeshEffect {
public:
    enum class HightlightType : int32_t { ACTION, CURRENCYVERTICAL, CURRENCYHORIZONTAL, ALPHAPULSING };

    HightlightType Type = HightlightType::ACTION;
    OptionalRef<UIHighlightable> ParentHightlight;
    /// The currency sweeps take this in place of the settings' colour.
    bool ReplacementColorEnabled = false;
    Color ReplacementColor;

    void RegisterChild(Ref<UIHighlightable> child);

    /// Tells the shader where in the highlighted area each vertex lies.
    void Rewrite(FlatMesh& mesh) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SwitchChildren(bool on) const;

    std::vector<Ref<UIHighlightable>> children;
    Ref<Material> origMaterial;  ///< none for a graphic that is drawn with the canvas's
    Ref<Material> materialInstance;
};

}  // namespace vt
