#pragma once

#include <algorithm>
#include <any>
#include <optional>
#include <ranges>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/component/BindingMap.h"
#include "platform/scene/Scene.h"

namespace vt {

/// The base of the game's components. It wires their capabilities, spawns rows from templates, and is the untyped half
/// of a view (see MPBehaviourOf). A subclass's OnWake and OnDestroy run the base's first.
class MPBehaviour : public Component {
public:
    /// A template switches itself off when it wakes, and is the model of what SpawnTemplate makes.
    bool Template = false;

    /// Has every view that is bound to `data` draw it again. Takes a shared_ptr, a Ref, or a data object's `this`.
    template <class Data>
    static void NotifyChange(const Data& data) {
        if (const auto key = KeyOf(data)) {
            BindingMap::Notify(*key);
        }
    }

    /// Hands the views of `old` over to `replacement`, which they show from its next notification on.
    template <class Data>
    static void ReplaceAssignment(const Data& old, const Data& replacement) {
        if (const auto oldKey = KeyOf(old), newKey = KeyOf(replacement); oldKey && newKey) {
            BindingMap::Replace(*oldKey, *newKey, replacement);
        }
    }

    /// Lets go of the data objects that no view is bound to any more.
    static void CleanUp();
    static void ShowStats();
    static inline int Stats = 0;

    /// Lets go of the templates that SpawnResource has loaded.
    static void CleanUpLoadedAssets();

    virtual bool IsAssigned() const { return false; }
    /// Draws the bound data again, if there is any.
    virtual void ReAssign() {}
    /// Stops the notifications. The view still knows its data.
    void CleanAssignment();
    /// Stops the notifications and forgets the data.
    virtual void Unassign() { CleanAssignment(); }

    virtual void SiblingPosition(int i, int siblingOffset) { GetNode().SetSiblingIndex(i + siblingOffset); }

    /// An inactive copy of the template of exactly this class below the component, placed beside that template.
    /// Logs an error and gives none when there is no such template.
    template <class Row>
    Ref<Row> SpawnTemplate() {
        return static_cast<Row*>(SpawnTemplate(typeid(Row)));
    }

    /// Keeps `rows` in step with the first `limit` values. A row that shows a value already is drawn again in place;
    /// other rows are reused before any is spawned, and the rest are destroyed.
    template <class Data, class Row>
    void AssignSubArray(std::vector<Data> values, std::vector<Ref<Row>>& rows, int siblingOffset = 0, int limit = -1);

    /// Shows the values on a fixed set of rows, and switches off the rows that are left over.
    template <class Data, class Rows>
    static void AssignSubArrayStatic(std::vector<Data> values, const Rows& rows, bool ignoreOverflow = false);

protected:
    void OnWake() override;
    void OnDestroy() override;

    void AddAssignment(const BindingKey& key, std::any data);
    /// The keys that the view is notified of, in the order of binding.
    bool IsBoundAt(size_t i, const BindingKey& key) const { return i < boundKeys.size() && boundKeys[i] == key; }
    size_t BoundKeyCount() const { return boundKeys.size(); }

private:
    friend class BindingMap;

    /// `data` is the object with this key. The view may still hold the object that it has replaced.
    virtual void OnDataChanged(const BindingKey& /*key*/, const std::any& /*data*/) {}

    void WireCapabilities();
    MPBehaviour* SpawnTemplate(const std::type_info& type);
    void FindTemplates(const Node& parent);
    static void ReportOverflow(size_t values, size_t rows);

    std::vector<BindingKey> boundKeys;
    std::optional<std::unordered_map<std::type_index, Ref<MPBehaviour>>> templates;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

/// False for an empty shared_ptr, Ref or optional; true for every plain value.
template <class Data>
bool IsPresent(const Data& data) {
    if constexpr (std::is_class_v<Data> && std::is_constructible_v<bool, Data>) {
        return static_cast<bool>(data);
    } else {
        return true;
    }
}

template <class Data, class Row>
void MPBehaviour::AssignSubArray(std::vector<Data> values, std::vector<Ref<Row>>& rows, int siblingOffset, int limit) {
    if (limit >= 0 && limit < std::ssize(values)) {
        values.erase(values.begin() + limit, values.end());
    }

    std::erase_if(rows, [](const Ref<Row>& row) { return !row; });
    std::vector<Ref<Row>> freeRows = rows;
    std::vector<int> freeValues;

    for (int i = 0; i < std::ssize(values); ++i) {
        const auto key = KeyOf(values[i]);
        const auto shows = [&](const Ref<Row>& row) {
            return row && row->IsAssigned() && KeyOf(row->AssignedTo()) == key;
        };
        const auto showing = key ? std::ranges::find_if(rows, shows) : rows.end();
        if (showing == rows.end()) {
            freeValues.push_back(i);
            continue;
        }

        Row& row = **showing;
        row.Assign(values[i]);
        if (siblingOffset >= 0) {
            row.SiblingPosition(i, siblingOffset);
        }
        std::erase(freeRows, Ref<Row>(row));
    }

    auto nextFree = freeRows.begin();
    for (const int i : freeValues) {
        if (!IsPresent(values[i])) {
            continue;
        }

        // Drawing a row may have destroyed one that was free.
        while (nextFree != freeRows.end() && !*nextFree) {
            ++nextFree;
        }
        Ref<Row> taken = nextFree != freeRows.end() ? *nextFree++ : Ref<Row>();
        if (!taken && (taken = SpawnTemplate<Row>())) {
            rows.push_back(taken);
            taken->GetNode().SetActive(true);
        }
        if (Row* row = taken.Get()) {
            row->Assign(values[i]);
            row->SiblingPosition(i, siblingOffset);
        }
    }

    for (const Ref<Row>& surplus : std::ranges::subrange(nextFree, freeRows.end())) {
        std::erase(rows, surplus);
        if (surplus) {
            Destroy(surplus->GetNode());
        }
    }
    std::erase_if(rows, [](const Ref<Row>& row) { return !row; });
}

template <class Data, class Rows>
void MPBehaviour::AssignSubArrayStatic(std::vector<Data> values, const Rows& rows, bool ignoreOverflow) {
    if (values.size() > rows.size() && !ignoreOverflow) {
        ReportOverflow(values.size(), rows.size());
    }

    for (size_t i = 0; i < rows.size(); ++i) {
        if (auto* row = rows[i].Get()) {
            row->GetNode().SetActive(i < values.size());
            if (i < values.size()) {
                row->Assign(values[i]);
            }
        }
    }
}

}  // namespace vt
