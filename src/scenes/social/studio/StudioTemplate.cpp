#include "scenes/social/studio/StudioTemplate.h"

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/social/stage/PageMainSceneCharaCameraView.h"
#include "scenes/social/studio/PageMainSceneCharaController.h"
#include "scenes/social/studio/PageMainSceneCharaView.h"
#include "scenes/social/studio/PageTitleCameraController.h"
#include "scenes/social/studio/PageTitleCameraView.h"
#include "scenes/teamedit/memberlist/MemberListTemplates.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListController.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Studio {
namespace {

using P = UI::PopupTemplateParts;
using Engine::Color;
using Engine::Vec2;

constexpr Vec2 kStudioScreen{StudioTemplate::Width, StudioTemplate::Height};
constexpr Color kStudioButtonColor{0.93f, 0.45f, 0.60f, 1.0f};
constexpr Color kStudioShutterColor{0.98f, 0.98f, 0.98f, 1.0f};
constexpr Color kStudioCameraGround{0.2f, 0.2f, 0.2f, 1.0f};
constexpr Color kStudioPanelColor{1.0f, 1.0f, 1.0f, 0.85f};
constexpr float kStudioTopRow = 610.0f;
constexpr float kStudioMemberListY = -450.0f;
constexpr float kStudioShutterY = -150.0f;

template <class Owner, class Call>
UI::UIButton* studioButton(const char* name, Engine::Transform* parent, Vec2 offset, Vec2 size, Color colour,
                           const std::string& text, Owner& owner, Call call) {
    UI::UIButton* made = UI::LabelledButton::Add(name, parent, offset, size, colour, text, 28);
    made->Clicked.Connect([self = Engine::Ref<Owner>(&owner), call] {
        if (self) {
            call(*self);
        }
    });
    return made;
}

// The stage under everything: the camera's picture, the wallpaper over it, the members' places on top.
PageMainSceneCharaCameraView* studioStage(Engine::SceneObject& page, PageMainSceneCharaView& view) {
    Engine::Transform* at = page.GetTransform();
    Engine::SceneObject* stage = P::Rect("Stage", at, {}, kStudioScreen)->GetSceneObject();
    auto* camera = stage->AddComponent<PageMainSceneCharaCameraView>();
    camera->rawCamera = P::Image("CameraPicture", stage->GetTransform(), {}, kStudioScreen, kStudioCameraGround);
    Engine::ImageWidget* wallpaper = P::Image("Wallpaper", stage->GetTransform(), {}, kStudioScreen, Color::White());
    wallpaper->SetSprite(Engine::Resources::Load<Engine::Sprite>(std::string(StudioTemplate::PictureFolder) + "/" +
                                                                 StudioTemplate::WallpaperPicture));
    camera->imageWallpaper = wallpaper;
    camera->stage = P::Rect("Members", stage->GetTransform(), {}, kStudioScreen)->GetTransform();
    view.cameraView = camera;
    return camera;
}

// The texts of the buttons every studio has.
struct StudioButtonTexts {
    std::string back;
    std::string help;
    std::string shutter;
};

// The buttons every studio has, under one object the shot hides.
template <class Controller>
Engine::Transform* studioButtons(Engine::SceneObject& page, Controller& controller,
                                 PageMainSceneCharaCameraView& camera, const StudioButtonTexts& texts) {
    Engine::SceneObject* buttons = P::Rect("Buttons", page.GetTransform(), {}, kStudioScreen)->GetSceneObject();
    camera.objListShotHide.emplace_back(buttons);
    Engine::Transform* at = buttons->GetTransform();
    studioButton("BackButton", at, {-290.0f, kStudioTopRow}, {150.0f, 70.0f}, kStudioButtonColor,
                 texts.back, controller,
                 [](Controller& c) { c.OnClickBack(); });
    studioButton("HelpButton", at, {310.0f, kStudioTopRow}, {90.0f, 70.0f}, kStudioButtonColor,
                 texts.help, controller,
                 [](Controller& c) { c.OnClickHelp(); });
    studioButton("ShutterButton", at, {0.0f, kStudioShutterY}, {180.0f, 90.0f}, kStudioShutterColor,
                 texts.shutter, camera,
                 [](PageMainSceneCharaCameraView& c) { c.OnClickRec(); });
    return at;
}

Engine::SceneObject* studioMemberEdit(Engine::Transform* at) {
    Engine::SceneObject* edit = P::Rect("MemberEdit", at, {}, kStudioScreen)->GetSceneObject();
    edit->SetActive(false);
    return edit;
}

PageMainSceneCharaView* studioView(Engine::SceneObject& page) {
    Engine::LayoutRect::Ensure(&page)->SetSizeDelta(kStudioScreen);
    return page.AddComponent<PageMainSceneCharaView>();
}

}  // namespace

