#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "scenes/pregame/panel/PreGameBg.h"

namespace Brevant::App::PreGame {

class MissionFieldView;

// The mission field's background: at most one PreGameBg of the stage, in its normal or its secret
// ("_s") form, whose layers the field turns as it scrolls.
class StageBgView : public Engine::Component {
public:
    using OnLoad = std::function<void(const std::shared_ptr<Engine::Template>&)>;
    // Asks for a stage's background, the secret form when isSecret, and calls back once with it or none.
    using TemplateLoader = std::function<void(std::int32_t musicId, bool isSecret, OnLoad onLoad)>;

    StageBgView();

    // Nothing while a background is there.
    void CreateBg(std::int32_t id);
    // The other form of the kept stage; OnEnd runs once it is there, and also when there was no
    // background or the load brought nothing, so that a caller waiting behind the curtain goes on.
    void ChangeMissionBg(bool isChange, std::function<void()> OnEnd);
    void RotationFrontBg(float rot);
    void RotationMiddleBg(float rot);
    // The field loads, switches and turns this background.
    void BindField(MissionFieldView& field);

    Engine::Ref<PreGameBg> bgObject;
    std::int32_t musicId = 0;
    // The asset manager's pre-game background loader unless replaced.
    TemplateLoader loadBg;

private:
    void place(const std::shared_ptr<Engine::Template>& loaded);

    Engine::Ref<MissionFieldView> field;
};

}  // namespace Brevant::App::PreGame
