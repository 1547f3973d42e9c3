#pragma once

#include <string>

#include "platform/render/mesh/Mesh.h"

namespace vt {

/// A mesh that is modelled, as it loads, from an entry of content/cars/looks.yaml. A whole car is one of the traffic,
/// which is seen only in passing and in numbers, so its wheels are plain.
class CarMesh final : public Mesh {
public:
    enum class Piece { Body, Shadow, Wheel, Whole };

    std::string look;
    Piece piece = Piece::Whole;

    void OnLoaded() override;
};

}  // namespace vt
