/*
 * Assembles the star reward popup in code as two nested templates. The inner one builds a star row
 * and stores its widgets in the row's component, where SetUI finds them. The outer one builds the
 * root with its view, controller and scrolled column, and gives the view the inner template to
 * instantiate for each step.
 */
#include "scenes/home/popups/stars/UIPopupStarRewardTemplate.h"

#include <string>

#include "engine/layout/LayoutSizes.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/popups/common/ScrolledColumn.h"
#include "scenes/home/popups/stars/UIPopupStarRewardController.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Home {
namespace {

using Engine::Color;
using StarP = UI::PopupTemplateParts;
using StarT = UIPopupStarRewardTemplate;

// Four rows of 170 make the list 680 high; further steps are reached by scrolling.
constexpr float StarListHeight = StarT::RowHeight * 4;
constexpr float StarSlot = 130.0f;

// A mark at the row's left under the stars: a coloured plate with its catalog text.
Engine::SceneObject* starMark(const char* name, Engine::Transform* at, Color color, const char* key) {
    // 110 in from the left edge gives x = -200, so the 170 wide plate spans -285 to -115 and ends
    // before the first member slot, which starts at -105.
    Engine::SceneObject* plate = StarP::Image(name, at, {-StarT::Width / 2 + 110, -40}, {170, 50}, color)->GetSceneObject();
    Engine::TextWidget* text = StarP::Text("Label", plate->GetTransform(), {}, {170, 50}, 24, Color::White());
    Engine::TextStyle style = text->Style();
    style.alignment = Engine::TextAlignment::MiddleCenter;
    text->SetStyle(style);
    text->SetText(Localizer::LocalizeUtil::GetString(key));
    text->SetHitTarget(false);
    return plate;
}

void starRow(Engine::SceneObject& root) {
    // The row is 600 by 160, which leaves 20 of the width and 10 of the row height free; the
    // preferred size below has to match it.
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({StarT::Width - 20, StarT::RowHeight - 10});
    root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(StarT::Width - 20, StarT::RowHeight - 10);
    root.AddComponent<Engine::ImageWidget>()->SetColor(StarP::RowColor);
    auto* prefab = root.AddComponent<UIPopupStarRewardListPrefab>();
    Engine::Transform* at = root.GetTransform();
    prefab->textStar = StarP::Text("Star", at, {-StarT::Width / 2 + 110, 20}, {180, 50}, 30);
    prefab->textCostume = StarP::Text("Costume", at, {60, 60}, {420, 36}, 20);
    // Both marks take the same place, which works because isGet and isNow are never true together.
    prefab->objGet = starMark("Get", at, StarP::GetColor, StarT::GetKey);
    prefab->objNow = starMark("Now", at, StarP::NowColor, StarT::NowKey);
    for (int i = 0; i < StarT::MemberSlots; ++i) {
        // Slot centres fall at -40, 100 and 240: a slot of 130 plus a gap of 10 each time.
        const float x = -40.0f + static_cast<float>(i) * (StarSlot + 10);
        Engine::LayoutRect* slot = StarP::Rect("Member" + std::to_string(i), at, {x, -15}, {StarSlot, StarSlot - 20});
        UIPopupStarRewardListPrefab::MemberIcon icon;
        icon.root = slot->GetSceneObject();
        // The costume picture is 130 by 110 and the member's 100 by 100, so an edge of the costume
        // stays visible around the member.
        icon.imageBg = StarP::Picture("Bg", slot->GetSceneObject()->GetTransform(), {}, {StarSlot, StarSlot - 20});
        icon.imageMember = StarP::Picture("Member", slot->GetSceneObject()->GetTransform(), {}, {StarSlot - 30, StarSlot - 30});
        prefab->members.push_back(icon);
    }
}

}  // namespace

std::shared_ptr<Engine::Template> UIPopupStarRewardTemplate::Make() {
    const auto rowTemplate = std::make_shared<Engine::Template>("UIPopupStarRewardListPrefab", starRow);
    // The shared_ptr is captured by value, so the row template stays alive after Make returns.
    return std::make_shared<Engine::Template>("UIPopupStarReward", [rowTemplate](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, StarListHeight});
        root.AddComponent<UI::UIPopupInner>();
        auto* view = root.AddComponent<UIPopupStarRewardView>();
        root.AddComponent<UIPopupStarRewardController>()->view = view;
        view->transGrid = ScrolledColumn::Add("List", root.GetTransform(), Width, StarListHeight);
        view->objListPrefab = rowTemplate;
    });
}

}  // namespace Brevant::Scenes::Home
