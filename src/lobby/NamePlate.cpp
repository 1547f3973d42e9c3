/*
 * Spawns name plates into slots of the lobby's views and runs what a plate does once it is there.
 * SpawnInto settles the design and starts the Spawn routine, which waits for its slot, reuses or
 * loads a plate, gives it text and user ID, and may spawn a frame into the plate in the same way.
 * A shared set of blocked slots lets one spawn at a time work on a slot. Each plate then filters
 * or masks its name, offers to report it, and animates eye, lids and pulse while it is enabled.
 */
#include "lobby/NamePlate.h"

#include <unordered_set>

#include "car/Car.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/component/MappedResource.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "livery/LiverySetup.h"
#include "lobby/BBConfig.h"
#include "lobby/EmojiedText.h"
#include "lobby/IPlateHolder.h"
#include "online/AWSServer.h"
#include "online/CloudKit.h"
#include "platform/core/Lists.h"
#include "platform/core/codec/Bytes.h"
#include "platform/core/json/Json.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/device/Device.h"
#include "platform/device/Phone.h"
#include "platform/device/WordFilter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/scene/content/Content.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Text.h"
#include "social/FrameSetup.h"

namespace vt {
namespace {

using EKey = Localization::EKey;

constexpr char kPlateForBanned[] = "03_DefaultBlack";
constexpr char kMaskedName[] = "***";
// The values with which the system popup answers in OfferReport. Any other answer, or none, does
// nothing.
constexpr int kReportButton = 1;
constexpr int kCopyButton = 2;

constexpr float kShortestRestSeconds = 0.3f;
constexpr float kLongestGazeSeconds = 3;
constexpr float kLongestStareSeconds = 2;
constexpr float kFastestGlanceSeconds = 0.25f;  // across the whole eye
constexpr float kSlowestGlanceSeconds = 0.5f;
constexpr float kFastestLidSeconds = 0.1f;
constexpr float kSlowestLidSeconds = 0.25f;

// One set for all plates, created on first use. It holds a mark per slot and no count, so a single
// release frees a slot however often it was blocked. The second static registers the clearing
// callback exactly once.
std::unordered_set<Ref<Node>>& BlockedSlots() {
    static std::unordered_set<Ref<Node>> slots;
    [[maybe_unused]] static const bool forgotten = Engine::ForgetAtEnd([] { slots.clear(); });
    return slots;
}

/// Frees the slot however the spawn ends: finished, failed, or stopped with its controller.
class SlotBlock {
public:
    explicit SlotBlock(Ref<Node> target) : slot(target) { NamePlate::SetBindingBlocked(slot, true); }
    ~SlotBlock() { NamePlate::SetBindingBlocked(slot, false); }
    // A copy would free the slot in its own destructor while the first block is still in use.
    SlotBlock(const SlotBlock&) = delete;
    SlotBlock& operator=(const SlotBlock&) = delete;

private:
    Ref<Node> slot;
};

// The component must exist, which callers check first. One that isn't an IPlateHolder makes the
// cast throw std::bad_cast.
IPlateHolder& AsHolder(const Ref<Component>& component) {
    return dynamic_cast<IPlateHolder&>(*component);
}

// A frame entry that ParseOnlyFrame can't read falls back to a setup whose plate is the whole
// text.
FrameSetup ParsePlate(const std::string& text) {
    if (!FrameSetup::IsFrameEntry(text)) {
        return FrameSetup::ParseFull(text);
    }

    FrameSetup bare;
    bare.plate = text;
    return FrameSetup::ParseOnlyFrame(text).value_or(bare);
}

// Hides the name on this device first and saves that, so it holds even if the report doesn't get
// through. Without a user ID only the name is hidden and nothing is sent.
void HideAndReport(const std::string& name, const std::string& userID) {
    LowImportantData& local = *Game::lowImportantData;
    AddIfNotThere(local.HiddenNames, name);
    if (!userID.empty()) {
        AddIfNotThere(local.HiddenUserIDs, userID);
    }
    local.Save();

    if (!userID.empty()) {
        const auto uad = Car::LastOpponentUAD;
        const bool isPainted = uad && uad->livery;
        Game::RunAcrossScenes(AWSServer::SendReport(userID, name, isPainted ? Json::Write(*uad) : "",
                                                    isPainted ? uad->livery->Serialize() : Bytes()));
    }
}

// Takes its strings by value, because the coroutine outlives the call that started it and
// references to the caller's strings could dangle while the popup is open.
Routine OfferReport(std::string name, std::string userID) {
    const Localization& texts = *Game::localization;
    const auto answer = co_await LastValue<int>(CloudKit::SystemPopup({
        .style = CloudKit::AlertStyle::InformationalAlertStyle,
        .title = texts.Get(EKey::REPORTNAME),
        .text = Format(texts.Get(EKey::REPORTNAMEDESC), name),
        .ok = texts.Get(EKey::REPORTNAMEACTION),
        .cancel = texts.Get(EKey::POPUP_CANCEL),
        .thirdChoice = texts.Get(EKey::COPYNAME),
    }));

    if (answer == kCopyButton) {
        Device::GetPhone().shell.CopyToClipboard(name);
    } else if (answer == kReportButton) {
        HideAndReport(name, userID);
    }
}

/// Damps a value for `seconds`, and shows it every frame.
Routine Glide(float value, float target, float seconds, std::function<void(float)> show) {
    // Carried from frame to frame, as Damp needs its last velocity to keep the motion smooth.
    float velocity = 0;
    // Ends when the time is up and not when the target is reached, so the last value shown can
    // fall short of it. With 0 seconds nothing is shown and no frame is awaited.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        value = Damp(value, target, velocity, seconds, Time::Delta());
        show(value);
        co_await NextFrame();
    }
}

/// Unlike a timed wait, this does not hold up the routines that run beside it.
Routine Rest(float longestSeconds) {
    const float end = Time::Now() + Random::Float(kShortestRestSeconds, longestSeconds);
    while (Time::Now() < end) {
        co_await NextFrame();
    }
}

}  // namespace

