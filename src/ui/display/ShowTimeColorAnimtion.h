#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::UI {

// Makes a label glow while showtime runs and gives it its own colours back after.
class ShowTimeColorAnimtion : public Engine::Component {
public:
    void ShowTimeColorAnimOn(bool on);

    Engine::Ref<Engine::TextWidget> text;
    Engine::Color32 faceColorGlow{255, 255, 255, 0};
    Engine::Color32 outLineColorGlow{255, 255, 255, 30};

protected:
    void OnStart() override;

private:
    void paint(Engine::Color face, Engine::Color outline);

    Engine::Color faceColor;
    Engine::Color outLineColor;
};

}  // namespace Brevant::UI
