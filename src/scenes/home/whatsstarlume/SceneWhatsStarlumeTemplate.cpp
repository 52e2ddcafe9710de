#include "scenes/home/whatsstarlume/SceneWhatsStarlumeTemplate.h"

#include <string>
#include <vector>

#include "engine/layout/RowLayout.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/whatsstarlume/MemberInformationListPrefab.h"
#include "scenes/home/whatsstarlume/MemberScrollView.h"
#include "scenes/home/whatsstarlume/PageMainWhatsStarlumeController.h"
#include "scenes/home/whatsstarlume/PageMainWhatsStarlumeView.h"
#include "scenes/home/whatsstarlume/SceneWhatsStarlumeController.h"
#include "scenes/home/whatsstarlume/UIPopupMemberInformationController.h"
#include "scenes/home/whatsstarlume/WhatsStarlumeMemberAttribute.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Home {
namespace {

using Engine::Color;
using Engine::Vec2;
using P = UI::PopupTemplateParts;
using Define::GameDefine;

constexpr Color BackgroundColor{0.97f, 0.94f, 0.96f, 1.0f};
constexpr Color ButtonColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Color InfoColor{0.93f, 0.36f, 0.47f, 1.0f};
constexpr Color ShadeColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color PlateColor{1.0f, 1.0f, 1.0f, 0.92f};
constexpr Color LogoColor{0.98f, 0.98f, 0.98f, 1.0f};
constexpr Color CellColor{0.9f, 0.9f, 0.9f, 1.0f};
constexpr Vec2 PanelSize{680.0f, 520.0f};
constexpr Vec2 PlateSize{690.0f, 1160.0f};
constexpr float CellSide = 112.0f;
constexpr float CellSpacing = 12.0f;
// The highest sub-unit number of the groups shown.
constexpr int UnitCount = 8;

Color mixed(Color colour, Color with, float share) {
    return {colour.r + (with.r - colour.r) * share, colour.g + (with.g - colour.g) * share,
            colour.b + (with.b - colour.b) * share, 1.0f};
}

Color groupColour(GameDefine::Group group) { return GameDefine::GroupColor(group); }

// By group id: nothing at 0, then the two groups, in the colours of each mixed with white by `share`.
std::vector<std::shared_ptr<Engine::Sprite>> byGroup(float share) {
    return {P::Plain(Color::White()), P::Plain(mixed(groupColour(GameDefine::Group::Orbetta), Color::White(), share)),
            P::Plain(mixed(groupColour(GameDefine::Group::Selvarra), Color::White(), share))};
}

Engine::TextWidget* text(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size, int fontSize,
                         Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter) {
    return P::Label(name, parent, offset, size, fontSize, alignment);
}

// A logo: a plate with the name on it.
Engine::ImageWidget* logo(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size,
                          const std::string& key) {
    Engine::ImageWidget* plate = P::Image(name, parent, offset, size, LogoColor);
    text("Name", plate->GetSceneObject()->GetTransform(), {}, size, 22)
        ->SetText(Localizer::LocalizeUtil::GetString(key));
    return plate;
}

template <class Target, class Method>
UI::UIButton* button(const char* name, Engine::Transform* parent, Vec2 offset, Vec2 size, Color colour,
                     const char* key, Target* target, Method method) {
    UI::UIButton* made = UI::LabelledButton::Add(name, parent, offset, size, colour,
                                                 Localizer::LocalizeUtil::GetString(key), 30);
    made->Clicked.Connect([owner = Engine::Ref<Target>(target), method] {
        if (owner) {
            (owner.Get()->*method)();
        }
    });
    return made;
}

MemberScrollView* panel(const char* name, Engine::Transform* page, Vec2 offset) {
    Engine::SceneObject* object = P::Rect(name, page, offset, PanelSize)->GetSceneObject();
    object->AddComponent<Engine::ImageWidget>();
    auto* view = object->AddComponent<MemberScrollView>();
    view->imageBg = object->GetComponent<Engine::ImageWidget>();
    view->spriteBg = byGroup(0.55f);
    Engine::Transform* at = object->GetTransform();
    view->objTitleOrbetta = logo("TitleOrbetta", at, {0.0f, 200.0f}, {420, 70}, "GroupName_1")->GetSceneObject();
    view->objTitleSelvarra = logo("TitleSelvarra", at, {0.0f, 200.0f}, {420, 70}, "GroupName_2")->GetSceneObject();
    view->groupDescriptionText = text("Description", at, {0.0f, 10.0f}, {600, 260}, 26);
    button("InfoButton", at, {0.0f, -190.0f}, {320, 84}, InfoColor, SceneWhatsStarlumeTemplate::InfoLabel, view,
           &MemberScrollView::OnClickInfo);
    return view;
}

std::vector<UIPopupMemberInformationView::ClassPersonalImage> personalImages(int group) {
    std::vector<UIPopupMemberInformationView::ClassPersonalImage> images;
    const auto groupColourOf = groupColour(static_cast<GameDefine::Group>(group));
    for (GameDefine::Personal personal : GameDefine::PersonalList) {
        if (static_cast<int>(personal) / 100 != group) {
            continue;
        }
        const Color own = GameDefine::PersonalColor(personal);
        images.push_back({std::to_string(static_cast<int>(personal)), P::Plain(mixed(own, groupColourOf, 0.5f)),
                          P::Plain(own), personal});
    }
    return images;
}

WhatsStarlumeMemberAttribute* attributes(Engine::Transform* plate) {
    Engine::SceneObject* object = P::Rect("Attribute", plate, {170.0f, 420.0f}, {300, 180})->GetSceneObject();
    auto* attribute = object->AddComponent<WhatsStarlumeMemberAttribute>();
    Engine::Transform* at = object->GetTransform();
    for (int group = 1; group <= 2; ++group) {
        attribute->GroupLogos.emplace_back(
            logo("GroupLogo" + std::to_string(group), at, {0.0f, 60.0f}, {280, 50}, "GroupName_" + std::to_string(group)));
        attribute->SchoolYear.emplace_back(text("SchoolYear" + std::to_string(group), at, {-70.0f, 0.0f}, {140, 50}, 26));
    }
    for (int unit = 1; unit <= UnitCount; ++unit) {
        attribute->UnitLogos.emplace_back(
            logo("UnitLogo" + std::to_string(unit), at, {70.0f, 0.0f}, {140, 50}, "UnitName_" + std::to_string(unit)));
    }
    return attribute;
}

Engine::Transform* cellRow(const char* name, Engine::Transform* plate, float y) {
    Engine::SceneObject* row = P::Rect(name, plate, {0.0f, y}, {PlateSize.x - 40.0f, CellSide})->GetSceneObject();
    auto* layout = row->AddComponent<Engine::RowLayout>();
    layout->SetControlsChildSize(false, false);
    layout->SetForcesChildExpand(false, false);
    layout->SetSpacing(CellSpacing);
    layout->SetChildAlignment(Engine::TextAlignment::MiddleCenter);
    return row->GetTransform();
}

UIPopupMemberInformationController* memberInfo(Engine::Transform* page) {
    Engine::LayoutRect* shade = P::Rect("MemberInfo", page, {}, {0, 0});
    shade->SetAnchorMin({0.0f, 0.0f});
    shade->SetAnchorMax({1.0f, 1.0f});
    Engine::SceneObject* object = shade->GetSceneObject();
    object->AddComponent<Engine::ImageWidget>()->SetColor(ShadeColor);
    auto* controller = object->AddComponent<UIPopupMemberInformationController>();
    auto* view = object->AddComponent<UIPopupMemberInformationView>();
    controller->view = view;
    Engine::ImageWidget* plateImage = P::Image("Plate", object->GetTransform(), {}, PlateSize, PlateColor);
    Engine::Transform* plate = plateImage->GetSceneObject()->GetTransform();
    view->imageBg = plateImage;
    view->spriteBg = byGroup(0.8f);
    view->spriteBgStar = byGroup(0.2f);
    for (Vec2 corner : {Vec2{-310.0f, 545.0f}, Vec2{310.0f, -545.0f}}) {
        view->imageBgStar.emplace_back(P::Image("Star", plate, corner, {44, 44}, Color::White()));
    }
    view->imagePersonalIcon = P::Image("PersonalIcon", plate, {-290.0f, 470.0f}, {76, 76}, Color::White());
    view->NameText = text("Name", plate, {-100.0f, 490.0f}, {260, 60}, 40, Engine::TextAlignment::MiddleLeft);
    view->NameText2 = text("Reading", plate, {-100.0f, 440.0f}, {260, 40}, 24, Engine::TextAlignment::MiddleLeft);
    view->attribute = attributes(plate);
    view->informationImage = P::Picture("Profile", plate, {0.0f, 70.0f}, {520, 520});
    view->informationImage->templateImage->SetColor(Color::White());
    view->DescriptionText = text("Description", plate, {0.0f, -265.0f}, {620, 120}, 24);
    view->contentRoot = cellRow("CellRow1", plate, -395.0f);
    view->contentRoot2 = cellRow("CellRow2", plate, -395.0f - CellSide - CellSpacing);
    view->informationListPrefab = SceneWhatsStarlumeTemplate::InformationCell();
    view->listPersonalImageOrbetta = personalImages(1);
    view->listPersonalImageSelvarra = personalImages(2);
    button("CloseButton", plate, {260.0f, 545.0f}, {150, 60}, ButtonColor, SceneWhatsStarlumeTemplate::CloseLabel,
           controller, &UIPopupMemberInformationController::OnCloseClicked);
    object->SetActive(false);
    return controller;
}

}  // namespace

