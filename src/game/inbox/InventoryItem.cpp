/*
 * Shows the count of one inventory entry and, in debug builds, lets buttons change it. Assign
 * reads the count from the player through the entry's getter, while Plus and Minus hand the
 * entry's change functions to Apply.
 */
#include "game/inbox/InventoryItem.h"

#include <algorithm>
#include <limits>

#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"
#include "platform/input/Input.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(InventoryItem, MPBehaviour, Item, Name, DebugObjects);
VT_METHODS(InventoryItem, Plus, Minus);

namespace {

constexpr int kStepsWithShift = 100;

}  // namespace

void InventoryItem::Assign(std::shared_ptr<InventoryData> data) {
    MPBehaviourOf::Assign(data);

    // An entry without a model is taken for a currency. The model is stored in the shared data, so
    // later calls just set its amount.
    if (!data->model) {
        data->model = UniAmount::Currency(data->name, 0);
    }
    // An amount holds 32 bits and a counter 64, so a view that writes the count is given it from the counter.
    const int64_t count = data->get(*Game::gamePlayer);
    // A count of 3,000,000,000 becomes 2,147,483,647 here, while the price text below is formatted
    // from the full count.
    data->model->amount = static_cast<int32_t>(
        std::clamp<int64_t>(count, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    Item.As<MPBehaviourOf<UniAmount>>()->Assign(*data->model);
    if (const Ref<UniAmountUI> view = Item->GetNode().Get<UniAmountUI>(); view && view->PriceText) {
        SetText(view->PriceText, LHelp::FormatCurrency(count));
    }
    if (Name) {
        SetText(Name, data->model->ToTypeString());
    }

    for (const Ref<Node>& node : DebugObjects) {
        node->SetActive(Game::isDebugBuild());
    }
}

void InventoryItem::Apply(const InventoryData::Change& change) {
    if (!Game::isDebugBuild()) {
        return;
    }

    // With Shift held the change runs 100 times, but the player is announced as changed once,
    // after the last.
    for (int steps = Input::IsHeld(Key::Shift) ? kStepsWithShift : 1; steps > 0; --steps) {
        change(*Game::gamePlayer);
    }
    NotifyChange(Game::gamePlayer);
}

}  // namespace vt