void StudioTemplate::BuildStudio(Engine::SceneObject& page, PageMainSceneCharaController& controller) {
    PageMainSceneCharaView* view = studioView(page);
    controller.pageView = view;
    PageMainSceneCharaCameraView* camera = studioStage(page, *view);
    Engine::Transform* buttons = studioButtons(page, controller, *camera,
                                               {Localizer::LocalizeUtil::GetString("PreGame_Back"),
                                                Localizer::LocalizeUtil::GetString("PreGame_Help"),
                                                Localizer::LocalizeUtil::GetString("SceneChara_0001")});
    studioButton("DownloadButton", buttons, {130.0f, kStudioTopRow}, {200.0f, 70.0f}, kStudioButtonColor,
                 Localizer::LocalizeUtil::GetString("SceneChara_0002"), controller,
                 [](PageMainSceneCharaController& c) { c.OnClickDL(); });

    using TeamEdit::MemberScrollList::MemberListTemplates;
    Engine::SceneObject* list = MemberListTemplates::MakeList()->Instantiate(page.GetTransform());
    Engine::LayoutRect::Ensure(list)->SetAnchoredPosition({0.0f, kStudioMemberListY});
    controller.listController = list->GetComponent<TeamEdit::MemberScrollList::UIMemberScrollListController>();
    view->objList = list;
    camera->objListShotHide.emplace_back(list);
    view->objMemberEdit = studioMemberEdit(page.GetTransform());

    auto* filter = Engine::SceneObject::Create("MemberListPopupAssets", page.GetTransform())
                       ->AddComponent<Core::PellamMC::MCSceneAssets>();
    filter->DirectoryName = MemberListTemplates::PopupDirectory;
    filter->Assets = {MemberListTemplates::MakePopup()};
}

void StudioTemplate::BuildTitleCamera(Engine::SceneObject& page, PageTitleCameraController& controller) {
    PageMainSceneCharaView* view = studioView(page);
    controller.pageView = view;
    PageMainSceneCharaCameraView* camera = studioStage(page, *view);
    // Before login the device may hold no catalog yet: the title camera reads none.
    studioButtons(page, controller, *camera, {TitleCameraBackText, TitleCameraHelpText, TitleCameraShutterText});

    Engine::SceneObject* picker =
        P::Image("MemberPicker", page.GetTransform(), {0.0f, kStudioMemberListY}, {720.0f, 400.0f}, kStudioPanelColor)
            ->GetSceneObject();
    auto* members = picker->AddComponent<PageTitleCameraView>();
    members->content = P::Rect("Members", picker->GetTransform(), {0.0f, 140.0f}, {720.0f, 80.0f})->GetTransform();
    Engine::TextWidget* notice = P::Centred(P::Text("MemberNull", picker->GetTransform(), {}, {700.0f, 80.0f}, 28));
    notice->SetText(PageTitleCameraView::MemberNullText);
    members->objMemberNull = notice->GetSceneObject();
    members->objMemberNull->SetActive(false);
    controller.memberView = members;
    view->objList = picker;
    camera->objListShotHide.emplace_back(picker);
    view->objMemberEdit = studioMemberEdit(page.GetTransform());
}

}  // namespace Brevant::Scenes::Studio
