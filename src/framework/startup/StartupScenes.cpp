#include "framework/startup/StartupScenes.h"

#include <filesystem>
#include <memory>

#include "assets/DataEntity.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/StateAnimator.h"
#include "engine/assets/Resources.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/layout/ScreenScaler.h"
#include "engine/movie/MovieController.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PictureFolder.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/CompositeFormat.h"
#include "framework/ApplicationManager.h"
#include "framework/scene/MCSceneAssets.h"
#include "framework/scene/SceneAssetsLoader.h"
#include "framework/startup/PageMainSceneTitleController.h"
#include "framework/startup/PageMainSceneTitleView.h"
#include "framework/startup/SceneBootController.h"
#include "framework/startup/SceneOpeningController.h"
#include "framework/startup/SceneTitleAnim.h"
#include "framework/startup/SceneTitleController.h"
#include "framework/startup/TopMenuTemplate.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/loading/SceneLoadingBuilder.h"
#include "scenes/migration/MigrationTemplates.h"
#include "ui/common/CommonPictures.h"
#include "ui/common/DownloadSignTemplate.h"
#include "ui/common/LoadingSignTemplate.h"
#include "ui/common/SceneChangeTemplate.h"
#include "ui/common/TutorialArrowTemplate.h"
#include "ui/common/UIEffectCanvasTemplate.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Core::Scene {
namespace {

constexpr int kLogoPages = 3;
constexpr float kLogoSize = 300.0f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kDisplaySeconds = 1.0f;
constexpr float kFadeOutSeconds = 0.5f;

Engine::LayoutRect* stretched(Engine::SceneObject* object) {
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(object);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return rect;
}

// A white page with its logo in the middle, faded as one.
PageSceneBootView* logoPage(Engine::Transform* parent, int number) {
    const std::string name = "logo" + std::to_string(number);
    Engine::SceneObject* page = Engine::SceneObject::Create("Page_" + name, parent);
    stretched(page);
    page->AddComponent<Engine::ImageWidget>()->SetColor(Engine::Color::White());
    auto* view = page->AddComponent<PageSceneBootView>();
    view->canvasGroup = page->AddComponent<Engine::OpacityGroup>();
    view->fadeInTime = kFadeInSeconds;
    view->displayTime = kDisplaySeconds;
    view->fadeOutTime = kFadeOutSeconds;

    Engine::SceneObject* logo = Engine::SceneObject::Create(name, page->GetTransform());
    Engine::LayoutRect::Ensure(logo)->SetSize(kLogoSize, kLogoSize);
    auto* image = logo->AddComponent<Engine::ImageWidget>();
    image->SetSprite(
        Engine::Resources::Load<Engine::Sprite>(std::string(StartupScenes::LogoFolder) + "/" + name));
    image->SetPreserveAspect(true);
    return view;
}

// The title waits in "Idle" until its page plays "Top".
std::shared_ptr<const Engine::AnimationGraph> titleAnimation() {
    const std::string top(PageMainSceneTitleView::TopTrigger);
    Engine::AnimatorParameter trigger;
    trigger.name = top;
    trigger.kind = Engine::AnimatorParameterKind::Trigger;
    Engine::AnimatorLayer layer;
    layer.states = {{.name = "Idle"}, {.name = top}};
    layer.transitions = {{.from = "Idle", .to = top, .conditions = {{.parameter = top}}}};
    return std::make_shared<const Engine::AnimationGraph>(std::vector{trigger}, std::vector{layer});
}

// A common part is a template whose builder makes the part's objects round its component singleton.
std::shared_ptr<Engine::Template> commonPart(const char* name, Engine::Template::Builder builder) {
    return std::make_shared<Engine::Template>(name, std::move(builder));
}

}  // namespace

void StartupScenes::Register(const std::string& streamingAssets) {
    const std::filesystem::path pictures = std::filesystem::path(streamingAssets) / "pictures";
    Engine::PictureFolder::Register(pictures / "boot", LogoFolder);
    Engine::PictureFolder::Register(pictures / UI::CommonPictures::Directory, UI::CommonPictures::Folder);
    Engine::SceneManager::Register(BootScene, buildBoot);
    const std::string moviePath = (std::filesystem::path(streamingAssets) / OpeningMovie).string();
    Engine::SceneManager::Register(OpeningScene, [moviePath] { buildOpening(moviePath); });
    Engine::SceneManager::Register(TitleScene, buildTitle);
    Engine::SceneManager::Register(Scenes::Loading::SceneLoadingBuilder::SceneName,
                                   [moviePath] { Scenes::Loading::SceneLoadingBuilder::Build(moviePath); });
    Engine::SceneManager::Register(Scenes::Home::SceneHomeController::SceneName,
                                   Scenes::Home::SceneHomeController::Build);
    registerBootAssets();
    // The sound layer needs no set-up object of its own: the root is a plain object the sound manager
    // keeps under itself.
    Engine::Resources::RegisterTemplate(Manager::ApplicationManager::SoundRootTemplatePath,
                                        [](Engine::SceneObject&) {});
}

