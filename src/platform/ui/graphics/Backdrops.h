#pragma once

#include <span>

#include "platform/ui/graphics/MeshEffect.h"

namespace vt {

/// Puts copies of a graphic behind it in one colour, so that it stands out from any background.
class Backdrop : public MeshEffect {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);

protected:
    explicit Backdrop(Color color) : color(color) {}

    void AddCopies(FlatMesh& mesh, std::span<const Vec2> offsets) const;

private:
    VT_DESCRIBED;

    Color color;
};

class DropShadow final : public Backdrop {
public:
    DropShadow() : Backdrop(kBlack.WithAlpha(0.5f)) {}

    void Rewrite(FlatMesh& mesh) override { AddCopies(mesh, {&offset, 1}); }

private:
    VT_DESCRIBED;

    Vec2 offset{0, -3};
};

class Outline final : public Backdrop {
public:
    Outline() : Backdrop(kBlack) {}

    void Rewrite(FlatMesh& mesh) override;

private:
    VT_DESCRIBED;

    float width = 2;
};

}  // namespace vt
