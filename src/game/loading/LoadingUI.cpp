/*
 * Takes the game from one scene to the next behind a loading screen. LoadLevel notes the zone,
 * stops a load still under way and starts LoadLevelCo, which waits some frames, loads the scene,
 * waits for its SceneReadyMarker and reveals it. Meanwhile CheckCameras switches cameras off and
 * collects them in disabledCameras, and RestoreCamera switches them on again before the screen
 * goes. Without a loader the scene loads with no screen, and FinishWhenLoaded runs the callback.
 */
#include "game/loading/LoadingUI.h"

#include <algorithm>
#include <chrono>

#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/controller/PublisherSettings.h"
#include "game/loading/SceneReadyMarker.h"
#include "game/loading/TipSystem.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "lobby/PopupDebugs.h"
#include "lobby/toolkit/UIAnim.h"
#include "lobby/widgets/CanvasSafeAreas.h"
#include "online/CloudKit.h"
#include "platform/audio/Audio.h"
#include "platform/core/async/MainThread.h"
#include "platform/core/log/Console.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/device/Device.h"
#include "platform/render/Graphics.h"
#include "platform/render/material/Shader.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/scene/content/SceneLoad.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "rendering/SkyboxSetter.h"

namespace vt {

VT_CLASS(LoadingUI, MPBehaviour, singleton, GameTemplate, Icon, LoadingIndicator, Tip, Notice, StartingScene,
         StartingSceneCN, TutorialScene, MinLoadingTime, firstTimBar, firstTimBarAmount);

namespace {

constexpr std::string_view kRaceFolder = "Scenes/";
/// As a progress, this takes the phone's own loading page away.
constexpr float kLoadEnded = -1;

/// Frames for which the screen stands before a load, and after it, so that no half-built frame is seen.
struct SettlingFrames {
    int before;
    int after;
};

SettlingFrames Settling() {
    return Device::IsAndroid() ? SettlingFrames{17, 9} : SettlingFrames{2, 3};
}

/// The phone's page leaves the status bar where the game's own screens keep it.
bool ShowsStatusBar() {
    return CanvasSafeAreas::HasSafeAreas() && PopupDebugs::DrivingUIShown;
}

void LogStage(int stage) {
    if (LoadingUI::DebugLoading) {
        Console::Info("Loading Stage {}", stage);
    }
}

/// A part set that was chosen for one race does not follow its card into the next scene.
void DropPartOverrides() {
    if (Game::gamePlayer) {
        for (const std::shared_ptr<Card>& card : Game::gamePlayer->Cards) {
            card->HandleUnAssign();
        }
    }
}

// Polls by posting itself again until the load is done. The lambda's captures are const, so each
// round passes copies on.
void FinishWhenLoaded(SceneLoad load, LoadingUI::LevelLoadFinished callback) {
    MainThread::Post([load = std::move(load), callback = std::move(callback)] {
        if (!load.IsDone()) {
            return FinishWhenLoaded(load, callback);
        }
        if (callback) {
            callback();
        }
        DropPartOverrides();
    });
}

/// The keywords that the scene's lighting switches on.
std::vector<std::string> SceneKeywords() {
    std::vector<std::string> keywords;
    if (SkyboxSetter::IsEnvironmentNight) {
        keywords.emplace_back(SkyboxSetter::kSpotLightsKeyword);
    }
    if (Graphics::GetLighting().fog.enabled) {
        keywords.emplace_back(Shader::kFog);
    }
    return keywords;
}

}  // namespace

void LoadingUI::OnWake() {
    MPBehaviour::OnWake();
    // Another LoadingUI may already be the instance; this one must then not start a load of its
    // own.
    if (Singleton<LoadingUI>::Instance().Get() != this) {
        return;
    }

    LogStage(1);
    // The tip comes before the progress, because ShowProgress hands currentTip to the phone's
    // page.
    ShowTip(ICPMessage());
    ShowProgress(firstTimBar);
    Icon->SetColor(kWhite.WithAlpha(0));

    LogStage(2);
    ChooseLoadingScene();
}

void LoadingUI::ChooseLoadingScene() const {
    if (Game::settings().CNVersion) {
        LoadLevel(StartingSceneCN);
    } else {
        StartLoad();
    }
}

void LoadingUI::StartLoad() const {
    if (GamePlayer::HasSave()) {
        LogStage(3);
        LoadLevel(StartingScene);
        return;
    }

    LogStage(4);
    // Set before LoadLevel, which gets no zone here and so clears Context, but leaves the mode and
    // the seed alone.
    Mode = GameMode::TUTORIAL;
    TrackGenerationSeed = 0;
    LoadLevel(TutorialScene);
}

void LoadingUI::LoadLevel(const std::string& level, std::optional<MetaGame::Zone> zone, LevelLoadFinished callback) {
    // The exchange stores this frame and yields the one stored before. Of two calls in frame 120,
    // the first finds an older number and goes on; the second finds 120 and returns, and its
    // callback never runs.
    if (std::exchange(lastLoadLevelFrame, Time::Frame()) == Time::Frame()) {
        return;
    }

    Time::SetScale(1);
    if (level.starts_with(kRaceFolder)) {
        // A forced update returns before CurrentZone or Context change and before a running load
        // is stopped.
        if (Game::HasToForceUpdate()) {
            Singleton<Game>::DoIfNotNull([](Game& game) { game.StartRoutine(game.HandleAppUpdate("")); });
            return;
        }
        Audio::Play("StartRace");
    }
    UIAnim().StopAllChains();

    LogStage(5);
    // With a zone, Context stays as the caller set it; without one, CurrentZone keeps its last
    // value.
    if (zone) {
        CurrentZone = *zone;
    } else {
        Context.reset();
    }

    const Ref<LoadingUI> loader = Singleton<LoadingUI>::Instance();
    if (!loader) {
        FinishWhenLoaded(SceneLoad::Begin(level), std::move(callback));
        return;
    }

    // An earlier load that ran on would take the screen down in the middle of this one.
    loader->loading.Stop();
    // Reveal left the node inactive, so it is switched on before the routine starts on it.
    loader->GetNode().SetActive(true);
    loader->loading = loader->StartRoutine(loader->LoadLevelCo(level, std::move(callback)));
    DropPartOverrides();
}

void LoadingUI::ReloadCurrentLevel() {
    // The tutorial has a scene of its own, and no zone can stand in for it.
    const std::string level = Mode == GameMode::TUTORIAL ? Scene::Name() : SceneOf(CurrentZone);
    // Passing the zone keeps Context, so the reload races the same thing again.
    LoadLevel(level, CurrentZone);
}

std::string LoadingUI::SceneOf(MetaGame::Zone zone) {
    return fmt::format("{}{}", zone == MetaGame::Zone::ZoneDeadline ? "Deadline/" : kRaceFolder, EnumName(zone));
}

std::string LoadingUI::ICPMessage() {
    return Game::settings().CNVersion ? PublisherSettings::Get().ICPMessage : "";
}

// The level and the callback are taken by value, because the routine runs on after the LoadLevel
// call whose arguments they were.
Routine LoadingUI::LoadLevelCo(std::string level, LevelLoadFinished callback) {
    LogStage(6);
    ShowTip(TipSystem::GetTip());
    if (!Singleton<Game>::Instance()) {
        co_await FadeIn();
        Instantiate(GameTemplate);
        LogStage(8);
    }

    LogStage(9);
    // firstTime holds until Reveal, so with the default values the bar starts at 0.15 + 0.2 = 0.35
    // on the first load and at 0 on later ones.
    ShowProgress(BarStart());
    for (int i = 0; i < Settling().before; ++i) {
        co_await NextFrame();
    }

    co_await LoadScene(level, callback);
    co_await AwaitReadyScene();
    co_await Reveal();
}

Routine LoadingUI::FadeIn() {
    LogStage(7);
    const float fadeSeconds = MinLoadingTime / 2;
    // With the defaults the fade takes 0.5 s; at 0.25 s the icon is half opaque and the bar stands
    // at 0.15 + 0.5 * 0.2 = 0.25. A MinLoadingTime of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < fadeSeconds; elapsed += Time::RealDelta()) {
        ShowProgress(firstTimBar + elapsed / fadeSeconds * firstTimBarAmount);
        Icon->SetColor(kWhite.WithAlpha(elapsed / fadeSeconds));
        co_await NextFrame();
        CheckCameras();
    }
    // The loop ends without drawing its last step, so the full colour is set here.
    Icon->SetColor(kWhite);
}

