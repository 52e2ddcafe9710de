#include "scenes/home/whatsstarlume/PageMainWhatsStarlumeController.h"

#include <memory>
#include <string>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/WhatsStarlumeProfile.h"
#include "engine/routine/WaitInstructions.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/log/Debug.h"
#include "network/NetworkManager.h"
#include "scenes/home/whatsstarlume/UIPopupMemberInformationController.h"

namespace Brevant::Scenes::Home {
namespace {

using Group = Define::GameDefine::Group;

}  // namespace

void PageMainWhatsStarlumeController::Initialize() {
    if (memberInformationController && memberInformationController->view && !isPopupInitialized) {
        memberInformationController->view->Initialize();
        isPopupInitialized = true;
    }
    if (pageView) {
        pageView->Initialize([self = Engine::Ref<PageMainWhatsStarlumeController>(this)](
                                 const MemberScrollView::PersonalMst& personal) {
            if (self) {
                self->OnMemberSelected(personal);
            }
        });
    }
    StartRoutine(loadProfiles());
}

void PageMainWhatsStarlumeController::OnMemberSelected(const MemberScrollView::PersonalMst& personal) {
    if (objMemberInfo) {
        objMemberInfo->SetActive(true);
    }
    if (memberInformationController) {
        memberInformationController->Open(personal, MemberScrollView::GroupList(personal.groupId));
    }
}

// A profile that does not come would leave the popup with a hole the player cannot get out of: the
// loads stop, and the player is logged out to the title.
Engine::Routine PageMainWhatsStarlumeController::loadProfiles() {
    loads = std::make_shared<ProfileLoads>();
    const auto fail = [loads = loads](const std::string& why) {
        if (std::exchange(loads->failed, true)) {
            return;
        }
        Debug::LogError("WhatsStarlume: " + why);
        if (const auto manager = Core::Manager::AssetManager::SharedInstance()) {
            manager->StopAllLoadProcess();
        }
        Core::Manager::NetworkManager::NotifyLogout(nullptr);
    };
    const Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    Core::Manager::WhatsStarlumeProfile* loader = assets ? assets->WhatsStarlumeProfile() : nullptr;
    if (!loader) {
        fail("there is no loader of the profile pictures");
    }
    for (Group group : {Group::Orbetta, Group::Selvarra}) {
        for (const MemberScrollView::PersonalMst* personal :
             MemberScrollView::GroupList(static_cast<std::int32_t>(group))) {
            if (!loader) {
                break;
            }
            ++loads->asked;
            const std::int32_t id = personal->personalMstId;
            loader->LoadSprite(id, [loads = loads, fail, id](const std::shared_ptr<Engine::Sprite>& sprite) {
                if (sprite) {
                    ++loads->arrived;
                } else {
                    fail("the profile picture of " + std::to_string(id) + " did not come");
                }
            });
        }
    }
    // The test captures the page alone: GCC 12 destroys a copied capture of an awaited temporary twice.
    co_yield Engine::WaitUntil{[this] { return loads->failed || loads->arrived >= loads->asked; }};
    isEndLoadProfile = !loads->failed;
}

}  // namespace Brevant::Scenes::Home
