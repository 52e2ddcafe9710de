/*
 * Builds the draw page's widget tree in code and leaves on the view the references it later fills
 * or switches. Build adds the view component first, because the helpers write into its fields and
 * connect their buttons to it. What belongs together sits under one parent object, so the view can
 * show or hide a whole block through a single reference. No draw data is read here; the view gets
 * that through SetView.
 */
#include "scenes/draws/card/PageBrigthwingShopGachaTemplate.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/draws/card/PageBrigthwingShopGachaView.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::BrightwingShop {
namespace {

using P = UI::PopupTemplateParts;

// The view's grey tint changes red, green and blue but keeps this alpha, so the plate stays
// equally see-through.
constexpr Engine::Color PlateColor{1.0f, 1.0f, 1.0f, 0.85f};
constexpr Engine::Color ArrowColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Engine::Color RateUpColor{0.95f, 0.45f, 0.55f, 1.0f};
constexpr Engine::Color InkColor{0.30f, 0.22f, 0.18f, 1.0f};
constexpr Engine::Vec2 BannerSize{600.0f, 150.0f};
// Height shared by the card, its arrows and what surrounds them: the rate-up mark lands at 90 +
// 150 = 240, the name at 90 - 170 = -80 and the details button at 90 - 235 = -145, so changing it
// moves the whole group.
constexpr float CardY = 90.0f;

Engine::Ref<Engine::TextWidget> centred(const char* name, Engine::Transform* parent, Engine::Vec2 at, Engine::Vec2 size,
                                        int fontSize) {
    return Engine::Ref<Engine::TextWidget>(P::Centred(P::Text(name, parent, at, size, fontSize, InkColor)));
}

// A button of the page that runs `clicked` on the view while it lives.
void viewButton(const char* name, Engine::Transform* parent, Engine::Vec2 at, Engine::Vec2 size, const std::string& label,
                PageBrigthwingShopGachaView* view, void (PageBrigthwingShopGachaView::*clicked)()) {
    UI::UIButton* made = UI::LabelledButton::Add(name, parent, at, size, ArrowColor, label, 28);
    // The click target is a member function pointer, so one helper serves every button, provided
    // the method is public, takes nothing and returns nothing.
    made->Clicked.Connect([self = Engine::Ref<PageBrigthwingShopGachaView>(view), clicked] {
        if (self) {
            (self.Get()->*clicked)();
        }
    });
}

// Holds the parts only a normal draw uses. The view activates either this canvas or the
// promotional one, so a widget needed by both kinds must not be placed here.
void buildNormal(Engine::Transform* page, PageBrigthwingShopGachaView& view) {
    Engine::SceneObject* normal = P::Rect("NormalGachaCanvas", page, {}, {750.0f, 1334.0f})->GetSceneObject();
    view.normalGachaCanvas = Engine::Ref<Engine::SceneObject>(normal);
    Engine::Transform* at = normal->GetTransform();
    // The root has no size because it only marks the place of the card; the face itself is made by
    // the view when it first has a card to show.
    view.cardRoot = Engine::Ref<Engine::Transform>(P::Rect("CardRoot", at, {0.0f, CardY}, {0.0f, 0.0f})->GetTransform());
    view.imageRateUp = Engine::Ref<Engine::SceneObject>(
        P::Image("ImageRateUp", at, {130.0f, CardY + 150.0f}, {120.0f, 44.0f}, RateUpColor)->GetSceneObject());
    // The label never changes, so it is not stored on the view, which only switches the mark
    // around it.
    P::Centred(P::Text("Text", view.imageRateUp->GetTransform(), {}, {120.0f, 44.0f}, 24,
                       Engine::Color::White()))
        ->SetText(Localizer::LocalizeUtil::GetString("CardGacha_RateUp"));
    view.cardNameText = centred("CardNameText", at, {0.0f, CardY - 170.0f}, {560.0f, 48.0f}, 30);
    viewButton("ArrowLeft", at, {-270.0f, CardY}, {80.0f, 120.0f}, "<", &view,
               &PageBrigthwingShopGachaView::OnClickArrorwLeft);
    viewButton("ArrowRight", at, {270.0f, CardY}, {80.0f, 120.0f}, ">", &view,
               &PageBrigthwingShopGachaView::OnClickArrorwRight);
}

void buildPromotional(Engine::Transform* page, PageBrigthwingShopGachaView& view) {
    Engine::SceneObject* promotional = P::Rect("PromotionalGachaCanvas", page, {}, {750.0f, 1334.0f})->GetSceneObject();
    view.promotionalGachaCanvas = Engine::Ref<Engine::SceneObject>(promotional);
    Engine::Transform* at = promotional->GetTransform();
    view.promotionImage = Engine::Ref<UI::UIImageRootObject>(P::Picture("PromotionImage", at, {0.0f, 160.0f}, {600.0f, 240.0f}));
    Engine::ImageWidget* plate = P::Image("StepPlate", at, {0.0f, -60.0f}, {600.0f, 190.0f}, PlateColor);
    view.grayedOutTarget.emplace_back(plate);
    // The plate and the picture are what the view tints grey once the draw has no step left. The
    // texts are not in the list and keep their ink colour.
    view.grayedOutTarget.emplace_back(view.promotionImage->GetSceneObject()->GetComponent<Engine::ImageWidget>());
    // Positions from here on are relative to the plate, whose centre is at -60: a text at 60 lands
    // at height 0 on the page.
    Engine::Transform* on = plate->GetTransform();
    view.stepCountText = centred("StepCountText", on, {-180.0f, 60.0f}, {220.0f, 48.0f}, 32);
    view.loopCountText = centred("LoopCountText", on, {180.0f, 60.0f}, {220.0f, 48.0f}, 26);
    view.stepupRewardsText = centred("StepupRewardsText", on, {0.0f, -5.0f}, {560.0f, 80.0f}, 24);
    view.stepupLimitationText = centred("StepupLimitationText", on, {0.0f, -70.0f}, {560.0f, 40.0f}, 24);
}

void buildCounters(Engine::Transform* page, PageBrigthwingShopGachaView& view) {
    // The medal block is stored as an object because the view hides it for free draws and tickets.
    // The jewel block is not switched, so only its number is kept.
    Engine::SceneObject* medals = P::Rect("MedalBlock", page, {-170.0f, -390.0f}, {300.0f, 64.0f})->GetSceneObject();
    view.objMedalBlock = Engine::Ref<Engine::SceneObject>(medals);
    view.imageMedal = Engine::Ref<UI::UIImageRootObject>(P::Picture("ImageMedal", medals->GetTransform(), {-110.0f, 0.0f}, {56.0f, 56.0f}));
    view.medalText = centred("MedalText", medals->GetTransform(), {40.0f, 0.0f}, {220.0f, 56.0f}, 30);
    Engine::Transform* jewels = P::Rect("JewelBlock", page, {170.0f, -390.0f}, {300.0f, 64.0f})->GetTransform();
    P::Centred(P::Text("JewelLabel", jewels, {-90.0f, 0.0f}, {120.0f, 56.0f}, 26, InkColor))
        ->SetText(Localizer::LocalizeUtil::GetString("CardGacha_Jewel"));
    view.textJewel = centred("TextJewel", jewels, {60.0f, 0.0f}, {180.0f, 56.0f}, 30);
}

}  // namespace

