#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/movie/MovieController.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Brevant {

// Plays a movie that ships with the application full screen, on a quad sized to the screen, and calls
// back when it has ended or was skipped. The quad, the camera and the movie's path come from the
// screen's template; the movie component is the one on this object.
class MoviePlayer : public Engine::Component {
public:
    using Action = std::function<void()>;

    Engine::Transform* quadTrans = nullptr;
    Engine::Camera* mainCamera = nullptr;
    // Share of the stored music volume the movie plays at.
    float movieVolumeRate = 0.15f;
    std::string streamingMoviePath;

    // Sizes the quad to a 9:16 picture as high as the camera shows, grown for screens taller than twice
    // their width, and gives the camera a black background.
    void Init();
    // Starts the movie in place of anything playing (or as the file mode says) and waits for its end;
    // onEnd comes when it has ended, could not play, or was skipped.
    void Play(Action onEnd);
    void Play(Engine::MovieFileMode mode, Action onEnd);
    // Ends the wait only: the movie goes on, and onEnd comes in the next frame.
    void Skip();
    bool IsProcessing() const { return waitProcess.IsRunning(); }

    // The movie's volume for a stored music volume of 0 to 10.
    float MovieVolume(int bgmVolume) const;

private:
    Engine::MovieController* controller();
    Engine::Routine waitForEnd(Action onEnd);

    Engine::Ref<Engine::MovieController> movieController_;
    Engine::RoutineHandle waitProcess;
};

}  // namespace Brevant