std::shared_ptr<Engine::Template> SceneWhatsStarlumeTemplate::InformationCell() {
    return std::make_shared<Engine::Template>("MemberInformationListPrefab", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({CellSide, CellSide});
        auto* bg = root.AddComponent<Engine::ImageWidget>();
        bg->SetColor(CellColor);
        auto* cell = root.AddComponent<MemberInformationListPrefab>();
        cell->imageBg = bg;
        cell->informationImage = P::Picture("Picture", root.GetTransform(), {}, {CellSide - 12, CellSide - 12});
        cell->informationImage->templateImage->SetColor(Color::White());
        cell->informationImage->templateImage->SetHitTarget(false);
        root.AddComponent<UI::UIButton>()->Clicked.Connect([owner = Engine::Ref<MemberInformationListPrefab>(cell)] {
            if (owner) {
                owner->OnClick();
            }
        });
    });
}

void SceneWhatsStarlumeTemplate::Build(Engine::SceneObject& root, SceneWhatsStarlumeController& controller) {
    P::Image("Background", root.GetTransform(), {}, {Width, Height}, BackgroundColor);
    Engine::SceneObject* pageObject = P::Rect("Page_Main", root.GetTransform(), {}, {Width, Height})->GetSceneObject();
    auto* page = pageObject->AddComponent<PageMainWhatsStarlumeController>();
    auto* view = pageObject->AddComponent<PageMainWhatsStarlumeView>();
    page->pageView = view;
    Engine::Transform* at = pageObject->GetTransform();
    text("Title", at, {0.0f, 610.0f}, {400, 70}, 36)->SetText(Localizer::LocalizeUtil::GetString(TitleLabel));
    button("BackButton", at, {-290.0f, 610.0f}, {140, 70}, ButtonColor, BackLabel, &controller,
           &SceneWhatsStarlumeController::OnBackClicked);
    view->orbettaScrollView = panel("OrbettaPanel", at, {0.0f, 270.0f});
    view->selvarraScrollView = panel("SelvarraPanel", at, {0.0f, -300.0f});
    // Last, so that it lies over both panels.
    page->memberInformationController = memberInfo(at);
    page->objMemberInfo = page->memberInformationController->GetSceneObject();
    controller.pageController = page;
}

}  // namespace Brevant::Scenes::Home
