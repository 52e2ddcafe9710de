#pragma once

#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/base/BaseSingletonComponent.h"

namespace Brevant::UI {

// The curtain that covers the screen while the scene changes. Closing and opening each take FadeSeconds
// of real time; a request for the state the curtain is already in is answered at once. Without a root
// object there is no curtain and every request is answered at once.
class SceneChange : public Core::Manager::BaseSingletonComponent<SceneChange> {
public:
    using OnFinish = std::function<void()>;

    static constexpr float FadeSeconds = 0.25f;

    // true closes the curtain, false opens it; onFinish runs once it is there.
    static void SetEnable(bool enable, OnFinish onFinish);
    static void Fade(bool enable, OnFinish onFinish);

    // From the end of the closing until an opening starts.
    bool IsClosed() const { return state == State::Closed; }
    // From a closing request until the curtain is open again (or until set false): the touch gate stays
    // shut meanwhile.
    static bool IsSceneChangeing();
    static void SetIsSceneChangeing(bool value);

private:
    enum class State { Open, Closing, Closed, Opening };

    static void request(bool close, OnFinish onFinish);
    static Engine::Routine animate(Engine::Ref<SceneChange> curtain, bool close);
    void arrive(bool close);

    State state = State::Open;
    Engine::RoutineHandle animation;
    std::vector<OnFinish> onClosed;
    std::vector<OnFinish> onOpened;
};

}  // namespace Brevant::UI
