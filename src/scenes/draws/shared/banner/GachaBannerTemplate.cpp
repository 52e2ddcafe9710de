#include "scenes/draws/shared/banner/GachaBannerTemplate.h"

#include "engine/layout/LayoutSizes.h"
#include "engine/scene/LayoutRect.h"
#include "scenes/draws/shared/banner/GachaBanner.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Gacha {
namespace {

using P = UI::PopupTemplateParts;
using Banner = GachaBannerTemplate;

constexpr Engine::Color BannerGroundColor{1.0f, 1.0f, 1.0f, 0.85f};
constexpr Engine::Color BannerBlockColor{0.30f, 0.22f, 0.18f, 0.75f};
constexpr Engine::Color BannerLightText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float BannerPictureHeight = 120.0f;

Engine::TextWidget* bannerText(const char* name, Engine::Transform* at, Engine::Vec2 offset,
                               Engine::Vec2 size, int font, Engine::Color color = P::TextColor) {
    Engine::TextWidget* made = P::Text(name, at, offset, size, font, color);
    made->SetHitTarget(false);
    return made;
}

void banner(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Banner::Width, Banner::Height});
    root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(Banner::Width, Banner::Height);
    root.AddComponent<Engine::ImageWidget>()->SetColor(BannerGroundColor);
    auto* shown = root.AddComponent<GachaBanner>();
    auto* button = root.AddComponent<UI::UIButton>();
    const Engine::Ref<GachaBanner> self(shown);
    button->Clicked.Connect([self] {
        if (self) {
            self->OnClickBanner();
        }
    });
    Engine::Transform* at = root.GetTransform();
    const float pictureY = (Banner::Height - BannerPictureHeight) / 2.0f - 6.0f;
    shown->bannerImage =
        Banner::Picture("BannerImage", at, {0.0f, pictureY}, {Banner::Width - 12.0f, BannerPictureHeight});
    const float lineY = -Banner::Height / 2.0f + 22.0f;
    Engine::SceneObject* limit =
        P::Rect("LimitBlock", at, {0.0f, lineY}, {Banner::Width, 36.0f})->GetSceneObject();
    shown->objLimitBlock = limit;
    shown->gachaLimit =
        P::Centred(bannerText("GachaLimit", limit->GetTransform(), {}, {Banner::Width - 20.0f, 36.0f}, 24));

    // The point block sits over the picture's right end.
    Engine::ImageWidget* points = P::Image("PointBlock", at, {Banner::Width / 2.0f - 130.0f, pictureY},
                                           {240.0f, 100.0f}, BannerBlockColor);
    points->SetHitTarget(false);
    shown->objPointBlock = points->GetSceneObject();
    Engine::Transform* in = points->GetSceneObject()->GetTransform();
    shown->imagePoint = P::Picture("ImagePoint", in, {-90.0f, 12.0f}, {44.0f, 44.0f});
    shown->imagePoint->templateImage->SetHitTarget(false);
    shown->textPointName =
        bannerText("TextPointName", in, {20.0f, 30.0f}, {170.0f, 30.0f}, 20, BannerLightText);
    shown->textPoint = bannerText("TextPoint", in, {20.0f, 0.0f}, {170.0f, 34.0f}, 28, BannerLightText);
    shown->textPointLimit =
        P::Centred(bannerText("TextPointLimit", in, {0.0f, -34.0f}, {236.0f, 26.0f}, 16, BannerLightText));
    points->GetSceneObject()->SetActive(false);

    // The ticket block over the picture's left end.
    Engine::ImageWidget* ticket =
        P::Image("Ticket", at, {-Banner::Width / 2.0f + 90.0f, pictureY}, {160.0f, 60.0f}, BannerBlockColor);
    ticket->SetHitTarget(false);
    shown->objTicket = ticket->GetSceneObject();
    Engine::Transform* on = ticket->GetSceneObject()->GetTransform();
    shown->imageTicket = P::Picture("ImageTicket", on, {-50.0f, 0.0f}, {44.0f, 44.0f});
    shown->imageTicket->templateImage->SetHitTarget(false);
    shown->textTicketNum =
        bannerText("TextTicketNum", on, {30.0f, 0.0f}, {90.0f, 40.0f}, 28, BannerLightText);
    ticket->GetSceneObject()->SetActive(false);
}

}  // namespace

UI::UIImageRootObject* GachaBannerTemplate::Picture(const char* name, Engine::Transform* at,
                                                    Engine::Vec2 offset, Engine::Vec2 size) {
    UI::UIImageRootObject* picture = P::Picture(name, at, offset, size);
    picture->templateImage->SetColor(Engine::Color::White());
    picture->templateImage->SetHitTarget(false);
    return picture;
}

std::shared_ptr<Engine::Template> GachaBannerTemplate::Make() {
    return std::make_shared<Engine::Template>("GachaBanner", banner);
}

}  // namespace Brevant::Scenes::Gacha
