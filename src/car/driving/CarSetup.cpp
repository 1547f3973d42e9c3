/*
 * Readies a car for a race from its slot, its card and its cosmetics. Init gives the car its slot
 * and clears the last race's state, then JoinRace sets the progress bar and links the two rivals,
 * and TakeTimeLimit reads the limit from the loading context. ApplyCard turns a card into the
 * driving settings, the conditional modifiers and, for the player, the condition lamps. Display,
 * zone and profile may be absent, and the methods then skip the parts that need them.
 */
#include <algorithm>

#include "car/Car.h"
#include "events/BEStageData.h"
#include "events/BigEventConfig.h"
#include "events/SoloChallengeConfig.h"
#include "events/SoloStageData.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SafeSetterExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/parts/PartDefinition.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/math/Scalar.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/scene/Time.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "race/ZoneRace.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/track/Track.h"
#include "race/track/ZoneTrackProps.h"
#include "rendering/SpotLightHelper.h"

namespace vt {
namespace {

// Played too quietly to be heard, so that the sound is in memory before the first pickup.
constexpr float kWarmUpVolume = 0.01f;

// The unit must match ProgressOf, which fills the same bar: laps on a loop, a share of the path up
// to 1, or metres.
float ProgressRange(const ZoneRace& race, const Track& track) {
    if (track.Loop) {
        return static_cast<float>(race.LapCount);
    }
    return track.HasStrongCameraRotation
               ? 1
               : glm::distance(race.Props->TrackStart->Position(), race.Props->TrackEnd->Position());
}

}  // namespace

void Car::Wake() {
    CorrectConfig();
    for (const auto* emitters : {&BoostParticles, &OverDriveParticles}) {
        for (const Ref<ParticleEmitter>& emitter : *emitters) {
            emitter->rateScale = 0;
        }
    }
    SetTrailRenderers(false);
}

void Car::Init(int slot) {
    idx = slot;
    Inited = true;
    started = false;
    finished = 0;
    OverdriveBoosted = false;
    DistanceTraveled = 0;
    // Without an earlier position DistanceCounting adds zero at first, so the way to the grid is
    // not counted as distance.
    prevPosition.reset();
    baseThrotle = 1;
    body->centerOfMass = CenterOfMass->LocalPosition();
    CarCollider->editsContacts = IsPlayer();

    if (!HitEffectInstance) {
        HitEffectInstance = Instantiate(HitEffect, GetNode());
    }
    HitEffectInstance->SetActive(false);
    SetActiveIfNeeded(Control, IsPlayer());
    if (HeadLights) {
        HeadLights->PlayersLight = IsPlayer();
    }
    if (IsPlayer()) {
        PrepareSpeedTable();
    }

    JoinRace();
    TakeTimeLimit();
    StartRoutine(EngineScreaming());
    vt::Audio::Play("Ring", {.volume = kWarmUpVolume, .position = GetNode().Position()});

    if (Game::gamePlayer) {
        Game::gamePlayer->FastCollectiblesBackup();
    }
    if (idx > 0) {
        LastOpponentUAD = uad;
    }
}

void Car::JoinRace() {
    const Ref<ZoneRace> zoneRace = Singleton<ZoneRace>::Instance();
    const Ref<CoreDrivingUI> display = Singleton<CoreDrivingUI>::Instance();
    if (!zoneRace || !display) {
        return;
    }

    const Ref<Slider> bar = IsPlayer() ? display->PlayerProgress : display->OpponentProgress;
    bar->SetMax(ProgressRange(*zoneRace, *track));
    bar->SetValue(0);
    bar->GetNode().SetActive(true);

    // Both ends are linked at once, so either car may be the one that joins last.
    if (const Ref<Car> rival = Rival()) {
        OtherCar = rival;
        rival->OtherCar = this;
    }
}

Ref<Car> Car::Rival() const {
    const Ref<ZoneRace> zoneRace = Singleton<ZoneRace>::Instance();
    // A car that is neither of the zone's two has no rival, and callers have to handle the empty
    // reference.
    if (zoneRace && zoneRace->playerCar.Get() == this) {
        return zoneRace->opponentCar;
    }
    return zoneRace && zoneRace->opponentCar.Get() == this ? Ref<Car>(zoneRace->playerCar) : Ref<Car>();
}

void Car::TakeTimeLimit() {
    const auto solo = LoadingUI::ContextAs<std::shared_ptr<SoloStageData>>();
    const auto deadline = LoadingUI::ContextAs<std::shared_ptr<BEStageData>>();

    if (solo && (LoadingUI::Mode == GameMode::SOLOBOWLING || LoadingUI::Mode == GameMode::SOLOTIME)) {
        const auto& levels = solo->ReferenceStage->Levels;
        // Stars past the last level use the last one: with 3 levels, 5 stars read index 2. An
        // empty list makes at() throw.
        RequirementTime = levels.at(Clamp(solo->Stars, 0, static_cast<int>(levels.size()) - 1))->TimeLimit;
    } else if (deadline && LoadingUI::Mode == GameMode::DEADLINE) {
        RequirementTime = deadline->ReferenceStage->TimeLimit;
        RequiredEventTokens = deadline->ReferenceStage->MaxCount;
    }
}

void Car::ApplyCard(Card& card) {
    if (!Game::metaGame) {
        Game::metaGame = MetaGame::LoadServerOrDefaultValues();
    }
    if (Game::gamePlayer) {
        league = static_cast<int>(Game::gamePlayer->League());
        race = Game::gamePlayer->Race();
    }

    // This writes to the caller's card: a level of 0 becomes 1 there too, before the settings are
    // worked out from it.
    card.level = std::max(1, card.level);
    const auto parts = card.GetInstalledParts();
    // Both GetSettings calls below take currentSkin, so the skin has to be known by now.
    if (const std::string skin = card.GetAdditionalData()->skin; !skin.empty()) {
        currentSkin = Game::settings().GetSkin(skin);
    }

    // The speed read-out refers to the car as the garage shows it, with no racing condition in force.
    displaySettingsMaxSpeed =
        Config->GetSettings(card.rank, card.level, card.upgrade, parts, nullptr, currentSkin.get()).MaxSpeed;
    MetaMaxSpeed = static_cast<float>(Config->MetaCache.MetaMaxSpeed);
    // Unlike the call above, this one passes the current state, so MaxSpeed here may differ from
    // the displayed one.
    settings = Config->GetSettings(card.rank, card.level, card.upgrade, parts, &CurrentState(), currentSkin.get());

    PartModifiersCached = PartDefinition::PartInstancesToModifiers(parts);
    ConditionalModifiers = Config->GetRacingConditionals(card.rank, card.upgrade, PartModifiersCached, true);
    if (IsPlayer()) {
        // RunPhysicsStep calls UpdateConditions only when this is set.
        HasConditionalModifiers = Config->HasRacingConditionals(card.rank, card.upgrade, PartModifiersCached);
        ShowConditionLamps();
    }
}

void Car::ShowConditionLamps() const {
    const CoreDrivingUI* display = OwnDisplay();
    // Without a display the loop does not run. Lamps beyond the modifiers are switched off: with 3
    // lamps and 1 modifier, the last 2 go dark.
    for (size_t i = 0; display != nullptr && i < display->ConditionalAnims.size(); ++i) {
        const bool isUsed = i < ConditionalModifiers.size();
        SetActiveIfNeeded(display->ConditionalAnims[i], isUsed);
        if (isUsed && Game::partMods) {
            SafeSetSprite(display->ConditionalIcons.at(i),
                          Game::partMods->Get(ConditionalModifiers[i]->GetMainIconName()));
        }
    }
}

const RacingState& Car::CurrentState() {
    // The same member is refilled each time, so a reference kept from an earlier call shows the
    // new moment.
    moments.Now = Time::Now();
    moments.TimeFromStart = TimeFromStart();
    return moments;
}

CoreDrivingUI* Car::OwnDisplay() const {
    return IsPlayer() ? Singleton<CoreDrivingUI>::Instance().Get() : nullptr;
}

void Car::SetAdditionalData(std::shared_ptr<UserAdditionalData> cosmetics) {
    uad = std::move(cosmetics);
    // cosmetics has been moved from, so only uad may be read from here on.
    StartRoutine(SetSmokeCo(uad ? uad->smoke : "", false));
    ApplyLivery();
}

void Car::SetIndividualChallengeScore(float score) {
    if (score == challengeScore || finished > 0) {
        return;
    }

    challengeScore = score;
    Singleton<CoreDrivingUI>::DoIfNotNull(
        [&](CoreDrivingUI& display) { SetText(display.ChallengeCurrent, LHelp::FormatCurrency(RoundToInt64(score))); });
}

void Car::AddRequirementTime(float seconds) {
    // A penalty cannot take the limit below zero: 5 seconds less 8 gives 0.
    RequirementTime = std::max(0.0f, RequirementTime + seconds);
}

}  // namespace vt