void StartupScenes::buildBoot() {
    Engine::SceneObject* root = Engine::SceneObject::Create("SceneBoot");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenOverlay);
    auto* scaler = root->AddComponent<Engine::ScreenScaler>();
    scaler->SetMode(Engine::ScaleMode::ScaleWithScreen);
    scaler->SetReferenceSize({750.0f, 1334.0f});
    auto* controller = root->AddComponent<SceneBootController>();
    for (int number = 1; number <= kLogoPages; ++number) {
        controller->pageView.emplace_back(logoPage(root->GetTransform(), number));
    }
}

MoviePlayer* StartupScenes::BuildMovie(Engine::Transform* parent, const std::string& moviePath) {
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Movie Camera", parent);
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    // The game's 1334 pixels high at 100 pixels a unit.
    camera->SetOrthographicSize(6.67f);

    Engine::SceneObject* quad = Engine::SceneObject::Create("MovieQuad", parent);
    auto material = std::make_shared<Engine::Material>();
    quad->AddComponent<Engine::QuadRenderer>()->SetSharedMaterial(material);
    quad->AddComponent<Engine::MovieController>()->SetMaterial(material);
    auto* player = quad->AddComponent<MoviePlayer>();
    player->mainCamera = camera;
    player->quadTrans = quad->GetTransform();
    player->streamingMoviePath = moviePath;
    return player;
}

void StartupScenes::buildOpening(const std::string& moviePath) {
    Engine::SceneObject* root = Engine::SceneObject::Create("SceneOpening");
    MoviePlayer* player = BuildMovie(root->GetTransform(), moviePath);
    player->mainCamera->GetSceneObject()->SetTag(Engine::Camera::kMainCameraTag);
    root->AddComponent<SceneOpeningController>()->player = player;
}

void StartupScenes::buildTitle() {
    Engine::SceneObject* root = Engine::SceneObject::Create("SceneTitle");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenOverlay);
    root->AddComponent<Engine::CanvasHitTest>();
    auto* scene = root->AddComponent<SceneTitleController>();
    Engine::SceneObject* page = Engine::SceneObject::Create("Page_Main", root->GetTransform());
    stretched(page);
    auto* pageController = page->AddComponent<PageMainSceneTitleController>();
    auto* view = page->AddComponent<PageMainSceneTitleView>();
    pageController->pageView = view;
    pageController->controller = scene;
    scene->controller = pageController;
    buildTitleView(*view);
    view->startButton->Clicked.Connect([start = Engine::Ref<PageMainSceneTitleController>(pageController)] {
        if (start) {
            start->OnStartButton();
        }
    });
    auto* topSet = root->AddComponent<PellamMC::MCSceneAssets>();
    topSet->DirectoryName = TitleTopDirectory;
    topSet->Assets = Scenes::Migration::MigrationTemplates::TopSet();
    topSet->Assets.push_back(TopMenuTemplate::Make());
}

void StartupScenes::buildTitleView(PageMainSceneTitleView& view) {
    Engine::Transform* page = view.GetTransform();
    auto part = [page](const char* name) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, page);
        stretched(object);
        return object;
    };
    view.objNormal = part("Normal");
    view.objColabo = part("Colabo");
    auto slot = [&view](const char* name) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, view.objColabo->GetTransform());
        stretched(object);
        return object->AddComponent<UI::UIImageRootObject>();
    };
    view.imageBgOrbetta = slot("BgOrbetta");
    view.imageBgSelvarra = slot("BgSelvarra");
    Engine::SceneObject* animation = part("TitleAnim");
    view.animator = animation->AddComponent<Engine::StateAnimator>();
    view.animator->SetGraph(titleAnimation());
    animation->AddComponent<SceneTitleAnim>();
    view.objSupportButton = part("SupportButton");
    view.gpsButton = part("GPSButton")->AddComponent<Engine::ImageWidget>();
    view.applicationVarsionText = part("Version")->AddComponent<Engine::TextWidget>();
    view.userIdText = part("UserId")->AddComponent<Engine::TextWidget>();
    // Last, over the page's parts, which have no places of their own yet: a tap anywhere starts.
    Engine::SceneObject* start = part("StartButton");
    start->AddComponent<Engine::ImageWidget>()->SetColor(Engine::Color{0, 0, 0, 0});
    view.startButton = start->AddComponent<UI::UIButton>();
}

void StartupScenes::registerBootAssets() {
    Engine::Resources::RegisterTemplate(
        Solvane::CompositeFormat::Format(PellamMC::SceneAssetsLoader::SceneAssetPathFormat, BootScene),
        [](Engine::SceneObject& set) {
            auto* common = set.AddComponent<PellamMC::MCSceneAssets>();
            common->DirectoryName = "Common";
            common->IsDontDestroyOnLoad = true;
            common->Assets = {commonPart("LoadingSign", UI::LoadingSignTemplate::Build),
                              commonPart("SceneChange", UI::SceneChangeTemplate::Build),
                              commonPart("Downloading", UI::DownloadSignTemplate::Build),
                              commonPart("UIEffectCanvas", UI::UIEffectCanvasTemplate::Build),
                              commonPart("DataEntity", [](Engine::SceneObject& root) {
                                  root.AddComponent<Manager::DataEntity>();
                              })};
            auto* tutorial = set.AddComponent<PellamMC::MCSceneAssets>();
            tutorial->DirectoryName = "Tutorial";
            tutorial->IsDontDestroyOnLoad = true;
            tutorial->Assets = {commonPart("TutorialArrow", UI::TutorialArrowTemplate::Build)};
        });
}

}  // namespace Brevant::Core::Scene
