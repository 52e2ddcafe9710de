#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImageWidget.h"

namespace Brevant::Scenes::Events {

// A chance-time picture: when it starts it shows one of its pictures, drawn by the weights of
// MacaronChancePicture; a draw of a picture it lacks keeps the one it had.
class UIEventMacaronChanceTime : public Engine::Component {
public:
    void OnStart() override { setUIIcon(); }
    // The picture of a draw of 0 to 99.
    void ShowDraw(int draw);

    Engine::Ref<Engine::ImageWidget> imageBg;
    std::vector<std::shared_ptr<Engine::Sprite>> sprite;

private:
    void setUIIcon();
};

}  // namespace Brevant::Scenes::Events
