/*
 * Keeps one node per name, using a shared map that each instance consults on waking.
 */
#include "lobby/widgets/ForceSingleInstance.h"

#include "platform/core/reflect/Describe.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace vt {

VT_CLASS(ForceSingleInstance, Component);

void ForceSingleInstance::OnWake() {
    // A new name gets an empty entry here, and the reference lets the assignment below fill it.
    Ref<ForceSingleInstance>& survivor = InstanceMap[GetNode().Name()];
    if (survivor) {
        Destroy(GetNode());
        return;
    }

    survivor = *this;
    Scene::KeepAcrossLoads(GetNode());
}

const bool ForceSingleInstance::forgotten = Engine::RestoreAtEnd(InstanceMap);

}  // namespace vt
