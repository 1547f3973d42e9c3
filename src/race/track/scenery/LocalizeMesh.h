#pragma once

#include "platform/scene/Component.h"

namespace vt {

class Mesh;

/// Gives its node's renderer another mesh in the China edition, as a sign with lettering needs.
class LocalizeMesh final : public Component {
public:
    OptionalRef<Mesh> CNMesh;

private:
    void OnWake() override;
};

}  // namespace vt
