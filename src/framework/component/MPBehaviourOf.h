#pragma once

#include <any>
#include <optional>
#include <tuple>

#include "framework/component/MPBehaviour.h"
#include "framework/component/MultiAssignment.h"

namespace vt {

/// A view: a component that shows data it does not own. `Data` is that data as the view holds it: a shared_ptr, a Ref
/// to an asset, a plain value, or a MultiAssignment of those.
///
///     void CoinLabel::Assign(std::shared_ptr<GamePlayer> player) {
///         MPBehaviourOf::Assign(player);
///         ...draw...
///     }
///
/// Its field list names MPBehaviour as the base.
template <class Data>
class MPBehaviourOf : public MPBehaviour {
public:
    /// Binds the view. An override calls this first and then draws: it is the one place where a view does.
    virtual void Assign(Data data) {
        if (!IsAlive()) {
            return;
        }

        // A view that is drawn again with the data it shows keeps its bindings: a full garage redraws hundreds.
        if (!IsBoundTo(data)) {
            CleanAssignment();
            ForEachPart(data, [this](const auto& part) {
                if (const auto key = KeyOf(part)) {
                    AddAssignment(*key, part);
                }
            });
        }
        assignedTo = std::move(data);
    }

    /// A default value while the view is not bound.
    Data AssignedTo() const { return assignedTo ? *assignedTo : Data(); }
    /// Only remembers the data: the view is neither drawn nor notified until it is assigned.
    void SetAssignedTo(Data data) { assignedTo = std::move(data); }

    bool IsAssigned() const final { return assignedTo && IsPresent(*assignedTo); }

    void ReAssign() override {
        if (IsAlive() && IsAssigned()) {
            Assign(*assignedTo);
        }
    }

    void Unassign() final {
        CleanAssignment();
        assignedTo.reset();
    }

private:
    template <class Held, class Visitor>
    static void ForEachPart(Held& data, Visitor visit) {
        if constexpr (HasMembers<Data>) {
            std::apply([&](auto&... members) { (visit(members), ...); }, data.Members());
        } else {
            visit(data);
        }
    }

    bool IsBoundTo(const Data& data) const {
        size_t count = 0;
        bool isSame = true;
        ForEachPart(data, [&](const auto& part) {
            if (const auto key = KeyOf(part)) {
                isSame = isSame && IsBoundAt(count++, *key);
            }
        });
        return isSame && count == BoundKeyCount();
    }

    void OnDataChanged(const BindingKey& key, const std::any& changed) final {
        Data data = AssignedTo();

        bool isHeld = false;
        ForEachPart(data, [&](const auto& part) { isHeld = isHeld || KeyOf(part) == key; });

        // An object that the view does not hold yet has replaced another, and takes the first place of its own type.
        ForEachPart(data, [&]<class Part>(Part& part) {
            const Part* replacement = std::any_cast<Part>(&changed);
            if (!isHeld && replacement != nullptr && (!HasMembers<Data> || IsPresent(part))) {
                part = *replacement;
                isHeld = true;
            }
        });

        Assign(std::move(data));
    }

    std::optional<Data> assignedTo;
};

}  // namespace vt
