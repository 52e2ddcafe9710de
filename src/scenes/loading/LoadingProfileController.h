#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "scenes/loading/LoadingProfileLogic.h"
#include "scenes/loading/LoadingProfileView.h"
#include "ui/widgets/CenterOnChild.h"

namespace Brevant::Scenes::Loading {

// The loading screen's row of profile cards, centred on the member the last start drew. The row stays
// invisible until the asset list is ready and every member's portrait is on the device.
class LoadingProfileController : public Engine::Component {
public:
    void Initialize();
    // Draws and stores the member of the next loading screen.
    static void Save() { LoadingProfileLogic::SaveNextMember(); }
    void OnClickScrollLeft();
    void OnClickScrollRight();
    // The arrows show while there is a card on their side.
    void OnScrollFinish();

    LoadingProfileLogic context;
    Engine::Ref<LoadingProfileView> view;
    std::shared_ptr<Engine::Template> objListPrefab;
    Engine::Ref<Engine::SceneObject> objListTemplate;
    Engine::Transform* transGrid = nullptr;
    Engine::Transform* transScroll = nullptr;
    Engine::Ref<UI::CenterOnChild> center;
    Engine::Ref<Engine::SceneObject> objArrowLeft;
    Engine::Ref<Engine::SceneObject> objArrowRight;
    Engine::Ref<Engine::SceneObject> objTitle;

protected:
    // The busy sign blocks touches again once the row has gone.
    void OnDestroy() override;

private:
    static Engine::Routine waitForPortraits(Engine::Ref<LoadingProfileController> self);
    void buildCards();
};

}  // namespace Brevant::Scenes::Loading
