/*
 * Declares a component that pairs two image widgets with a state telling whether a helper is set.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImageWidget.h"
#include "player/Helper.h"

namespace Brevant::Scenes::GameResult::Follow {

// The helper member's wide picture with its costume.
class UIFollowElement : public Engine::Component {
public:
    enum class State { None, Member };

    void Init(const std::shared_ptr<App::ClientData::Helper>& helper);
    void Set(const std::shared_ptr<App::ClientData::Helper>& helper);
    State CurrentState() const { return state; }

    Engine::Ref<Engine::ImageWidget> image;
    Engine::Ref<Engine::ImageWidget> clothesImage;
    bool IsEnableTouch = false;

private:
    // Set alone writes this: Member for a non-null helper, None for a null one, whether or not the
    // sprites have loaded.
    State state = State::None;
};

}  // namespace Brevant::Scenes::GameResult::Follow