PageBrigthwingShopGachaView* PageBrigthwingShopGachaTemplate::Build(Engine::SceneObject& page) {
    auto* view = page.AddComponent<PageBrigthwingShopGachaView>();
    Engine::Transform* at = page.GetTransform();
    view->headerBanner = Engine::Ref<UI::UIImageRootObject>(P::Picture("HeaderBanner", at, {0.0f, 420.0f}, BannerSize));
    // Plate and date text are stored separately, since the view switches them by two different
    // flags.
    Engine::SceneObject* period = P::Image("PeriodBlock", at, {0.0f, 318.0f}, {600.0f, 48.0f}, PlateColor)->GetSceneObject();
    view->objPeriodBlock = Engine::Ref<Engine::SceneObject>(period);
    view->headerDateLimit = centred("HeaderDateLimit", period->GetTransform(), {}, {600.0f, 48.0f}, 26);
    buildNormal(at, *view);
    buildPromotional(at, *view);
    buildCounters(at, *view);
    // Placed on the page and not on the normal canvas, so switching canvases does not hide it.
    viewButton("InformationButton", at, {0.0f, CardY - 235.0f}, {200.0f, 50.0f},
               Localizer::LocalizeUtil::GetString("CardGacha_Information"), view,
               &PageBrigthwingShopGachaView::OnClickInformation);
    return view;
}

}  // namespace Brevant::Scenes::BrightwingShop
