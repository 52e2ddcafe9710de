#include "scenes/events/shared/tower/UIPopupEventTowerTotalRewardGetTemplate.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "scenes/events/shared/tower/UIPopupEventTowerTotalRewardGetController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerTotalRewardGetView.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

using P = UI::PopupTemplateParts;
constexpr Engine::Color TotalStepColor{0.95f, 0.75f, 0.30f, 1.0f};

}  // namespace

std::shared_ptr<Engine::Template> UIPopupEventTowerTotalRewardGetTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopupEventTowerTotalRewardGet", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, Height});
        root.AddComponent<UI::UIPopupInner>();
        auto* view = root.AddComponent<UIPopupEventTowerTotalRewardGetView>();
        root.AddComponent<UIPopupEventTowerTotalRewardGetController>()->view = view;
        Engine::Transform* at = root.GetTransform();
        view->imageItem = P::Picture("ImageItem", at, {0, 120}, {110, 110});
        view->textItemName = P::Centred(P::Text("TextItemName", at, {0, 40}, {Width - 40, 40}, 26));
        view->textItemNameAll = P::Text("TextItemNameAll", at, {-60, -20}, {320, 40}, 22);
        view->textTotalNum = P::Text("TextTotalNum", at, {180, -20}, {120, 40}, 26);
        const float step = Width / Areas;
        for (int k = 0; k < Areas; ++k) {
            const float x = -Width / 2 + step * (static_cast<float>(k) + 0.5f);
            const std::string number = std::to_string(k + 1);
            view->imageAreaIcon.emplace_back(P::Image("ImageAreaIcon" + number, at, {x - 30, -110}, {50, 50}, TotalStepColor));
            view->textAreaNum.emplace_back(P::Text("TextAreaNum" + number, at, {x + 40, -110}, {80, 40}, 24));
        }
    });
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
