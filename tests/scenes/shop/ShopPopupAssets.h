#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/locator/DefaultContainer.h"
#include "framework/navigation/MCSceneAssets.h"
#include "network/account/IGameLibErrorHandler.h"
#include "scenes/shop/ShopTemplates.h"
#include "scenes/shop/jewelpass/JewelPassTemplates.h"

namespace ShopTests {

// The shop popup's templates among the common parts, where the start-up registers them, for a test that
// opens the shop from its screen.
inline Engine::SceneObject* RegisterShopPopup() {
    using Brevant::Scenes::Shop::JewelPassTemplates;
    using Brevant::Scenes::Shop::ShopTemplates;
    auto* common = Engine::SceneObject::Create("ShopPopupAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
    common->DirectoryName = "Common";
    common->Assets = {std::make_shared<Engine::Template>(ShopTemplates::PopupName, ShopTemplates::BuildPopup),
                      std::make_shared<Engine::Template>(JewelPassTemplates::NoticeName, JewelPassTemplates::BuildNotice)};
    return common->GetSceneObject();
}

// Where a screen's test has no payment service the shop's start-up fails: this leaves its error unshown,
// so that nothing stands over the screen the test goes on with.
class QuietPaymentErrors : public Brevant::GameLib::IGameLibErrorHandler {
public:
    static void Bind() { Solvane::Common::DefaultContainer::Bind<IGameLibErrorHandler>(std::make_shared<QuietPaymentErrors>()); }

    void OnFailure(std::int32_t, Action, Action) override {}
    void OnFailure(QuentaGameLib::ErrorLevelType, std::int32_t, Action, Action) override {}
    void OnFailure(const Solvane::GameLib::GameLibErrorModel&, Action, Action) override {}
};

}  // namespace ShopTests
