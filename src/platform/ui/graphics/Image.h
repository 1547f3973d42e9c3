#pragma once

#include "platform/core/math/Scalar.h"
#include "platform/render/texture/Sprite.h"
#include "platform/ui/graphics/Graphic.h"

namespace vt {

/// A sprite, or with none a panel of plain colour. A sprite that has a border is sliced, and any other is stretched.
class Image : public Graphic {
public:
    /// Where the part that a fill amount below 1 leaves grows from. The radial ones start at `fillStart`.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { ChangeContent(sprite, value); }

    /// From 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { ChangeLook(fillAmount, Clamp01(value)); }

    void SetKeepAspect(bool value) { ChangeLook(keepAspect, value); }

    std::optional<SizeWish> Wish(Dimension dimension) override;

private:
    VT_DESCRIBED;

    void BuildMesh(FlatMesh& mesh, float pixelsPerUnit) override;
    bool HasOutdated(const FlatMesh& mesh) const override;

    bool IsSliced() const { return sprite && sprite->Border() != SpriteBorder(); }
    TextureRegion RegionFor(const Box2& box, float pixelsPerUnit) const;
    void AddBody(FlatMesh& mesh, const Box2& box, const Box2& uv, float pixelsPerUnit) const;
    void ApplyShade(FlatMesh& mesh, const Box2& box) const;
    void ApplyFill(FlatMesh& mesh, const Box2& box) const;

    OptionalRef<Sprite> sprite;
    bool keepAspect = false;

    float radius = 0;      ///< rounds the corners; half the shorter side or more makes a pill or a disc
    float softness = 0;    ///< blurs the edge over this width, for glows and shadows
    Color shade = kWhite;  ///< multiplies the colour at the bottom, fading out towards the top
    float border = 0;      ///< the width of a line inside the edge of a plain panel
    Color borderColor = kWhite;

    Fill fill = Fill::FromLeft;
    float fillAmount = 1;
    float fillStart = 0;  ///< degrees clockwise from the top
};

}  // namespace vt
