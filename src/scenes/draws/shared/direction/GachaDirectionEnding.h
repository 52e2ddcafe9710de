#pragma once

#include <functional>
#include <memory>

namespace Brevant::Scenes::Gacha {

// How every machine ends, whether skipped, tapped or played out: the preset sounds stop, the plain
// fade closes, and once it is closed the finish action runs. It ends once, and the action runs at
// most once, even when the direction is gone by the time the fade closes.
class GachaDirectionEnding {
public:
    static constexpr const char* PresetSheet = "MainPreset.acb";

    void SetOnFinish(std::function<void()> onFinish) { state_->onFinish = std::move(onFinish); }
    bool IsEnding() const { return state_->ending; }
    void End();

private:
    struct State {
        std::function<void()> onFinish;
        bool ending = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Brevant::Scenes::Gacha
