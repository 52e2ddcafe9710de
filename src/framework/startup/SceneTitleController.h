#pragma once

#include "engine/core/Ref.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"

namespace Brevant::Core::Scene {

// The title scene's controller, as far as the login reaches it: the service-end notice.
class SceneTitleController : public SceneBaseController<SceneBase, SceneBaseView> {
public:
    // The live title controller; none outside the title scene.
    static Engine::Ref<SceneTitleController> Instance();

    // The service has ended: the notice for the player, and the title's login is over.
    void ShowRefundBalancePopup();
    bool IsLogin() const { return isLogin; }

protected:
    void init(int pageIndex, std::shared_ptr<SceneArgs> args) override;

private:
    bool isLogin = false;
};

}  // namespace Brevant::Core::Scene