Routine LoadingUI::LoadScene(std::string level, LevelLoadFinished callback) {
    CheckCameras();
    CleanUp();
    CleanUpLoadedAssets();

    LogStage(10);
    const SceneLoad load = SceneLoad::Begin(level);
    for (float elapsed = 0;; elapsed += Time::RealDelta()) {
        // The exchange empties the callback, so it runs once, in the first pass that finds the
        // load done, even if the minimum time is not yet over. CheckCameras follows in the same
        // pass and catches cameras that the callback brought.
        if (load.IsDone() && callback) {
            Guard(std::exchange(callback, nullptr));
        }

        const float timeShare = elapsed < MinLoadingTime ? elapsed / MinLoadingTime : 1;
        // The slower of load and clock moves the bar, so a quick load does not make it jump. From
        // 0.35, with the load at 0.9 and 0.4 of the time gone, it shows 0.35 + 0.4 * 0.65 = 0.61.
        ShowProgress(Lerp(BarStart(), 1.0f, std::min(load.Progress(), timeShare)));
        CheckCameras();
        if (load.IsDone() && elapsed >= MinLoadingTime) {
            break;
        }
        co_await NextFrame();
    }
}

Routine LoadingUI::AwaitReadyScene() {
    LogStage(11);
    // There is no time limit: the screen stands until the marker reports ready, and then for one
    // more frame.
    for (bool isReady = false; !isReady;) {
        isReady = SceneReadyMarker::IsSceneReady();
        CheckCameras();
        co_await NextFrame();
    }
}

