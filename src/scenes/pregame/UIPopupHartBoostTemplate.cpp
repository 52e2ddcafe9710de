/*
 * Builds the popup's object tree in code, as a column of seven blocks. The callback in Make puts
 * the view and the controller on the root, links them to each other, then fills the view's fields
 * with the widgets it creates. A heart press goes to the view, which passes the count on to the
 * controller; a press on the start button goes straight to the controller. Texts that depend on
 * the player or the mode are left unset here for the view's Init and SelectHeart, so the fields
 * must be assigned before either of those runs.
 */
#include "scenes/pregame/UIPopupHartBoostTemplate.h"

#include <string>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/pregame/UIPopupHartBoostController.h"
#include "scenes/pregame/UIPopupHartBoostView.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::App::PreGame {
namespace {

constexpr float HartPopupWidth = 560.0f;
constexpr float HeartSide = 80.0f;
constexpr Engine::Color HeartColor{0.93f, 0.36f, 0.47f, 1.0f};
constexpr Engine::Color HeartDimmed{0.55f, 0.55f, 0.55f, 1.0f};
constexpr Engine::Color LitColor{1.0f, 0.86f, 0.3f, 1.0f};

Engine::SceneObject* hartPopupPart(const std::string& name, Engine::Transform* parent, float width,
                                   float height) {
    Engine::SceneObject* part = Engine::SceneObject::Create(name, parent);
    Engine::LayoutRect::Ensure(part)->SetSize(width, height);
    return part;
}

// Returns the widget rather than its object, so a caller can set a fixed text at once or keep the
// widget in the view. The default height of 32 matches the single-line rows.
Engine::TextWidget* hartPopupLabel(const std::string& name, Engine::Transform* parent, float width,
                                   float height = 32.0f) {
    return hartPopupPart(name, parent, width, height)->AddComponent<Engine::TextWidget>();
}

// The press handler holds its own copies of the heart count and the view reference, as both
// parameters are gone by the time of a press. It tests the reference first, so a press without a
// view does nothing.
UIPopupHartBoostView::ButtonHeartSelect heartButton(int heart, Engine::Transform* parent,
                                                    const Engine::Ref<UIPopupHartBoostView>& view) {
    Engine::SceneObject* root = hartPopupPart("Heart" + std::to_string(heart), parent, HeartSide, HeartSide);
    root->AddComponent<Engine::ImageWidget>()->SetColor(HeartColor);
    UIPopupHartBoostView::ButtonHeartSelect select;
    select.tweenColor = root->AddComponent<Engine::TweenPlayer>();
    // The order of the colours matters: the view plays this tween forward to dim a button it
    // disables and back to restore one it enables.
    select.tweenColor->SetColors(HeartColor, HeartDimmed);
    select.tweenColor->SetDuration(0.1f);
    select.button = root->AddComponent<UI::UIButton>();
    select.button->Clicked.Connect([view, heart] {
        if (view) {
            view->OnClickUseHeart(heart);
        }
    });
    // The lit mark is a child at half the button's side, 40 by 40, and starts hidden. The view's
    // SelectHeart shows and hides it through imageOn.
    Engine::SceneObject* lit = hartPopupPart("On", root->GetTransform(), HeartSide / 2, HeartSide / 2);
    lit->AddComponent<Engine::ImageWidget>()->SetColor(LitColor);
    lit->SetActive(false);
    select.imageOn = lit;
    return select;
}

}  // namespace

std::shared_ptr<Engine::Template> UIPopupHartBoostTemplate::Make() {
    // The callback captures nothing and works on the root it is given, so the widgets and links it
    // makes belong to that root alone.
    return std::make_shared<Engine::Template>("UIPopupHartBoost", [](Engine::SceneObject& root) {
        // The blocks below take 110 + 80 + 32 + 32 + 32 + 64 + 56 = 406 of the 520 height. A
        // taller or additional block has to fit in the remaining 114, together with any spacing.
        Engine::LayoutRect::Ensure(&root)->SetSize(HartPopupWidth, 520.0f);
        root.AddComponent<UI::UIPopupInner>();
        root.AddComponent<Engine::ColumnLayout>();
        auto* view = root.AddComponent<UIPopupHartBoostView>();
        auto* controller = root.AddComponent<UIPopupHartBoostController>();
        controller->view = view;
        view->controller = controller;
        Engine::Transform* top = root.GetTransform();
        view->textComment = hartPopupLabel("Comment", top, HartPopupWidth, 110.0f);
        Engine::SceneObject* hearts = hartPopupPart("Hearts", top, HartPopupWidth, HeartSide);
        hearts->AddComponent<Engine::RowLayout>();
        const Engine::Ref<UIPopupHartBoostView> self(view);
        // Counts start at 1 while the vector starts at 0, so heart 3 sits at index 2. The view
        // depends on this order when it compares an index with heart - 1.
        for (int heart = 1; heart <= HeartButtons; ++heart) {
            view->buttonHeart.push_back(heartButton(heart, hearts->GetTransform(), self));
        }
        Engine::SceneObject* use = hartPopupPart("Use", top, HartPopupWidth, 32.0f);
        use->AddComponent<Engine::RowLayout>();
        hartPopupLabel("UseLabel", use->GetTransform(), 200.0f)->SetText("♥ ×");
        view->textUseHart = hartPopupLabel("UseHart", use->GetTransform(), 80.0f);
        Engine::SceneObject* macaron = hartPopupPart("MacaronBlock", top, HartPopupWidth, 32.0f);
        macaron->AddComponent<Engine::RowLayout>();
        // The whole row is kept, not just its two labels, so that the view can hide the item's
        // name and count together.
        view->objMacaronBlock = macaron;
        view->textItemName = hartPopupLabel("ItemName", macaron->GetTransform(), 300.0f);
        view->textGetItem = hartPopupLabel("GetItem", macaron->GetTransform(), 80.0f);
        Engine::SceneObject* exp = hartPopupPart("Exp", top, HartPopupWidth, 32.0f);
        exp->AddComponent<Engine::RowLayout>();
        hartPopupLabel("ExpLabel", exp->GetTransform(), 200.0f)->SetText("EXP +");
        view->textGetExp = hartPopupLabel("GetExp", exp->GetTransform(), 80.0f);
        // Shares the row with the GetExp number. SelectHeart shows one of the two: this dash when
        // the count brings no bonus, the number otherwise.
        view->objNonUp = hartPopupLabel("NonUp", exp->GetTransform(), 200.0f)->GetSceneObject();
        view->objNonUp->GetComponent<Engine::TextWidget>()->SetText("-");
        view->textAttention = hartPopupLabel("Attention", top, HartPopupWidth, 64.0f);
        // The texts above lie on the popup's plate; the start button's count stays white on its colour.
        UI::PopupTemplateParts::InkTexts(root);
        // Has to come after the InkTexts call, or the count label would be in the tree when the
        // texts are inked.
        Engine::SceneObject* start = hartPopupPart("Start", top, 240.0f, 56.0f);
        start->AddComponent<Engine::ImageWidget>()->SetColor(HeartColor);
        view->textUseHartButton = hartPopupLabel("Count", start->GetTransform(), 240.0f, 56.0f);
        const Engine::Ref<UIPopupHartBoostController> owner(controller);
        start->AddComponent<UI::UIButton>()->Clicked.Connect([owner] {
            if (owner) {
                owner->OnClickStart();
            }
        });
    });
}

}  // namespace Brevant::App::PreGame
