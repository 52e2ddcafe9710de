/*
 * Assembles the node trees of the two pages and gives each controller the parts it drives. The top
 * page gets only an empty column and a banner template, which its banner manager holds for later
 * use; the main page gets its fixed parts at once, with clicks wired to its controller. BuildMain
 * returns its page hidden and BuildTop leaves its page active, until the screen's controller sets
 * both.
 */
#include "scenes/draws/SceneGachaPages.h"

#include "engine/layout/ColumnLayout.h"
#include "engine/scene/LayoutRect.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/draws/shared/banner/GachaBannerManager.h"
#include "scenes/draws/shared/banner/GachaBannerTemplate.h"
#include "scenes/draws/shared/buttons/GachaButtonTemplate.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Gacha {
namespace {

using P = UI::PopupTemplateParts;

constexpr Engine::Vec2 GachaPageSize{750.0f, 1334.0f};
constexpr Engine::Color GachaBackColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Engine::Color GachaAppearColor{0.93f, 0.55f, 0.36f, 1.0f};
// The banner column runs down from near the top, above the way home.
constexpr float BannerColumnTop = 650.0f;
// From 650 the column reaches down to -450. The quit button in SceneGachaController.cpp is centred
// at -530 and 120 high, so its top edge is at -470, which leaves 20 between them.
constexpr float BannerColumnHeight = 1100.0f;
constexpr float BannerSpacing = 12.0f;

Engine::SceneObject* gachaPage(const char* name, Engine::SceneObject& root) {
    return P::Rect(name, root.GetTransform(), {}, GachaPageSize)->GetSceneObject();
}

}  // namespace

PageGachaTopController* SceneGachaPages::BuildTop(Engine::SceneObject& root) {
    Engine::SceneObject* top = gachaPage("PageGachaTop", root);
    auto* controller = top->AddComponent<PageGachaTopController>();
    Engine::LayoutRect* column = P::Rect("BannerGrid", top->GetTransform(), {0.0f, BannerColumnTop},
                                         {GachaBannerTemplate::Width, BannerColumnHeight});
    // A pivot at the top middle makes BannerColumnTop the column's upper edge. With a centred
    // pivot the column would reach up to 650 + 550 = 1200, far past the page's half height of 667.
    column->SetPivot({0.5f, 1.0f});
    auto* layout = column->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
    layout->SetSpacing(BannerSpacing);
    layout->SetChildAlignment(Engine::LayoutAlignment::UpperCenter);
    // The layout only places the banners: they keep the size their template gives them and are not
    // stretched to fill the column.
    layout->SetControlsChildSize(false, false);
    layout->SetForcesChildExpand(false, false);
    auto* banners = column->GetSceneObject()->AddComponent<GachaBannerManager>();
    // The grid is the node that carries the layout, so banners put under it are spaced by it.
    banners->transGrid = column->GetSceneObject()->GetTransform();
    banners->objListPrefab = GachaBannerTemplate::Make();
    controller->bannerManager = banners;
    return controller;
}

PageGachaMainController* SceneGachaPages::BuildMain(Engine::SceneObject& root) {
    Engine::SceneObject* main = gachaPage("PageGachaMain", root);
    auto* controller = main->AddComponent<PageGachaMainController>();
    Engine::Transform* at = main->GetTransform();
    controller->titleImage = GachaBannerTemplate::Picture("TitleImage", at, {0.0f, 460.0f}, {680.0f, 120.0f});
    Engine::SceneObject* limit = P::Rect("LimitDisp", at, {0.0f, 340.0f}, {680.0f, 44.0f})->GetSceneObject();
    // The date text is a child of this node, so hiding the node hides the text with it.
    controller->limitDispObj = limit;
    controller->limitDispValue =
        P::Centred(P::Text("LimitDispValue", limit->GetTransform(), {}, {680.0f, 44.0f}, 28));
    controller->limitDispValue->SetHitTarget(false);
    controller->gachaButtons = GachaButtonTemplate::Build(*main, -150.0f);
    controller->backButton =
        UI::LabelledButton::Add("BackButton", at, {0.0f, -400.0f}, {360.0f, 120.0f}, GachaBackColor,
                                Localizer::LocalizeUtil::GetString(BackLabel), 44);
    // The handlers below hold a Ref instead of the raw pointer, so a click after the controller is
    // gone is ignored.
    const Engine::Ref<PageGachaMainController> self(controller);
    controller->backButton->Clicked.Connect([self] {
        if (self) {
            self->OnQuit();
        }
    });
    UI::UIButton* appear = UI::LabelledButton::Add("GachaAppearButton", at, {220.0f, 260.0f}, {240.0f, 70.0f},
                                                   GachaAppearColor, Localizer::LocalizeUtil::GetString(AppearLabel), 26);
    appear->Clicked.Connect([self] {
        if (self) {
            self->OnClickAppearButton();
        }
    });
    controller->objGachaAppearButton = appear->GetSceneObject();
    // The page starts hidden and appears when the screen turns to it with a draw already set.
    main->SetActive(false);
    return controller;
}

}  // namespace Brevant::Scenes::Gacha
