/*
 * Keeps colliders in Bullet's bounding volume tree, so that region queries and casts look at few
 * of them. Adding, moving or changing a collider just queues it; CatchUp then refreshes its shape,
 * box, body and leaf. Cast catches up by itself, but Within does not and sees the places of the
 * last CatchUp. Refreshed colliders also collect in `moved` until ForgetMoves.
 */
#include "platform/physics/world/ColliderTree.h"

#include <algorithm>
#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/Body.h"
#include "platform/physics/geometry/BulletTypes.h"

namespace vt {
namespace {

/// A collider that moves gets this much room, so that a small move leaves the tree as it is.
constexpr float kPlayMetres = 0.5f;
/// Things that are added in order along a road turn the tree into a list, unless it is balanced now and then.
constexpr int kAdditionsBetweenBalancing = 64;
// Bullet splits larger groups of leaves from the top, and joins groups up to this size by
// comparing pairs.
constexpr int kLeavesPairedByTrial = 4;

Collider& ColliderOf(const btDbvtNode& leaf) {
    return *static_cast<Collider*>(leaf.data);
}

// `reaches` is asked again at each node, so a caller may tighten it during the walk. An empty tree
// has a null root.
void VisitLeaves(const btDbvtNode* node, const auto& reaches, const auto& visit) {
    if (node == nullptr || !reaches(node->volume)) {
        return;
    }
    if (node->isleaf()) {
        return visit(ColliderOf(*node));
    }
    VisitLeaves(node->childs[0], reaches, visit);
    VisitLeaves(node->childs[1], reaches, visit);
}

// Grows the volume by the start's half size and follows the centre as a point. Along +x, a volume
// from 5 to 6 and a half size of 1 are met between 4 and 7, so a distance of 3 misses.
bool Passes(const Bounds& start, Vec3 direction, float distance, const btDbvtVolume& volume) {
    float enter = 0;
    float leave = distance;
    for (int axis = 0; axis < 3 && enter <= leave; ++axis) {
        const float low = volume.Mins()[axis] - start.halfSize[axis] - start.center[axis];
        const float high = volume.Maxs()[axis] + start.halfSize[axis] - start.center[axis];
        if (direction[axis] != 0) {
            enter = std::max(enter, (direction[axis] > 0 ? low : high) / direction[axis]);
            leave = std::min(leave, (direction[axis] > 0 ? high : low) / direction[axis]);
        } else if (low > 0 || high < 0) {
            return false;
        }
    }
    return enter <= leave;
}

btDbvtVolume VolumeOf(const Bounds& box) {
    return btDbvtVolume::FromCE(ToBullet(box.center), ToBullet(box.halfSize));
}

}  // namespace

ColliderTree::ColliderTree() : tree(std::make_unique<btDbvt>()) {}

ColliderTree::~ColliderTree() = default;

void ColliderTree::Add(Collider& collider) {
    collider.entry.serial = ++lastSerial;
    NoteChanged(collider);
}

void ColliderTree::Remove(Collider& collider) {
    if (collider.entry.leaf != nullptr) {
        tree->remove(collider.entry.leaf);
    }
    if (collider.entry.isStale) {
        std::erase(stale, &collider);
    }
    if (collider.entry.hasMoved) {
        std::erase(moved, &collider);
    }
    // Must come before the entry is cleared, since the old body is read from there.
    SetBody(collider, {});
    collider.entry = {};
}

void ColliderTree::NoteMoved(Collider& collider) {
    // The flag keeps a collider from being queued twice.
    if (!std::exchange(collider.entry.isStale, true)) {
        stale.push_back(&collider);
    }
}

void ColliderTree::NoteChanged(Collider& collider) {
    collider.entry.needsBody = true;
    NoteMoved(collider);
}

void ColliderTree::CatchUp() {
    for (Collider* collider : stale) {
        Collider::Entry& entry = collider->entry;
        if (std::exchange(entry.needsBody, false)) {
            const Ref<Body> body = collider->GetNode().GetInParents<Body>();
            SetBody(*collider, body && body->IsRunning() ? body : Ref<Body>());
        }
        if (!std::exchange(entry.hasMoved, true)) {
            moved.push_back(collider);
        }
        Place(*collider);
        // Lowered after Place, so that a NoteMoved for this collider in the meantime cannot
        // lengthen the list being walked.
        entry.isStale = false;
    }
    stale.clear();

    if (addedSinceBalancing >= kAdditionsBetweenBalancing) {
        // Rebuilds the inner nodes and keeps the leaves, so the entries' leaf pointers stay valid.
        tree->optimizeTopDown(kLeavesPairedByTrial);
        addedSinceBalancing = 0;
    }
}

void ColliderTree::ForgetMoves() {
    for (Collider* collider : moved) {
        collider->entry.hasMoved = false;
    }
    moved.clear();
}

void ColliderTree::Within(const Bounds& box, FunctionRef<void(Collider&)> visit) const {
    const btDbvtVolume region = VolumeOf(box);
    VisitLeaves(
        tree->m_root, [&](const btDbvtVolume& volume) { return Intersect(volume, region); },
        [&](Collider& collider) {
            // Leaves may be larger than their colliders, so the exact box decides.
            if (collider.entry.box.Overlaps(box)) {
                visit(collider);
            }
        });
}

std::optional<CastHit> ColliderTree::Cast(const Bounds& start, Vec3 direction, float maxDistance, LayerMask layers,
                                          HitTest test) {
    CatchUp();

    std::optional<CastHit> nearest;
    VisitLeaves(
        tree->m_root, [&](const btDbvtVolume& volume) { return Passes(start, direction, maxDistance, volume); },
        [&](Collider& collider) {
            if (!layers.Has(collider.GetNode().Layer())) {
                return;
            }
            // `test` must not return a hit beyond the distance it is given, because each hit
            // replaces the last. The shorter distance then also prunes the rest of the walk.
            if (const std::optional<SurfaceHit> hit = test(collider.entry.shape, maxDistance)) {
                nearest = CastHit{*hit, collider};
                maxDistance = hit->distance;
            }
        });
    return nearest;
}

void ColliderTree::Place(Collider& collider) {
    Collider::Entry& entry = collider.entry;
    entry.shape = collider.WorldShape();
    entry.box = collider.WorldBounds();

    btDbvtVolume volume = VolumeOf(entry.box.Grown(ContactPoint::kTouchMetres));
    if (entry.leaf != nullptr) {
        // Bullet leaves the tree alone while the old volume still contains the new one, and
        // otherwise adds the play on all sides. A collider that has not moved since its insertion
        // keeps a tight volume.
        tree->update(entry.leaf, volume, kPlayMetres);
    } else {
        entry.leaf = tree->insert(volume, &collider);
        ++addedSinceBalancing;
    }
}

void ColliderTree::SetBody(Collider& collider, Ref<Body> body) {
    // Both the body that loses the collider and the one that gains it must drop their stored
    // extent.
    for (const Ref<Body>& concerned : {std::exchange(collider.entry.body, body), body}) {
        if (concerned) {
            concerned->extent.reset();
        }
    }
}

}  // namespace vt