VT_CLASS(NamePlate, MPBehaviour, MappedResource, IsFrame, Text, Reportable, WordFilter, Eye, Blinks, Scalings,
         AlphaAnim, AlphaAnimCurve);

void NamePlate::SpawnInto(Ref<Component> plateHolder, Component& controller, Ref<Node> target, Content content) {
    // The list is checked against the extracted name, so a banned plate is also caught when
    // plateName carries more than the name.
    if (Game::settings().CNVersion &&
        Holds(BBConfig::Instance().BannedPlates, FrameSetup::ExtractName(content.plateName))) {
        content.plateName = kPlateForBanned;
    }

    // Views are often drawn just before they are shown, and nothing starts on an inactive node.
    Component& runner = controller.GetNode().IsActiveInTree() ? controller : *Singleton<Game>::Instance();
    runner.StartRoutine(Spawn(plateHolder, runner, target, std::move(content)));
}

Routine NamePlate::Spawn(Ref<Component> plateHolder, Ref<Component> controller, Ref<Node> target, Content content) {
    const FrameSetup setup = ParsePlate(content.plateName);
    co_await Until([target] { return !IsBindingBlocked(target); });
    // The holder may have gone during the wait, hence the check here and again after the last one.
    if (!plateHolder) {
        co_return;
    }
    // Nothing suspends between the end of the wait and this block, so two spawns waiting for the
    // same slot can't both take it. It lasts until the routine ends, past SetPlate below;
    // otherwise a second spawn could ask GetPlate too early and load another plate.
    const SlotBlock block(target);

    Ref<NamePlate> plate = AsHolder(plateHolder).GetPlate(target);
    // A plate of the wanted design, or of its fallback, stays and only gets new content. Otherwise
    // the pointer is cleared along with the old plate, which leads into the loading branch below.
    if (plate && !IsSameOrFallback<NamePlate>(setup.plate, plate->MappedResource.InstanceName)) {
        Destroy(std::exchange(plate, nullptr)->GetNode());
    }

    if (!plate) {
        // Lets the load be given up once the slot itself is gone.
        const auto isUnwanted = [target] { return !target; };
        plate =
            (co_await LastValue<Ref<NamePlate>>(SpawnResource<NamePlate>(setup.plate, isUnwanted))).value_or(nullptr);
        if (!plate) {
            co_return;
        }
        if (plate->Text) {
            plate->Text->OnlyWhenVisible = content.onlyWhenVisible;
        }
        plate->GetNode().SetParent(target);
    }

    // The order counts: Assign reads WordFilter through ShownText, and SetReportUserID comes last
    // because it may replace the text just assigned with the mask.
    plate->WordFilter = content.wordFilter;
    plate->Assign(content.text);
    plate->SetReportUserID(content.userID);

    // The frame is spawned with this plate as holder and its node as slot. That is a different
    // slot from the one blocked here, so the two routines don't wait for each other.
    if (!setup.n.empty() && (content.ignoreExpiration || !setup.IsExpired())) {
        SpawnInto(plate, *controller, plate->GetNode(),
                  {.plateName = setup.n, .onlyWhenVisible = content.onlyWhenVisible, .wordFilter = false});
    } else if (plate->Frame) {
        Destroy(std::exchange(plate->Frame, nullptr)->GetNode());
    }

    co_await NextFrame();
    if (plateHolder) {
        AsHolder(plateHolder).SetPlate(plate, target);
    }
}

