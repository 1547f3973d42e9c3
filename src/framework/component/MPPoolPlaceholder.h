#pragma once

#include <functional>
#include <vector>

#include "framework/component/MPBehaviour.h"

namespace vt {

class Canvas;
class Rect;

/// Keeps a value's place in a long list, and borrows a row from a small pool only while that place is in sight.
class MPPoolPlaceholder : public Component {
public:
    using Requires = Rect;
    using Pool = std::vector<Ref<MPBehaviour>>;

    std::function<void(MPBehaviour& row)> assignAction;  ///< draws this placeholder's value
    Pool PooledObjects;                                  ///< a row is free while it is not assigned
    Ref<Node> placeHolderHolder;                         ///< where it waits while a row stands in for it

    /// Gives the borrowed row back.
    void CleanUp();

    /// Adds and removes copies of `model` until there are `count`.
    static void Resize(std::vector<Ref<MPPoolPlaceholder>>& placeholders, size_t count, Ref<MPPoolPlaceholder> model);

private:
    void OnEnable() override;
    void OnFrame() override;
    void Borrow();

    /// Taken when it is enabled, since the placeholder leaves for its holder while a row stands in for it.
    Ref<Canvas> canvas;
    Ref<MPBehaviour> applied;
};

/// Shows `values` through placeholders that share `poolCount` rows, spawned from the screen's template.
template <class Data, class Row>
void AssignSubPool(MPBehaviour& screen, const std::vector<Data>& values, std::vector<Ref<Row>>& rows,
                   std::vector<Ref<MPPoolPlaceholder>>& placeHolders, Ref<MPPoolPlaceholder> placeholderTemplate,
                   Ref<Node> placeHolderHolder, std::type_identity_t<std::function<void(Row&, Data)>> assigner,
                   size_t poolCount, int siblingOffset) {
    while (rows.size() < poolCount) {
        rows.push_back(screen.SpawnTemplate<Row>());
    }
    for (; rows.size() > poolCount; rows.pop_back()) {
        Destroy(rows.back()->GetNode());
    }

    MPPoolPlaceholder::Resize(placeHolders, values.size(), placeholderTemplate);
    for (size_t i = 0; i < values.size(); ++i) {
        MPPoolPlaceholder& placeholder = *placeHolders[i];
        placeholder.GetNode().SetSiblingIndex(siblingOffset + static_cast<int>(i));
        placeholder.PooledObjects.assign(rows.begin(), rows.end());
        placeholder.placeHolderHolder = placeHolderHolder;
        placeholder.assignAction = [assigner, value = values[i]](MPBehaviour& row) {
            assigner(static_cast<Row&>(row), value);
        };
    }
}

}  // namespace vt
