#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "framework/scene/PageBase.h"
#include "framework/scene/PageBaseController.h"
#include "scenes/home/whatsstarlume/MemberScrollView.h"
#include "scenes/home/whatsstarlume/PageMainWhatsStarlumeView.h"

namespace Brevant::Scenes::Home {

class UIPopupMemberInformationController;

// The character introduction's page: the two group panels, the member information popup they open, and
// the preload of every character's profile picture, so that the popup shows each at once from the cache.
class PageMainWhatsStarlumeController
    : public Core::Scene::PageBaseController<Core::Scene::PageBase, PageMainWhatsStarlumeView> {
public:
    // The popup's cells once, the panels, then the preload.
    void Initialize();
    // Every profile picture of both groups has come.
    bool IsInitialized() const { return isEndLoadProfile; }
    // Opens the popup at the character, among the characters of its group.
    void OnMemberSelected(const MemberScrollView::PersonalMst& personal);

    Engine::Ref<Engine::SceneObject> objMemberInfo;
    Engine::Ref<UIPopupMemberInformationController> memberInformationController;

private:
    // The profiles asked for and answered, and whether one did not come.
    struct ProfileLoads {
        std::size_t asked = 0;
        std::size_t arrived = 0;
        bool failed = false;
    };

    Engine::Routine loadProfiles();

    bool isEndLoadProfile = false;
    bool isPopupInitialized = false;
    std::shared_ptr<ProfileLoads> loads = std::make_shared<ProfileLoads>();
};

}  // namespace Brevant::Scenes::Home
