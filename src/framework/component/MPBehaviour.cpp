/*
 * Implements the untyped base of the game's views: capability wiring on wake, bookkeeping of bound
 * keys, and spawning from templates. Each binding is recorded both in BindingMap and in boundKeys,
 * and CleanAssignment uses the latter to undo the former, at the latest on destruction.
 */
#include "framework/component/MPBehaviour.h"

#include "framework/component/Capability.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/device/Device.h"
#include "platform/scene/Engine.h"

namespace vt {

VT_RECORD(Capability);
VT_CLASS(MPBehaviour, Component, Template);

void MPBehaviour::OnWake() {
    if (Template) {
        GetNode().SetActive(false);
    }
    WireCapabilities();
}

void MPBehaviour::OnDestroy() {
    CleanAssignment();
}

// Walks from the exact class up through its bases, because each type describes only its own
// fields. The object pointer is cast to each level before a field is located in it; fields that
// are no Capability cast to null and are passed over.
void MPBehaviour::WireCapabilities() {
    const reflect::ClassType& exact = reflect::GetClass(typeid(*this));
    const reflect::ClassType& capability = reflect::ClassOf<Capability>();

    for (const reflect::ClassType* type = &exact; type != nullptr; type = type->Base()) {
        void* self = exact.Upcast(dynamic_cast<void*>(this), *type);
        for (const reflect::Field& field : type->ownFields) {
            if (field.type().kind != reflect::Type::Kind::Class) {
                continue;
            }
            if (void* part = field.type().As<reflect::ClassType>().Upcast(field.In(self), capability)) {
                static_cast<Capability*>(part)->Wire(*this);
            }
        }
    }
}

void MPBehaviour::AddAssignment(const BindingKey& key, std::any data) {
    BindingMap::Add(key, std::move(data), *this);
    boundKeys.push_back(key);
}

void MPBehaviour::CleanAssignment() {
    for (const BindingKey& key : boundKeys) {
        BindingMap::Remove(key, *this);
    }
    boundKeys.clear();
}

void MPBehaviour::CleanUp() {
    Console::Info("Cleaned up: {}", BindingMap::DropUnused());
}

void MPBehaviour::ShowStats() {
    Stats = static_cast<int>(BindingMap::Size());
}

MPBehaviour* MPBehaviour::SpawnTemplate(const std::type_info& type) {
    // The search runs once, on the first spawn, and its result is kept for this component.
    if (!templates) {
        templates.emplace();
        FindTemplates(GetNode());
    }

    const Ref<MPBehaviour> model = (*templates)[type];
    if (!model) {
        Console::Error("Template {} not found.", reflect::ShortName(type));
        return nullptr;
    }

    auto& copy = static_cast<MPBehaviour&>(CopyDormant(*model));
    // Must be cleared before the copy wakes, or OnWake would switch it off again when
    // AssignSubArray activates it.
    copy.Template = false;
    copy.GetNode().SetActive(false);
    copy.GetNode().SetParent(model->GetNode().Parent());
    return &copy;
}

// Does not descend into a template, so templates nested in one are not found from here. Of two
// templates of the same class, the later one wins.
void MPBehaviour::FindTemplates(const Node& parent) {
    for (const Node* child : parent.Children()) {
        MPBehaviour* first = child->Peek<MPBehaviour>();
        if (first != nullptr && first->Template) {
            (*templates)[typeid(*first)] = first;
        } else {
            FindTemplates(*child);
        }
    }
}

void MPBehaviour::ReportOverflow(size_t values, size_t rows) {
    if (Device::Current().isDebugBuild) {
        Console::Error("AssignSubArrayStatic overflow {} > {}", values, rows);
    }
}

const bool MPBehaviour::forgotten = Engine::RestoreAtEnd(Stats);

}  // namespace vt
