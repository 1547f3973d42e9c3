#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/settings/MetaGame.h"
#include "game/loading/GameMode.h"

namespace vt {

class Camera;
class Game;
class Image;
class Slider;
class Text;

/// The loading screen, through which every change of scene passes. Its first load creates the Game.
///
/// Its statics say what the next race is: whoever starts one sets them, and then calls LoadLevel.
class LoadingUI : public MPBehaviour {
public:
    using GameMode = vt::GameMode;
    using LevelLoadFinished = std::function<void()>;

    static constexpr char kLobbyScene[] = "MetaGame";

    static inline GameMode Mode = GameMode::NORMAL;
    /// What is being raced, as its views hold it: a shared_ptr or a Ref. A load without a zone clears it.
    static inline std::any Context;
    static inline MetaGame::Zone CurrentZone = MetaGame::Zone::Zone1;
    static inline int32_t TrackGenerationSeed = 0;
    static inline MetaGame::Type PrescibedType = MetaGame::Type::Super;
    static inline int32_t TutorialCollectedCoins = 0;
    static inline bool DebugLoading = true;

    /// The context when it is exactly a `Data`, such as `std::shared_ptr<StakeData>`; otherwise none.
    template <class Data>
    static Data ContextAs() {
        const Data* data = std::any_cast<Data>(&Context);
        return data != nullptr ? *data : Data();
    }

    static bool IsNormal() { return Mode == GameMode::NORMAL || Mode == GameMode::TUTORIAL; }
    static bool IsChallenge() { return Mode >= GameMode::VSCHALLENGE && Mode <= GameMode::DEADLINE; }
    static bool IsSoloChallenge() { return Mode >= GameMode::SOLOTIME && Mode <= GameMode::SOLOBOWLING; }
    static bool HasOpponent() { return IsNormal() || Mode == GameMode::RACEREPLAY; }
    static bool RecordsReplay() {
        return Mode == GameMode::NORMAL || Mode == GameMode::VSCHALLENGE || Mode == GameMode::DAILYCHALLENGE ||
               Mode == GameMode::VELORANK;
    }

    /// Only the first call of a frame counts. The scene must hold a SceneReadyMarker, or the screen never goes.
    static void LoadLevel(const std::string& level, std::optional<MetaGame::Zone> zone = {},
                          LevelLoadFinished callback = {});
    static void ReloadCurrentLevel();
    /// The key of a zone's race scene.
    static std::string SceneOf(MetaGame::Zone zone);

    /// The login screen in the China edition; elsewhere StartLoad.
    void ChooseLoadingScene() const;
    /// Loads the lobby, or the tutorial for a new player.
    void StartLoad() const;

    /// The notice that the China edition must show; empty elsewhere.
    static std::string ICPMessage();

private:
    VT_DESCRIBED;

    void OnWake() override;

    Routine LoadLevelCo(std::string level, LevelLoadFinished callback);
    Routine FadeIn();
    Routine LoadScene(std::string level, LevelLoadFinished callback);
    Routine AwaitReadyScene();
    Routine Reveal();

    /// Where the bar stands when the scene itself begins to load.
    float BarStart() const { return firstTime ? firstTimBar + firstTimBarAmount : 0; }
    void ShowProgress(float value);
    void ShowTip(const std::string& tip);

    void CheckCameras();
    void RestoreCamera();
    static void WarmupShaders();

    static inline int lastLoadLevelFrame = -1;

    Singleton<LoadingUI> singleton{{.KeepAcrossLoads = true}};

    Ref<Game> GameTemplate;
    Ref<Image> Icon;
    Ref<Slider> LoadingIndicator;
    Ref<Text> Tip;
    Ref<Text> Notice;  ///< takes the tip's place while that is the publisher's notice

    std::string StartingScene;
    std::string StartingSceneCN;
    std::string TutorialScene;
    float MinLoadingTime = 1;  ///< seconds
    float firstTimBar = 0.15f;
    float firstTimBarAmount = 0.2f;

    bool firstTime = true;
    std::string currentTip;
    std::vector<Ref<Camera>> disabledCameras;
    RoutineHandle loading;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