Routine LoadingUI::Reveal() {
    LogStage(12);
    firstTime = false;
    // Done while the screen still covers the scene, so that the time it takes is not seen as a
    // stutter in play.
    WarmupShaders();
    // The bound is inclusive, unlike that of the wait before the load: Android gets 10 frames here
    // and other devices 4.
    for (int i = 0; i <= Settling().after; ++i) {
        RestoreCamera();
        co_await NextFrame();
    }

    LogStage(13);
    CloudKit::ShowLoadingScreen(kLoadEnded, ShowsStatusBar(), currentTip);
    RestoreCamera();
    CleanUp();
    Time::SetScale(1);
    // Last, since this routine was started on the same node.
    GetNode().SetActive(false);
}

void LoadingUI::ShowProgress(float value) {
    LoadingIndicator->SetValue(value);
    CloudKit::ShowLoadingScreen(value, ShowsStatusBar(), currentTip);
}

void LoadingUI::ShowTip(const std::string& tip) {
    currentTip = tip;
    // TipSystem also falls back to the notice, so the text itself decides where it goes. Outside
    // the China edition the notice is empty, and an empty tip clears both fields.
    const bool isNotice = tip == ICPMessage();
    SetText(Notice, isNotice ? tip : "");
    SetText(Tip, isNotice ? "" : tip);
}

// Called again in each frame of the load, because the new scene's cameras appear partway through
// it. A camera that is listed twice is merely enabled twice later.
void LoadingUI::CheckCameras() {
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->GetNode().Tag() == Game::kMainCameraTag) {
            Game::LoadingMainCamera = camera;
        }
        camera->SetEnabled(false);
        disabledCameras.push_back(camera);
    }
}

void LoadingUI::RestoreCamera() {
    // The list is emptied as it is taken, so later calls do not repeat it. Cameras that went with
    // the old scene test false and are skipped.
    for (const Ref<Camera>& camera : std::exchange(disabledCameras, {})) {
        if (camera) {
            camera->SetEnabled(true);
        }
    }
    if (const Ref<Camera> main = Game::MainCamera()) {
        main->SetEnabled(true);
    }
}

void LoadingUI::WarmupShaders() {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> lighting = SceneKeywords();
    std::vector<std::string> shadowed = lighting;
    shadowed.emplace_back(Shader::kShadows);

    const std::vector<Ref<Shader>> shaders = Shader::Loaded();
    int variants = 0;
    for (const Ref<Shader>& shader : shaders) {
        // The loop variable is a copy, so erasing the keywords that one shader lacks leaves both
        // lists whole for the next. A shader that knows neither fog, spot lights nor shadows is
        // warmed twice with no keywords, and still counts as two variants.
        for (std::vector<std::string> keywords : {lighting, shadowed}) {
            std::erase_if(keywords, [&](const std::string& keyword) { return shader->BitOf(keyword) == 0; });
            shader->WarmUp(keywords);
            ++variants;
        }
    }

    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    Console::Info("Shader Warmup: {:.3f}s {} {}", taken.count(), shaders.size(), variants);
}

// The bool exists for its initializer, which registers the statics while they hold their first
// values. A new static about the next race has to be added here to be restored as well.
const bool LoadingUI::forgotten = Engine::RestoreAtEnd(Mode, Context, CurrentZone, TrackGenerationSeed, PrescibedType,
                                                       TutorialCollectedCoins, DebugLoading, lastLoadLevelFrame);

}  // namespace vt
