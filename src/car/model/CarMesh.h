#pragma once

#include <string>

#include "platform/render/mesh/Mesh.h"

namespace vt {

/// A mesh that is modelled, as it loads, from an entry of content/cars/looks.yaml.
class CarMesh final : public Mesh {
public:
    enum class Piece { Body, Wheel, Whole };

    std::string look;
    Piece piece = Piece::Whole;

    void OnLoaded() override;
};

}  // namespace vt
