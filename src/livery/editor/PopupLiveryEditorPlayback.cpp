/*
 * Replays the livery bound to the editor as an animation, run as coroutines of the editor itself.
 * One routine makes a deep copy, takes the stickers out, binds the copy in place of the original
 * and puts the stickers back one at a time. For each sticker it awaits a second routine, which
 * brings the new layer to its saved values. Both hold the same layer object, which sits in the
 * bound copy, so a change is written to the layer first and ReAssign then shows it.
 */
#include <algorithm>
#include <cmath>

#include "game/controller/Game.h"
#include "garage/preview/CarView3D.h"
#include "livery/LiveryInstance.h"
#include "livery/LiverySetup.h"
#include "livery/editor/LiveryEditing.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "livery/editor/TransformControls.h"
#include "platform/core/json/Json.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/random/Random.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

// The debug build's playback of a livery: the stickers come back one by one from the bottom up, each moving, taking
// its colour, turning and growing into place.

namespace vt {
namespace {

using Livery = std::shared_ptr<LiverySetup>;
using Layer = std::shared_ptr<LiveryInstance>;

// The pauses, in seconds, and how fast each change goes, in its own units a second.
constexpr float kPlaybackSettleSeconds = 0.1f;
constexpr float kPlaybackPauseSeconds = 0.2f;
constexpr int kPlaybackShuffles = 10;
// Positions and turns count in stored codes: half the map's width, 1024 codes, takes 1024 / 2048 =
// 0.5 seconds, and the longest turn, 256 codes, takes 0.25.
constexpr float kPlaybackPositionRate = 2048;
constexpr float kPlaybackColourRate = 6;
constexpr float kPlaybackRotationRate = 1024;
constexpr float kPlaybackSizeRate = 384;

}  // namespace

void PopupLiveryEditor::OnPlayback() {
    if (!Game::isDebugBuild() || !IsAssigned()) {
        return;
    }
    // A routine still running is stopped first, or two of them would write to the editor by turns.
    playback.Stop();
    playback = StartRoutine(Playback(AssignedTo()));
}

Routine PopupLiveryEditor::Playback(std::shared_ptr<LiverySetup> original) {
    // The working copy starts with the special colours alone and takes the stickers from the bottom up.
    const Livery copy = Json::Read<Livery>(Json::Write(*original));
    // Held by value, so the targets keep their saved values while new layer objects are animated
    // in the copy.
    std::vector<LiveryInstance> stickers;
    for (const Layer& layer : copy->layers) {
        if (!layer->isSpecial()) {
            stickers.push_back(*layer);
        }
    }
    std::erase_if(copy->layers, [](const Layer& layer) { return !layer->isSpecial(); });
    Assign(copy);

    // The last layer in the list is the lowest. Walking backwards and inserting at the front
    // restores the order: A, B, C comes back as C, then B C, then A B C, ahead of the special
    // layers.
    for (auto sticker = stickers.rbegin(); sticker != stickers.rend(); ++sticker) {
        const Layer active = editing.Active();
        // With no active layer the search for a view starts from the middle of the map; a layer at
        // code 1024 gives the same, 1024 / 2048 = 0.5.
        Vec2 at{0.5f, 0.5f};
        if (active) {
            at = Vec2{static_cast<float>(active->p.x), static_cast<float>(active->p.y)} / 2048.0f;
        }
        const View view = NearestView(at);
        auto layer = std::make_shared<LiveryInstance>();
        // Colour, turn and size keep their defaults for now, and PlayBackSticker takes those as
        // its starting point.
        layer->ID = sticker->ID;
        layer->t = sticker->t;
        layer->p = {RoundToInt(view.mapPoint.x * 2048), RoundToInt(view.mapPoint.y * 2048)};
        copy->layers.insert(copy->layers.begin(), layer);
        editing.ActiveLayer = 0;
        ReAssign();

        FocusCameraOn(false);
        co_await NextFrame();
        // The instance is looked up again after each frame, so the wait also ends if the car view
        // goes away.
        while (Singleton<CarView3D>::Instance() && Singleton<CarView3D>::Instance()->IsAnimating) {
            co_await NextFrame();
        }
        co_await Seconds(kPlaybackSettleSeconds);
        co_await PlayBackSticker(layer, *sticker);
        co_await Seconds(kPlaybackPauseSeconds);
    }
}

// Both parameters come by value, so the coroutine's frame owns them across each wait; a reference
// could outlive its object.
Routine PopupLiveryEditor::PlayBackSticker(std::shared_ptr<LiveryInstance> layer, LiveryInstance target) {
    enum class Step { Position, Colour, Rotation, Size };
    std::vector<Step> steps{Step::Position, Step::Colour, Step::Rotation, Step::Size};
    for (int move = 0; move < kPlaybackShuffles; ++move) {
        const auto picked = steps.begin() + Random::Int(0, static_cast<int32_t>(steps.size()));
        // Moves the picked step to the front and shifts those before it back by one: picking index
        // 2 turns Position, Colour, Rotation, Size into Rotation, Position, Colour, Size.
        std::rotate(steps.begin(), picked, picked + 1);
    }

    const LiveryInstance start = *layer;
    // Turning the short way round.
    int32_t turn = (target.r - start.r) % TransformControls::kRotationCodesPerTurn;
    // The remainder keeps the sign of the difference, so both sides need a test. From 20 to 500
    // the difference 480 becomes -32, and from 500 to 20, -480 becomes 32.
    if (turn > TransformControls::kRotationCodesPerTurn / 2) {
        turn -= TransformControls::kRotationCodesPerTurn;
    } else if (turn < -TransformControls::kRotationCodesPerTurn / 2) {
        turn += TransformControls::kRotationCodesPerTurn;
    }
    const Vec2 fromSize{static_cast<float>(start.s.x), static_cast<float>(start.s.y)};
    const Vec2 toSize{static_cast<float>(target.s.x), static_cast<float>(target.s.y)};
    const Vec2 fromPlace{static_cast<float>(start.p.x), static_cast<float>(start.p.y)};
    const Vec2 toPlace{static_cast<float>(target.p.x), static_cast<float>(target.p.y)};

    for (const Step step : steps) {
        float seconds = 0;
        switch (step) {
            case Step::Position:
                seconds = glm::length(toPlace - fromPlace) / kPlaybackPositionRate;
                break;
            case Step::Colour:
                seconds = (std::abs(target.c.r - start.c.r) + std::abs(target.c.g - start.c.g) +
                           std::abs(target.c.b - start.c.b)) /
                          kPlaybackColourRate;
                break;
            case Step::Rotation:
                seconds = static_cast<float>(std::abs(turn)) / kPlaybackRotationRate;
                break;
            case Step::Size:
                seconds = glm::length(toSize - fromSize) / kPlaybackSizeRate;
                break;
        }
        for (float elapsed = 0;; elapsed += Time::Delta()) {
            // A change of no length has seconds at 0: its share is 1 at once, which avoids
            // dividing by zero and uses up no frame. Otherwise the cap makes the last pass land on
            // the target.
            const float share = seconds > 0 ? std::min(elapsed / seconds, 1.0f) : 1.0f;
            switch (step) {
                case Step::Position: {
                    const Vec2 place = glm::mix(fromPlace, toPlace, share);
                    layer->p = {RoundToInt(place.x), RoundToInt(place.y)};
                    break;
                }
                case Step::Colour:
                    layer->c = Lerp(start.c, target.c, share);
                    break;
                case Step::Rotation:
                    // This may leave the usual range of codes for a while: from 20 with a turn of
                    // -32 it ends at -12, until the whole target is assigned at the end and makes
                    // it 500.
                    layer->r = start.r + RoundToInt(static_cast<float>(turn) * share);
                    break;
                case Step::Size: {
                    const Vec2 size = glm::mix(fromSize, toSize, share);
                    layer->s = {RoundToInt(size.x), RoundToInt(size.y)};
                    break;
                }
            }
            ReAssign();
            if (share >= 1) {
                break;
            }
            co_await NextFrame();
        }
    }
    *layer = target;
    ReAssign();
}

}  // namespace vt
