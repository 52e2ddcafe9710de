/*
 * Fits a portrait quad to the camera, plays a movie at the player's music volume and reports its
 * end through a callback. Play starts a routine that checks the movie on each pass. The handle
 * waitProcess is shared by Play, Skip and that routine, and emptying it ends the wait.
 */
#include "assets/movie/MoviePlayer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "player/prefs/GameOption.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant {

using Define::GameDefine;
using Engine::MoviePlayStatus;

void MoviePlayer::Init() {
    mainCamera->SetBackgroundColor(Engine::Color::Black());
    float height = 2.0f * mainCamera->OrthographicSize();
    // Gives a 9:16 portrait quad: an orthographic size of 5 makes it 10 high and 5.625 wide.
    float width = height * 0.0625f * 9.0f;
    const auto screenWidth = static_cast<float>(GameDefine::GameScreenWidth());
    const auto screenHeight = static_cast<float>(GameDefine::GameScreenHeight());
    if (screenHeight / screenWidth > 2.0f) {
        // The divisor is the screen height rescaled to the base width; one factor for both sides
        // keeps the quad at 9:16.
        const float grow =
            static_cast<float>(GameDefine::GameScreenBaseHeight()) /
            (static_cast<float>(GameDefine::GameScreenBaseWidth()) / screenWidth * screenHeight);
        width *= grow;
        height *= grow;
    }
    quadTrans->SetLocalScale({width, height, 1.0f});
}

void MoviePlayer::Play(Action onEnd) {
    Play(Engine::MovieFileMode::New, std::move(onEnd));
}

void MoviePlayer::Play(Engine::MovieFileMode mode, Action onEnd) {
    const auto option =
        Core::Manager::KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::GameOption>();
    Engine::MovieController* movie = controller();
    movie->SetVolume(MovieVolume(option.BgmVolume));
    movie->SetFile(streamingMoviePath, mode);
    movie->Play();
    // Stops an earlier wait before its handle is overwritten, so two waits never run side by side.
    StopRoutine(waitProcess);
    waitProcess = StartRoutine(waitForEnd(std::move(onEnd)));
}

void MoviePlayer::Skip() {
    // Does not call onEnd itself; the routine finds the handle empty on its next pass and calls
    // it.
    waitProcess = {};
}

float MoviePlayer::MovieVolume(int bgmVolume) const {
    // Volume 5 at a rate of 0.8 gives 0.4; results outside 0 to 1 are clamped.
    return std::clamp(movieVolumeRate * (static_cast<float>(bgmVolume) / 10.0f), 0.0f, 1.0f);
}

Engine::MovieController* MoviePlayer::controller() {
    if (!movieController_) {
        movieController_ = GetComponent<Engine::MovieController>();
    }
    if (!movieController_) {
        movieController_ = GetSceneObject()->AddComponent<Engine::MovieController>();
    }
    return movieController_.Get();
}

Engine::Routine MoviePlayer::waitForEnd(Action onEnd) {
    // The first look comes as the routine starts, before waitProcess holds it, so it asks only the movie.
    for (bool first = true;; first = false) {
        if (!first && !IsProcessing()) {
            Extensions::ActionExtension::SafeCall(onEnd);
            co_return;
        }
        const MoviePlayStatus status = controller()->Status();
        // A movie that cannot play ends the wait as an ended one does: nothing waits for it for ever.
        if (status == MoviePlayStatus::PlayEnd || status == MoviePlayStatus::Error) {
            // Emptied before onEnd, so that a callback which starts another movie keeps its new
            // handle.
            waitProcess = {};
            Extensions::ActionExtension::SafeCall(onEnd);
            co_return;
        }
        co_yield nullptr;
    }
}

}  // namespace Brevant