bool NamePlate::IsBindingBlocked(Ref<Node> target) {
    return BlockedSlots().contains(target);
}

void NamePlate::SetBindingBlocked(Ref<Node> target, bool state) {
    if (state && target) {
        BlockedSlots().insert(target);
    } else {
        BlockedSlots().erase(target);
    }
}

void NamePlate::Assign(std::string text) {
    // The unfiltered text is stored even when there is no Text to draw it; OnReport reads it back
    // through AssignedTo.
    MPBehaviourOf::Assign(text);
    if (!Text) {
        return;
    }

    Reportable = Reportable && !text.empty();
    // On the controller, so that the text arrives even while the plate is inactive.
    Game::RunAcrossScenes(Text->SetText(ShownText(text)));
}

std::string NamePlate::ShownText(const std::string& text) const {
    // With no text the plate shows the label of its design, for example the key "PLATE_02_Welcome"
    // for the design "02_Welcome". The node's name stands in when the design has none.
    if (text.empty()) {
        const std::string& design = MappedResource.InstanceName;
        return Game::localization->Get("PLATE_" + (design.empty() ? GetNode().Name() : design));
    }

    // The localized placeholder name skips the profanity filter, as does every text on a plate
    // with WordFilter off.
    const bool isTrusted = !WordFilter || text == Game::localization->Get(EKey::IDENTICALPLAYERNAME);
    return isTrusted ? text : Game::ProfanityFilter(text);
}

void NamePlate::SetReportUserID(std::string id) {
    UserID = std::move(id);

    // Players always see their own plate unmasked, even if their ID is on the hidden list.
    const bool isOwn = Game::gamePlayer && Game::gamePlayer->CloudKitID == UserID;
    if (!isOwn && Game::lowImportantData && Holds(Game::lowImportantData->HiddenUserIDs, UserID)) {
        Assign(kMaskedName);
    }
}

void NamePlate::OnReport() {
    // Goes by name, so a tap on a plate with the player's own name offers no report.
    if (!Game::gamePlayer || Game::gamePlayer->Name != AssignedTo()) {
        Game::RunAcrossScenes(OfferReport(AssignedTo(), UserID));
    }
}

void NamePlate::OnEnable() {
    // One handle covers all three effects, so OnDisable stops them together. An effect whose parts
    // are missing ends at once.
    effects = StartRoutine(LHelp::ForParallel(RoutineList(LookAround(), Blink(), Pulse())));
}

void NamePlate::OnDisable() {
    effects.Stop();
}

Routine NamePlate::LookAround() const {
    const auto look = [this](float x) {
        Eye->SetPivot({x, 0.5f});
        // Narrows the eye towards the sides as if it were round: the width is 1 at the centre, x =
        // 0.5, and 1 - 0.25 = 0.75 at either edge.
        Eye->GetNode().SetLocalScale({1 - (0.5f - x) * (0.5f - x), 1, 1});
    };

    while (Eye) {
        const float target = Random::Fraction();
        // Time grows with distance, so glances keep a similar speed: half the eye takes 0.125 to
        // 0.25 seconds.
        const float way = std::abs(target - Eye->Pivot().x);
        const float seconds = Random::Float(kFastestGlanceSeconds * way, kSlowestGlanceSeconds * way);
        co_await Glide(Eye->Pivot().x, target, seconds, look);
        co_await Rest(kLongestGazeSeconds);
    }
}

Routine NamePlate::Blink() const {
    while (!Blinks.empty()) {
        const Ref<Node> lid = Random::Pick(Blinks)->GetNode();
        // Only x and z of the saved scale are used. A lid caught half shut when the effects stop
        // therefore still opens to 1 at its next blink.
        const auto open = [lid, scale = lid->LocalScale()](float share) {
            lid->SetLocalScale({scale.x, share, scale.z});
        };

        co_await Glide(1, 0, Random::Float(kFastestLidSeconds, kSlowestLidSeconds), open);
        // Starts from the height the lid really has, since closing may end short of 0. The call
        // after it sets exactly 1 for the same reason.
        co_await Glide(lid->LocalScale().y, 1, Random::Float(kFastestLidSeconds, kSlowestLidSeconds), open);
        open(1);
        co_await Rest(kLongestStareSeconds);
    }
}

Routine NamePlate::Pulse() const {
    while (AlphaAnim || !Scalings.empty()) {
        // Read from the shared clock and not from the moment of enabling, so plates with the same
        // curve pulse in step. The one value drives both scale and alpha.
        const float value = AlphaAnimCurve.Evaluate(Time::Now());
        for (const Ref<Rect>& part : Scalings) {
            part->GetNode().SetLocalScale(Vec3(value));
        }
        if (AlphaAnim) {
            AlphaAnim->SetAlpha(value);
        }
        co_await NextFrame();
    }
}

}  // namespace vt
