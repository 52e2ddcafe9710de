/*
 * Builds the object tree of a member draw's banner and links its parts to the GachaBanner
 * component that fills them. Make wraps the building function in a template for a banner list to
 * instantiate. The point and ticket blocks start hidden, and UpdateDisplay turns on those the draw
 * needs.
 */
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
// Counted three times in the strip height: above the picture, between picture and strip, and below
// the strip.
constexpr float BannerPad = 6.0f;
// The strip under the picture; with the picture and the pads it fills the banner.
constexpr float BannerStripHeight = Banner::Height - BannerPictureHeight - 3.0f * BannerPad;
constexpr Engine::Vec2 BannerTicketSize{160.0f, 60.0f};
// The tallest block of the strip. Its 72 fits only while the strip is at least that high, which
// takes a banner height of 210 or more (72 + 120 + 18).
constexpr Engine::Vec2 BannerPointSize{184.0f, 72.0f};
// The end time between the two blocks.
constexpr float BannerLimitX = -10.0f;
// Around -10 this spans -160 to 140. The ticket block ends 166 from the left edge and the point
// block starts 190 from the right, so the banner must be at least 660 wide to keep the three
// apart.
constexpr float BannerLimitWidth = 300.0f;

Engine::TextWidget* bannerText(const char* name, Engine::Transform* at, Engine::Vec2 offset,
                               Engine::Vec2 size, int font, Engine::Color color = P::TextColor) {
    Engine::TextWidget* made = P::Text(name, at, offset, size, font, color);
    // The text lies over the banner's button and must not take the press from it.
    made->SetHitTarget(false);
    return made;
}

void banner(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Banner::Width, Banner::Height});
    root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(Banner::Width, Banner::Height);
    root.AddComponent<Engine::ImageWidget>()->SetColor(BannerGroundColor);
    // The list finds this component through its base class, GachaBannerBase, on the template's
    // root object, so it has to sit here and not on a child.
    auto* shown = root.AddComponent<GachaBanner>();
    auto* button = root.AddComponent<UI::UIButton>();
    const Engine::Ref<GachaBanner> self(shown);
    button->Clicked.Connect([self] {
        if (self) {
            self->OnClickBanner();
        }
    });
    Engine::Transform* at = root.GetTransform();
    const float pictureY = Banner::Height / 2.0f - BannerPad - BannerPictureHeight / 2.0f;
    shown->bannerImage =
        Banner::Picture("BannerImage", at, {0.0f, pictureY}, {Banner::Width - 12.0f, BannerPictureHeight});
    // Under the picture, left to right: the ticket block, the end time, the point block; nothing covers
    // the picture.
    const float stripY = -Banner::Height / 2.0f + BannerPad + BannerStripHeight / 2.0f;
    // The strip's middle comes out at -63 for any banner height: it runs from 132 below the top
    // edge to 6 above the bottom edge, and half of 6 - 132 is -63.
    Engine::SceneObject* limit =
        P::Rect("LimitBlock", at, {BannerLimitX, stripY}, {BannerLimitWidth, 36.0f})->GetSceneObject();
    shown->objLimitBlock = limit;
    shown->gachaLimit =
        P::Centred(bannerText("GachaLimit", limit->GetTransform(), {}, {BannerLimitWidth, 36.0f}, 24));

    // Half the block's 184 plus the pad puts its middle 98 in from the right edge.
    const float pointX = Banner::Width / 2.0f - BannerPad - BannerPointSize.x / 2.0f;
    Engine::ImageWidget* points = P::Image("PointBlock", at, {pointX, stripY}, BannerPointSize, BannerBlockColor);
    points->SetHitTarget(false);
    shown->objPointBlock = points->GetSceneObject();
    Engine::Transform* in = points->GetSceneObject()->GetTransform();
    // The icon covers -88 to -60 and the texts beside it start at -58, within a block that reaches
    // 92 to either side.
    shown->imagePoint = P::Picture("ImagePoint", in, {-74.0f, 10.0f}, {28.0f, 28.0f});
    shown->imagePoint->templateImage->SetHitTarget(false);
    shown->textPointName =
        bannerText("TextPointName", in, {16.0f, 22.0f}, {148.0f, 24.0f}, 18, BannerLightText);
    shown->textPoint = bannerText("TextPoint", in, {16.0f, 0.0f}, {148.0f, 26.0f}, 24, BannerLightText);
    shown->textPointLimit =
        P::Centred(bannerText("TextPointLimit", in, {0.0f, -24.0f}, {180.0f, 20.0f}, 14, BannerLightText));
    // Hidden at first, so a banner shows no placeholder points before its record arrives.
    points->GetSceneObject()->SetActive(false);

    // Mirrors the point block: half of 160 plus the pad puts the middle 86 in from the left edge.
    const float ticketX = -Banner::Width / 2.0f + BannerPad + BannerTicketSize.x / 2.0f;
    Engine::ImageWidget* ticket = P::Image("Ticket", at, {ticketX, stripY}, BannerTicketSize, BannerBlockColor);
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

// For pictures laid over the button: the hit target is off, so a press on the picture still
// reaches the banner.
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
