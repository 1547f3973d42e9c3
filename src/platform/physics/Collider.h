#pragma once

#include <cstdint>
#include <variant>

#include "platform/physics/geometry/Convex.h"
#include "platform/scene/Component.h"

struct btDbvtNode;

namespace vt {

class Body;
class TriangleMesh;

/// A shape that casts find and bodies bump into. It follows its node's pose and scale, and belongs to the nearest Body
/// at or above that node. While it stands still it costs nothing.
class Collider : public Component {
public:
    using Shape = std::variant<Convex, const TriangleMesh*>;

    float friction = 0.6f;       ///< of two that touch, the lower one counts
    bool editsContacts = false;  ///< see ContactListener::OnEditContacts

    /// A trigger reports overlaps and stops nothing.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);

    /// In world space, as the node stands now. A mesh is good until the collider changes.
    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const;
    /// The point itself when it is inside a box, sphere or capsule.
    Vec3 ClosestPoint(Vec3 point) const;

    void OnFieldsChanged() override;

protected:
    /// The node's world pose, moved to a point of its own space.
    RigidPose PoseAt(Vec3 localPoint) const;

private:
    VT_DESCRIBED;
    friend class ColliderTree;
    friend class ContactFinder;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { OnFieldsChanged(); }
    void OnMoved() override;

    bool trigger = false;

    /// What the ColliderTree knows of a running collider.
    struct Entry {
        uint64_t serial = 0;  ///< grows in the order of enabling
        btDbvtNode* leaf = nullptr;
        Shape shape;
        Bounds box;
        Ref<Body> body;
        bool isStale = false;
        bool needsBody = false;
        bool hasMoved = false;  ///< since contacts were last looked for
    } entry;
};

}  // namespace vt
