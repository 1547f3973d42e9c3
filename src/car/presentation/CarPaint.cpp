// The car's livery, its lights, and its look as a ghost.

#include <algorithm>

#include "car/Car.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/CarSkinAsignment.h"
#include "game/profile/Card.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryInstance.h"
#include "livery/LiveryRenderer.h"
#include "livery/LiverySetup.h"
#include "platform/core/text/Strings.h"
#include "platform/render/Graphics.h"
#include "platform/render/material/Material.h"
#include "platform/render/material/Shader.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/Layers.h"
#include "rendering/BetterTrail.h"
#include "rendering/CarToRoadEffects.h"
#include "rendering/SpotLightHelper.h"
#include "shop/SkinData.h"

namespace vt {
namespace {

constexpr int kLiveryPixels = 512;
constexpr float kGhostAlpha = 0.5f;
// The wheels are drawn after the body, through which they are seen.
constexpr int kGhostWheelQueueStep = 100;

/// Visits the renderer's own copy of each material that `wanted` picks, so that no other car changes with it.
template <class Wanted, class Edit>
void EditMaterials(Node& root, Wanted wanted, Edit edit) {
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Search::All)) {
        for (size_t slot = 0; slot < renderer->materials.size(); ++slot) {
            // The test reads the material that the slot already shows, so a slot that is not
            // picked keeps it and gets no copy.
            if (wanted(*renderer->MaterialAt(slot))) {
                edit(*renderer->OwnMaterial(slot));
            }
        }
    }
}

bool IsCarPaint(const Material& material) {
    return Contains(material.shader->Name(), "FastLighting");
}

void MakeSeeThrough(Material& material) {
    material.shader = Assets::Load<Shader>("Custom/FastLightingShaderCarPaintTransparent");
    material.blend = Blend::Alpha;
    material.queue = Material::kTransparentQueue;
}

// When several layers carry the ground light's ID, the last one in the list wins. A livery without
// such a layer gives white.
Color GroundLightOf(const LiverySetup& livery) {
    Color color = kWhite;
    for (const auto& layer : livery.layers) {
        if (layer->ID == static_cast<uint16_t>(LiverySpecialID::GROUNDLIGHTCOLOR)) {
            color = layer->c;
        }
    }
    return color;
}

}  // namespace

// Turns the whole car into a ghost. IsGhost has to stay set afterwards, because SetSmokeCo reads
// it to switch off smoke that is placed later.
void Car::SetGhostLayer() {
    IsGhost = true;
    const int layer = Layers::Named("Ghost");
    GetNode().Walk(Search::All, [&](Node& node) { node.SetLayer(layer); });

    for (const Ref<ParticleEmitter>& emitter : GetNode().GetAllInChildren<ParticleEmitter>(Search::All)) {
        // The overdrive emitters are left as they are; the other emitters found under the car are
        // switched off.
        if (std::ranges::count(OverDriveParticles, emitter) == 0) {
            emitter->GetNode().SetActive(false);
        }
    }
    for (const Ref<BetterTrail>& trail : trails) {
        SetActiveIfNeeded(trail, false);
    }
    for (const Ref<SpotLightHelper>& light : GetNode().GetAllInChildren<SpotLightHelper>(Search::All)) {
        SetActiveIfNeeded(light, false);
    }
    SetActiveIfNeeded(SSR, false);

    // This is a global shader number, not a value of this car's materials, so a single setting
    // serves all ghosts.
    Graphics::Globals().numbers["GhostAlpha"] = kGhostAlpha;
    for (const Ref<Renderer>& renderer : Visuals->GetAllInChildren<Renderer>(Search::All)) {
        renderer->castShadows = CastShadows::Off;
    }
    EditMaterials(*Visuals, IsCarPaint, MakeSeeThrough);
    // This pass must follow the body's. MakeSeeThrough assigns the queue outright, so on a
    // material that both passes pick it would wipe out a step added earlier. The step is relative:
    // a queue of 2000 becomes 2100, and another call would raise it again.
    for (const auto* wheels : {&CarBackWheels, &CarFrontWheels}) {
        for (const Ref<Node>& wheel : *wheels) {
            EditMaterials(
                *wheel, [](const Material&) { return true; },
                [](Material& material) { material.queue += kGhostWheelQueueStep; });
        }
    }
}

// Chooses a livery in order of preference: the one in the car's additional data, then, for the
// player alone, the one assigned to this type of car. Without a skin that allows a livery, neither
// is looked up.
void Car::ApplyLivery() {
    const MetaGame::ECard type = IsAssigned() ? AssignedTo()->type : Config->EType;
    const auto skin = Game::settings().GetSkin(Card::GetResourceName(type, uad.get()));

    if (skin && skin->Livery) {
        std::shared_ptr<LiverySetup> livery = uad ? uad->livery : nullptr;
        if (!livery && IsPlayer()) {
            livery = LiveryConfig::AssignedLivery(type);
        }
        if (livery) {
            Singleton<LiveryRenderer>::DoIfNotNull([&](LiveryRenderer& renderer) {
                // The new texture is rendered and stored before the old one is destroyed. Until
                // the block below has run, materials may still refer to the old texture, so the
                // two steps belong together. Without a renderer the earlier texture stays.
                Destroy(std::exchange(LiveryTexture, renderer.Get3DLivery(livery, kLiveryPixels)));
            });
            ApplyGroundLight(GroundLightOf(*livery));
        }
    }

    // This stands outside the choice above, so a texture kept from an earlier call is put on the
    // materials again even when no livery was found this time. Materials without a slot of that
    // name are passed over.
    if (LiveryTexture) {
        EditMaterials(
            GetNode(), [](const Material& material) { return material.textures.contains("_LiveryTex"); },
            [this](Material& material) { material.textures["_LiveryTex"] = LiveryTexture; });
    }
}

void Car::ApplyGroundLight(Color color) {
    for (const Ref<MeshRenderer>& light : GroundLights) {
        light->OwnMaterial()->colors["_Tint"] = color;
    }
}

void Car::PreviewGroundLight(bool shown) {
    for (const Ref<MeshRenderer>& light : GroundLights) {
        if (shown) {
            // The light is hung on the car's root without moving in the world. Hiding it later
            // only switches it off and does not give it back its former parent.
            light->GetNode().SetParent(GetNode(), Keep::WorldPose);
        }
        light->GetNode().SetActive(shown);
    }
}

void Car::SetTrailRenderers(bool enable) {
    for (const Ref<BetterTrail>& trail : trails) {
        trail->enabled = enable;
        // The boost is reset in both directions, so a trail that is switched on again starts
        // unboosted.
        trail->Boosted = 0;
    }
}

}  // namespace vt
