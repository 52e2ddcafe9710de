/*
 * Builds the member information panel in code and packs it with the popups it can open. The build
 * function puts the canvas, the touch components, the view and the controller on the root, then
 * lays out the shade, the panel and its children, storing widgets in the view's fields as it goes.
 * Buttons reach the controller's methods through a Ref, and the growth nodes start hidden until
 * the member's state calls for them. Backgrounds are added before what lies on them, so the order
 * of the calls matters.
 */
#include "scenes/cards/shared/UIInfomationMainTemplate.h"

#include "engine/events/CanvasHitTest.h"
#include "engine/scene/SceneObject.h"
#include "scenes/cards/shared/BreakLimitTemplates.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/cards/shared/UIPopupMemberLvUpTemplate.h"
#include "scenes/cards/shared/skill/UICenterSkill.h"
#include "scenes/cards/shared/skillup/UIPopupSkillUpTemplate.h"
#include "scenes/cards/shared/skillup/UISkillupResultTemplate.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::UI::MemberInfomation {
namespace {

// Alpha 0.6 darkens the screen behind the panel but still lets it show through.
constexpr Engine::Color ShadeColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Engine::Color PanelColor{0.98f, 0.96f, 0.92f, 1.0f};
constexpr Engine::Color StandInColor{0.82f, 0.72f, 0.9f, 1.0f};
constexpr Engine::Color CloseColor{0.35f, 0.45f, 0.7f, 1.0f};
constexpr Engine::Color SkillColor{0.93f, 0.88f, 0.78f, 1.0f};
constexpr Engine::Color InfoGrowColor{0.35f, 0.70f, 0.40f, 1.0f};
constexpr Engine::Color InfoBreakColor{0.93f, 0.55f, 0.25f, 1.0f};
// The skill rows (40 narrower, 560) and the text lines (60 narrower, 540) are derived from this,
// so they follow a change of the panel's width.
constexpr float Width = 600.0f;

// A growth node (left of the close button unless placed), holding one button that runs `press` on the
// panel.
Engine::SceneObject* growthNode(const char* name, Engine::Transform* panel, Engine::Color color, const char* key,
                            UIMemberInfomationController* controller,
                            void (UIMemberInfomationController::*press)(),
                            Engine::Vec2 at = {-210.0f, -365.0f}, Engine::Vec2 size = {150.0f, 64.0f}) {
    // The wrapper node is what gets switched on and off, and the button inside fills it. At the
    // default place it spans x from -285 to -135, just clear of the close button's -130 to 130.
    Engine::SceneObject* node = PopupTemplateParts::Rect(name, panel, at, size)->GetSceneObject();
    LabelledButton::Add("Button", node->GetTransform(), {}, size, color,
                        Localizer::LocalizeUtil::GetString(key), 22)
        ->Clicked.Connect([owner = Engine::Ref<UIMemberInfomationController>(controller), press] {
            if (owner) {
                (owner.Get()->*press)();
            }
        });
    // Starts off, so no growth button shows before the member's state and the buttons flag have
    // been looked at.
    node->SetActive(false);
    return node;
}

Engine::TextWidget* line(const char* name, Engine::Transform* panel, float y, int size) {
    return PopupTemplateParts::Text(name, panel, {0.0f, y}, {Width - 60.0f, 48.0f}, size);
}

void build(Engine::SceneObject& root) {
    ScreenCanvas::Add(root);
    root.AddComponent<Engine::CanvasHitTest>();
    root.AddComponent<UITouchCheck>();
    auto* view = root.AddComponent<UIInfomationMainView>();
    auto* controller = root.AddComponent<UIMemberInfomationController>();
    // Create calls view->Init right after instantiating the panel, so the link has to be made
    // here. The controller also has to exist before the buttons, which take it as their target.
    controller->view = view;
    PopupTemplateParts::Image("Shade", root.GetTransform(), {}, {750.0f, 1334.0f}, ShadeColor);
    Engine::Transform* panel =
        PopupTemplateParts::Image("Panel", root.GetTransform(), {0.0f, 40.0f}, {Width, 860.0f}, PanelColor)
            ->GetTransform();
    // The small picture's place shows in the stand-in colour until the picture arrives over it.
    PopupTemplateParts::Image("SdCharaGround", panel, {0.0f, 250.0f}, {260.0f, 260.0f}, StandInColor);
    view->sdChara = PopupTemplateParts::Image("SdChara", panel, {0.0f, 250.0f}, {260.0f, 260.0f},
                                              Engine::Color::White());
    view->textName = line("Name", panel, 80.0f, 34);
    view->textClothesName = line("ClothesName", panel, 30.0f, 26);
    view->textLevel = line("Level", panel, -30.0f, 28);
    view->textScore = line("Score", panel, -80.0f, 28);
    view->textExpPercent = line("Exp", panel, -130.0f, 24);
    // The ground's object also carries the UICenterSkill component. The skill's name is added
    // after it so that the ground does not cover the text.
    Engine::ImageWidget* centerGround =
        PopupTemplateParts::Image("CenterSkillGround", panel, {0.0f, -200.0f}, {Width - 40.0f, 56.0f}, SkillColor);
    view->textCenterSkill = line("CenterSkill", panel, -200.0f, 26);
    view->centerSkill = centerGround->GetSceneObject()->AddComponent<Skill::UICenterSkill>();
    // Placed at the right end of the center skill's row: x from 125 to 275 within a ground that
    // reaches 280, and 48 high within its 56.
    view->centerSkill->nodeMaxLevelOff =
        growthNode("NodeCenterSkillUp", panel, InfoGrowColor, "UnitEdit_0017", controller,
                   &UIMemberInfomationController::OnClickLevelUpCenterSkill, {200.0f, -200.0f}, {150.0f, 48.0f});
    PopupTemplateParts::Image("SupportSkillGround", panel, {0.0f, -265.0f}, {Width - 40.0f, 56.0f}, SkillColor);
    view->textSupportSkill = line("SupportSkill", panel, -265.0f, 26);
    // This node and the cap-break node take the same default place. They can share it because
    // UpdateMemberInfo shows at most one of them, the states None and Limit excluding each other.
    view->nodeNormal = growthNode("NodeNormal", panel, InfoGrowColor, "UnitEdit_0036", controller,
                              &UIMemberInfomationController::OnClickStrength);
    view->nodeLevelLimitBreak = growthNode("NodeLevelLimitBreak", panel, InfoBreakColor, "UnitEdit_0016", controller,
                                       &UIMemberInfomationController::OnClickBreakLimitLevel);
    auto* close = PopupTemplateParts::Image("Close", panel, {0.0f, -365.0f}, {260.0f, 80.0f}, CloseColor);
    PopupTemplateParts::Text("CloseMark", close->GetTransform(), {}, {80.0f, 80.0f}, 44, Engine::Color::White())
        ->SetText("×");
    view->btnClose = close->GetSceneObject()->AddComponent<UIButton>();
    // The handler only forwards the click; OnClickClose decides whether the panel may close now.
    view->btnClose->Clicked.Connect([owner = Engine::Ref<UIMemberInfomationController>(controller)] {
        if (owner) {
            owner->OnClickClose();
        }
    });
}

}  // namespace

// The name is the last part of the controller's Path, after Directory, so a change here has to be
// made there too or Create would ask for another name.
std::shared_ptr<Engine::Template> UIInfomationMainTemplate::Make() {
    return std::make_shared<Engine::Template>("UIInfomationMain", build);
}

// The popups travel with the panel because its growth buttons lead to them: the ticket level-up,
// the center skill's confirm and result, and the cap break with its result.
std::vector<std::shared_ptr<Engine::Asset>> UIInfomationMainTemplate::Set() {
    return {Make(), Scenes::Cards::UIPopupMemberLvUpTemplate::Make(), Skillup::UIPopupSkillUpTemplate::Make(),
            Skillup::UISkillupResultTemplate::Make(), BreakLimit::BreakLimitTemplates::MakePopup(),
            BreakLimit::BreakLimitTemplates::MakeResult()};
}

}  // namespace Brevant::UI::MemberInfomation
