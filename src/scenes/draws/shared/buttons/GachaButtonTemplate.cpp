/*
 * Builds in code the objects that the cost buttons and their container work on. costButton
 * assembles a single button and fills the GachaButton fields with its parts and sprites; Make
 * wraps it as a template. Build lays out the container: a plain row, a scroll area with two pages,
 * the arrows and the captions, all wired into a GachaButtons component. It makes no cost buttons
 * itself; those come with GachaButtons::Init, which instantiates the template under the row.
 */
#include "scenes/draws/shared/buttons/GachaButtonTemplate.h"

#include <string>

#include "engine/layout/LayoutSizes.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/ui/ClipRect.h"
#include "engine/widgets/ScrollArea.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/common/CommonPictures.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"

namespace Brevant::Scenes::Gacha {
namespace {

using P = UI::PopupTemplateParts;
using T = GachaButtonTemplate;
using UI::CommonPictures;

constexpr Engine::Color GroundColor{0.98f, 0.82f, 0.35f, 1.0f};
constexpr Engine::Color ArrowColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Engine::Color CaptionColor{0.30f, 0.22f, 0.18f, 1.0f};
// Leaves 20 units over the button's height of 120, shared above and below since the rows centre
// their children.
constexpr float PageHeight = 140.0f;

// The white tint keeps the sprite's own colours, and the picture is no hit target, so a tap on it
// is left to the button underneath.
Engine::ImageWidget* picture(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Vec2 size,
                             const std::string& sprite) {
    Engine::ImageWidget* image = P::Image(name, at, offset, size, Engine::Color::White());
    image->SetSprite(CommonPictures::Sprite(sprite));
    image->SetHitTarget(false);
    return image;
}

// Both ends are included, and the first number decides how the list is indexed: from 1 to 3, step
// n sits at index n - 1; from 0 to 3, digit n sits at index n. GachaButton counts on both.
std::vector<std::shared_ptr<Engine::Sprite>> sprites(const std::string& stem, int from, int to) {
    std::vector<std::shared_ptr<Engine::Sprite>> made;
    for (int n = from; n <= to; ++n) {
        made.push_back(CommonPictures::Sprite(stem + std::to_string(n)));
    }
    return made;
}

void costButton(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({T::ButtonWidth, T::ButtonHeight});
    root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(T::ButtonWidth, T::ButtonHeight);
    root.AddComponent<Engine::ImageWidget>()->SetColor(GroundColor);
    auto* cost = root.AddComponent<GachaButton>();
    cost->button = root.AddComponent<UI::UIButton>();
    // The handler holds a checked reference and not the bare pointer, so a click that comes after
    // the component is gone does nothing.
    const Engine::Ref<GachaButton> self(cost);
    cost->button->Clicked.Connect([self] {
        if (self) {
            self->OnClick();
        }
    });
    Engine::Transform* at = root.GetTransform();
    // The words, the step picture and the two multi-play pictures share one spot 30 above the
    // middle. GachaButton therefore empties or hides the words whenever it shows a picture there.
    cost->howToBuyText = P::Centred(P::Text("HowToBuy", at, {0.0f, 30.0f}, {T::ButtonWidth - 10.0f, 44.0f}, 26));
    cost->howToBuyText->SetHitTarget(false);
    cost->stepupImage = picture("Stepup", at, {0.0f, 30.0f}, {160.0f, 48.0f}, "gacha_step1");
    cost->gacha11Image = picture("Gacha11", at, {0.0f, 30.0f}, {160.0f, 48.0f}, "gacha_multi")->GetSceneObject();
    cost->ImageMedal10 =
        picture("Medal10", at, {0.0f, 30.0f}, {160.0f, 48.0f}, "gacha_medal_multi")->GetSceneObject();
    // Icon and price hang under one object so that a free play can hide both with a single switch.
    Engine::SceneObject* price = P::Rect("PriceGroup", at, {0.0f, -25.0f}, {T::ButtonWidth, 50.0f})->GetSceneObject();
    cost->priceGroup = price;
    cost->itemImage = P::Picture("Icon", price->GetTransform(), {-70.0f, 0.0f}, {44.0f, 44.0f});
    cost->itemImage->templateImage->SetHitTarget(false);
    cost->priceText = P::Text("Price", price->GetTransform(), {30.0f, 0.0f}, {140.0f, 44.0f}, 30);
    cost->priceText->SetHitTarget(false);
    // On and Off are children of the free block: showFree switches the block on, then exactly one
    // of the two, by whether plays are left.
    Engine::SceneObject* free = P::Rect("FreeGacha", at, {}, {T::ButtonWidth, T::ButtonHeight})->GetSceneObject();
    cost->objFreeGacha = free;
    Engine::SceneObject* on = P::Rect("On", free->GetTransform(), {}, {T::ButtonWidth, T::ButtonHeight})->GetSceneObject();
    cost->objFreeGachaOn = on;
    cost->imageFreeNum = picture("FreeNum", on->GetTransform(), {0.0f, 0.0f}, {64.0f, 64.0f}, "gacha_free1");
    cost->objFreeGachaOff =
        picture("Off", free->GetTransform(), {0.0f, 0.0f}, {64.0f, 64.0f}, "gacha_free0")->GetSceneObject();
    cost->stepupSprites = sprites("gacha_step", 1, 3);
    // Single and multi plays share the same three pictures, so both know steps 1 to 3. Beyond that
    // a single jewel play keeps its words and a multi play shows the multi-play picture.
    cost->stepup10Sprites = cost->stepupSprites;
    cost->spriteFreeNum = sprites("gacha_free", 0, 3);
    cost->goldIcon = CommonPictures::Sprite("icon_gold");
    cost->jewelIcon = CommonPictures::Sprite("icon_jewel");
    cost->medalIcon = CommonPictures::Sprite("icon_medal");
}

// Three buttons at scale 1 take 3 * 220 + 2 * 10 = 680 of the 720 units of a row. A fourth would
// need 910, which is why GachaButtons goes over to pages above three.
Engine::Transform* row(const char* name, Engine::Transform* at, float width) {
    Engine::LayoutRect* rect = P::Rect(name, at, {}, {width, PageHeight});
    auto* layout = rect->GetSceneObject()->AddComponent<Engine::RowLayout>();
    layout->SetSpacing(10.0f);
    layout->SetChildAlignment(Engine::LayoutAlignment::MiddleCenter);
    // The buttons keep their own size.
    layout->SetControlsChildSize(false, false);
    layout->SetForcesChildExpand(false, false);
    rect->GetSceneObject()->AddComponent<Engine::LayoutSizes>()->SetPreferredSize(width, PageHeight);
    return rect->GetSceneObject()->GetTransform();
}

Engine::SceneObject* caption(const char* name, Engine::Transform* at, const char* key) {
    // Sits 95 above the middle, beyond the 70 that half the page height takes, so the caption
    // clears the buttons; the arrows lie the same distance below.
    Engine::TextWidget* text = P::Centred(P::Text(name, at, {0.0f, 95.0f}, {300.0f, 40.0f}, 26, CaptionColor));
    text->SetText(Localizer::LocalizeUtil::GetString(key));
    text->SetHitTarget(false);
    return text->GetSceneObject();
}

}  // namespace

std::shared_ptr<Engine::Template> GachaButtonTemplate::Make() {
    return std::make_shared<Engine::Template>("GachaButton", costButton);
}

// The returned component is ready for Init: its row, pages, arrows and captions are all set here,
// and the object belongs to the scene under `root`.
GachaButtons* GachaButtonTemplate::Build(Engine::SceneObject& root, float y) {
    Engine::SceneObject* place = P::Rect("GachaButtons", root.GetTransform(), {0.0f, y}, {RowWidth, PageHeight})
                                     ->GetSceneObject();
    auto* buttons = place->AddComponent<GachaButtons>();
    Engine::Transform* at = place->GetTransform();
    buttons->transGridNormal = row("GridNormal", at, RowWidth);
    Engine::SceneObject* area = P::Rect("GridScroll", at, {}, {RowWidth, PageHeight})->GetSceneObject();
    buttons->objGridScroll = area;
    auto* scroll = area->AddComponent<Engine::ScrollArea>();
    area->AddComponent<Engine::ClipRect>();
    Engine::LayoutRect* pages = P::Rect("Pages", area->GetTransform(), {}, {RowWidth, PageHeight});
    pages->SetPivot({0.0f, 0.5f});
    auto* paging = pages->GetSceneObject()->AddComponent<Engine::RowLayout>();
    paging->SetControlsChildSize(false, false);
    paging->SetForcesChildExpand(false, false);
    scroll->SetContent(pages);
    // The order is a contract with GachaButtons: layout puts the jewel buttons at index 0 and the
    // rest at index 1, and onPageChanged picks arrows and captions by the same numbers.
    buttons->transButtonsGrid = {row("JewelPage", pages->GetTransform(), RowWidth),
                                 row("OtherPage", pages->GetTransform(), RowWidth)};
    buttons->centerButtons = area->AddComponent<UI::CenterOnChild>();
    buttons->centerButtons->scrollRect = scroll;
    // Hidden until layout finds more buttons than the row takes.
    area->SetActive(false);
    const Engine::Ref<GachaButtons> self(buttons);
    // The arrows hang on the container and not on the scroll area, so they neither scroll with the
    // pages nor get clipped. With a width of 720 their centres lie at -320 and 320.
    UI::UIButton* left = UI::LabelledButton::Add("ArrowLeft", at, {-RowWidth / 2.0f + 40.0f, -95.0f}, {60.0f, 40.0f},
                                                 ArrowColor, "<", 30);
    left->Clicked.Connect([self] {
        if (self) {
            self->OnClickArrowLeft();
        }
    });
    UI::UIButton* right = UI::LabelledButton::Add("ArrowRight", at, {RowWidth / 2.0f - 40.0f, -95.0f}, {60.0f, 40.0f},
                                                  ArrowColor, ">", 30);
    right->Clicked.Connect([self] {
        if (self) {
            self->OnClickArrowRight();
        }
    });
    buttons->objArrowLeft = left->GetSceneObject();
    buttons->objArrowRight = right->GetSceneObject();
    buttons->objJewelBlock = caption("JewelCaption", at, "CardGacha_0004");
    buttons->objMedalBlock = caption("MedalCaption", at, "Gacha_OtherWays");
    // All four start hidden; onPageChanged shows the ones that fit the page once the pages are
    // centred.
    for (Engine::SceneObject* part : {buttons->objArrowLeft.Get(), buttons->objArrowRight.Get(),
                                      buttons->objJewelBlock.Get(), buttons->objMedalBlock.Get()}) {
        part->SetActive(false);
    }
    return buttons;
}

}  // namespace Brevant::Scenes::Gacha
