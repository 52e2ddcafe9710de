/*
 * Registers the game's scenes under their names, each with a function that builds its objects in
 * code, and contains the builders of the boot, opening and title scenes. Register is the entry
 * point: it maps the picture folders, hands the builders to the scene manager and registers the
 * asset templates. The three local builders create a root object, add components and connect them
 * through public fields, which the controllers then read in their own init. Popups and common
 * parts are handed over as named templates in asset sets, some tied to the title and others kept
 * across scene switches.
 */
#include "framework/startup/StartupScenes.h"

#include <filesystem>
#include <memory>

#include "assets/DataEntity.h"
#include "engine/assets/Resources.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/layout/ScreenScaler.h"
#include "engine/movie/MovieController.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PictureFolder.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/OpacityGroup.h"
#include "foundation/text/CompositeFormat.h"
#include "framework/ApplicationManager.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/scene/SceneAssetsLoader.h"
#include "framework/serviceend/ServiceEndTemplates.h"
#include "framework/startup/PageMainSceneTitleController.h"
#include "framework/startup/PageMainSceneTitleView.h"
#include "framework/startup/SceneBootController.h"
#include "framework/startup/SceneOpeningController.h"
#include "framework/startup/SceneTitleController.h"
#include "framework/startup/StretchedRect.h"
#include "framework/startup/TermsOfServiceController.h"
#include "framework/startup/TitleViewBuilder.h"
#include "framework/startup/TopMenuTemplate.h"
#include "scenes/cards/collection/SceneCollectionBookController.h"
#include "scenes/draws/SceneGachaController.h"
#include "scenes/draws/card/SceneBrigthwingShopController.h"
#include "scenes/friends/SceneFriendArgs.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/home/whatsstarlume/SceneWhatsStarlumeController.h"
#include "scenes/home/UIPopupContactController.h"
#include "scenes/loading/SceneLoadingBuilder.h"
#include "scenes/migration/MigrationTemplates.h"
#include "scenes/pregame/ScenePreGameBuilder.h"
#include "scenes/pregame/ScenePreGameController.h"
#include "scenes/puzzle/ScenePuzzle.h"
#include "scenes/puzzle/ScenePuzzleBuilder.h"
#include "scenes/teamedit/SceneTumbleonController.h"
#include "scenes/result/SceneGameResultController.h"
#include "scenes/social/studio/SceneCharaController.h"
#include "scenes/social/studio/SceneTitleCameraController.h"
#include "scenes/social/studio/StudioTemplate.h"
#include "scenes/shop/age/ShopAgeTemplates.h"
#include "scenes/shop/ShopTemplates.h"
#include "scenes/shop/jewelpass/JewelPassTemplates.h"
#include "scenes/shop/heart/HeartShopTemplates.h"
#include "scenes/shop/order/ShopOrderTemplates.h"
#include "scenes/teamedit/SceneTeamEditController.h"
#include "ui/common/CardFaceTemplate.h"
#include "ui/common/CommonPictures.h"
#include "ui/common/DownloadSignTemplate.h"
#include "ui/header/HeaderTemplate.h"
#include "ui/common/HelpPopupTemplate.h"
#include "ui/common/ItemIconTemplate.h"
#include "ui/common/LoadingSignTemplate.h"
#include "ui/common/NameInputTemplate.h"
#include "ui/common/SceneChangeTemplate.h"
#include "ui/common/TutorialArrowTemplate.h"
#include "ui/common/UIEffectCanvasTemplate.h"

namespace Brevant::Core::Scene {
namespace {

// Pages are numbered from 1, so this count expects pictures named logo1 to logo3 in the logo
// folder.
constexpr int kLogoPages = 3;
constexpr float kLogoSize = 300.0f;
// A page's three times add up to two seconds, so three pages take about six seconds if each runs
// its full course.
constexpr float kFadeInSeconds = 0.5f;
constexpr float kDisplaySeconds = 1.0f;
constexpr float kFadeOutSeconds = 0.5f;

// A white page with its logo in the middle, faded as one.
PageSceneBootView* logoPage(Engine::Transform* parent, int number) {
    // One name serves the page object, the logo object and the picture. Number 2 gives
    // "Page_logo2", its child "logo2" and the sprite "logo2" below LogoFolder, so renaming a
    // picture means changing this pattern too.
    const std::string name = "logo" + std::to_string(number);
    Engine::SceneObject* page = Engine::SceneObject::Create("Page_" + name, parent);
    StretchedRect(page);
    page->AddComponent<Engine::ImageWidget>()->SetColor(Engine::Color::White());
    auto* view = page->AddComponent<PageSceneBootView>();
    // The opacity group sits on the page object, above the logo in the tree, so that one value
    // covers both the white background and the picture.
    view->canvasGroup = page->AddComponent<Engine::OpacityGroup>();
    view->fadeInTime = kFadeInSeconds;
    view->displayTime = kDisplaySeconds;
    view->fadeOutTime = kFadeOutSeconds;

    Engine::SceneObject* logo = Engine::SceneObject::Create(name, page->GetTransform());
    Engine::LayoutRect::Ensure(logo)->SetSize(kLogoSize, kLogoSize);
    auto* image = logo->AddComponent<Engine::ImageWidget>();
    image->SetSprite(
        Engine::Resources::Load<Engine::Sprite>(std::string(StartupScenes::LogoFolder) + "/" + name));
    // A logo that isn't square is fitted inside the 300 by 300 box instead of being stretched to
    // fill it.
    image->SetPreserveAspect(true);
    return view;
}

// The game's screens are laid out for 750 by 1334 and scaled to the screen.
void referenceScreen(Engine::SceneObject& root) {
    auto* scaler = root.AddComponent<Engine::ScreenScaler>();
    scaler->SetMode(Engine::ScaleMode::ScaleWithScreen);
    scaler->SetReferenceSize({750.0f, 1334.0f});
}

// A common part is a template whose builder makes the part's objects round its component singleton.
std::shared_ptr<Engine::Template> commonPart(const char* name, Engine::Template::Builder builder) {
    // The builder is moved into the template, which is shared because asset sets hold their
    // entries as shared pointers.
    return std::make_shared<Engine::Template>(name, std::move(builder));
}

}  // namespace

// Has to run before the first scene is loaded, because scenes are requested by the names
// registered here. The scene builders are passed as functions, so registering a scene doesn't
// create its objects.
void StartupScenes::Register(const std::string& streamingAssets) {
    const std::filesystem::path pictures = std::filesystem::path(streamingAssets) / "pictures";
    // Gives the files in the boot directory the folder name that logoPage() puts in front of its
    // sprite names. Without this mapping those loads would have no folder to resolve against.
    Engine::PictureFolder::Register(pictures / "boot", LogoFolder);
    Engine::PictureFolder::Register(pictures / "title", TitleViewBuilder::PictureFolder);
    Engine::PictureFolder::Register(pictures / UI::CommonPictures::Directory, UI::CommonPictures::Folder);
    Engine::PictureFolder::Register(pictures / Scenes::Studio::StudioTemplate::PictureDirectory,
                                    Scenes::Studio::StudioTemplate::PictureFolder);
    Engine::SceneManager::Register(BootScene, buildBoot);
    // Built once for the two scenes that play the movie, opening and loading. Their lambdas copy
    // the string because they are kept after this function, and its local variables, are gone.
    const std::string moviePath = (std::filesystem::path(streamingAssets) / OpeningMovie).string();
    Engine::SceneManager::Register(OpeningScene, [moviePath] { buildOpening(moviePath); });
    Engine::SceneManager::Register(TitleScene, buildTitle);
    Engine::SceneManager::Register(Scenes::Loading::SceneLoadingBuilder::SceneName,
                                   [moviePath] { Scenes::Loading::SceneLoadingBuilder::Build(moviePath); });
    // From here on the builders need nothing from this call, so the functions are registered
    // directly, under the name each controller or scene class declares. A new scene needs its own
    // entry here before it can be switched to by name.
    Engine::SceneManager::Register(Scenes::Home::SceneHomeController::SceneName,
                                   Scenes::Home::SceneHomeController::Build);
    Engine::SceneManager::Register(Scenes::Gacha::SceneGachaController::SceneName,
                                   Scenes::Gacha::SceneGachaController::Build);
    Engine::SceneManager::Register(Scenes::BrightwingShop::SceneBrigthwingShopController::SceneName,
                                   Scenes::BrightwingShop::SceneBrigthwingShopController::Build);
    Engine::SceneManager::Register(Scenes::BrightwingShop::SceneCollectionBookController::SceneName,
                                   Scenes::BrightwingShop::SceneCollectionBookController::Build);
    Engine::SceneManager::Register(Scenes::Puzzle::ScenePuzzle::SceneName,
                                   Scenes::Puzzle::ScenePuzzleBuilder::Build);
    Engine::SceneManager::Register(Scenes::GameResult::SceneGameResultController::SceneName,
                                   Scenes::GameResult::SceneGameResultController::Build);
    Engine::SceneManager::Register(App::PreGame::ScenePreGameController::SceneName,
                                   App::PreGame::ScenePreGameBuilder::Build);
    Engine::SceneManager::Register(Scenes::Home::SceneWhatsStarlumeController::SceneName,
                                   Scenes::Home::SceneWhatsStarlumeController::Build);
    Engine::SceneManager::Register(Scenes::TeamEdit::SceneTeamEditController::SceneName,
                                   Scenes::TeamEdit::SceneTeamEditController::Build);
    Engine::SceneManager::Register(Scenes::TeamEdit::SceneTumbleonController::SceneName,
                                   Scenes::TeamEdit::SceneTumbleonController::Build);
    Engine::SceneManager::Register(Scenes::Friend::SceneFriendController::SceneName,
                                   Scenes::Friend::SceneFriendController::Build);
    Engine::SceneManager::Register(Scenes::Studio::SceneCharaController::SceneName,
                                   Scenes::Studio::SceneCharaController::Build);
    Engine::SceneManager::Register(Scenes::Studio::SceneTitleCameraController::SceneName,
                                   Scenes::Studio::SceneTitleCameraController::Build);
    // The boot scene's asset set is registered separately because it is a resource template looked
    // up by path, not a scene.
    registerBootAssets();
    // The templates' renderers name the game's sorting layers: a stage's scenery lies under everything.
    Engine::SortingLayers::Set({"Background", Engine::SortingLayers::kDefault});
    // The sound layer needs no set-up object of its own: the root is a plain object the sound manager
    // keeps under itself.
    Engine::Resources::RegisterTemplate(Manager::ApplicationManager::SoundRootTemplatePath,
                                        [](Engine::SceneObject&) {});
}

// Builds the scene that SceneBootController runs. The canvas is drawn over the screen and scaled
// from the reference size, so the fixed logo size keeps its proportion to the layout on different
// screens.
void StartupScenes::buildBoot() {
    Engine::SceneObject* root = Engine::SceneObject::Create("SceneBoot");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenOverlay);
    referenceScreen(*root);
    auto* controller = root->AddComponent<SceneBootController>();
    for (int number = 1; number <= kLogoPages; ++number) {
        // The order of this list is the order of display. The page for logo1 lands at index 0,
        // which is where the controller's step counter starts.
        controller->pageView.emplace_back(logoPage(root->GetTransform(), number));
    }
}

// Creates a camera and a quad below the given parent and connects them to a movie player. The
// caller receives the player to attach to its own controller; the objects themselves belong to the
// parent's tree, so the pointer must not be deleted or used after that tree is gone.
MoviePlayer* StartupScenes::BuildMovie(Engine::Transform* parent, const std::string& moviePath) {
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Movie Camera", parent);
    // The size set below is half the visible height: 1334 pixels at 100 a unit are 13.34 units,
    // and half of that is 6.67.
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    // The game's 1334 pixels high at 100 pixels a unit.
    camera->SetOrthographicSize(6.67f);

    Engine::SceneObject* quad = Engine::SceneObject::Create("MovieQuad", parent);
    // The renderer and the movie controller must hold this same material. It is the link between
    // them: what the controller sets on it is what the quad is drawn with.
    auto material = std::make_shared<Engine::Material>();
    quad->AddComponent<Engine::QuadRenderer>()->SetSharedMaterial(material);
    quad->AddComponent<Engine::MovieController>()->SetMaterial(material);
    auto* player = quad->AddComponent<MoviePlayer>();
    // These fields are the player's whole connection to the scene. They are filled before the
    // player is returned, so a controller can call Init and Play without setting anything further.
    player->mainCamera = camera;
    player->quadTrans = quad->GetTransform();
    player->streamingMoviePath = moviePath;
    return player;
}

void StartupScenes::buildOpening(const std::string& moviePath) {
    Engine::SceneObject* root = Engine::SceneObject::Create("SceneOpening");
    MoviePlayer* player = BuildMovie(root->GetTransform(), moviePath);
    // The tag makes this the main camera, the one SceneOpeningController looks up to turn the
    // background white when the movie ends. BuildMovie leaves its camera untagged, so each caller
    // decides whether it becomes the main one.
    player->mainCamera->GetSceneObject()->SetTag(Engine::Camera::kMainCameraTag);
    // If this field stayed empty, the controller would skip the movie and switch to the title
    // after its short delay.
    root->AddComponent<SceneOpeningController>()->player = player;
}

// Builds the title from two cooperating controllers, one on the root for the login chain and one
// on the page for what the player sees and taps, and adds the asset sets for the popups opened
// from here.
void StartupScenes::buildTitle() {
    Engine::SceneObject* root = Engine::SceneObject::Create("SceneTitle");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenOverlay);
    referenceScreen(*root);
    // Added here but not on the boot canvas: the title waits for the player's tap, while the logo
    // pages advance by themselves.
    root->AddComponent<Engine::CanvasHitTest>();
    auto* scene = root->AddComponent<SceneTitleController>();
    Engine::SceneObject* page = Engine::SceneObject::Create("Page_Main", root->GetTransform());
    StretchedRect(page);
    auto* pageController = page->AddComponent<PageMainSceneTitleController>();
    auto* view = page->AddComponent<PageMainSceneTitleView>();
    // The view, the page controller and the scene controller are linked before the view is filled,
    // so the builder below receives a connected pair. The link from scene to page matters most:
    // without it SceneTitleController::init registers no end callback, and a tap could not start
    // the login.
    pageController->pageView = view;
    pageController->controller = scene;
    scene->controller = pageController;
    TitleViewBuilder::Build(*view, *pageController);
    // A component holds one directory with its assets, so the root carries two of them, one for
    // the title's own popups and one for the menu's.
    auto* topSet = root->AddComponent<PellamMC::MCSceneAssets>();
    topSet->DirectoryName = TitleTopDirectory;
    topSet->Assets = TitleTopSet();
    // The in-game menu is not built yet: its set holds what the title's top menu opens from it.
    auto* menuSet = root->AddComponent<PellamMC::MCSceneAssets>();
    menuSet->DirectoryName = TitleMenuDirectory;
    menuSet->Assets = {UI::Menu::UIPopupContactController::Template()};
}

// Collects the title's popups into one list, starting from the migration set and appending the top
// menu, the terms popup and the service-end popups. The list is returned by value, so a caller may
// change its copy freely.
std::vector<std::shared_ptr<Engine::Asset>> StartupScenes::TitleTopSet() {
    std::vector<std::shared_ptr<Engine::Asset>> assets = Scenes::Migration::MigrationTemplates::TopSet();
    assets.push_back(TopMenuTemplate::Make());
    assets.push_back(std::make_shared<Engine::Template>("PopUpTOS", TermsOfServiceController::Build));
    // The pointers are moved out of the list that TopSet() returns, so it must be a list made for
    // this call. Moving from a shared one would leave empty entries for the next caller.
    for (std::shared_ptr<Engine::Asset>& popup : ServiceEndTemplates::TopSet()) {
        assets.push_back(std::move(popup));
    }
    return assets;
}

// Supplies the parts needed beyond a single scene. The template's path is formed by putting the
// boot scene's name into the loader's path format, so the two have to change together. buildBoot()
// itself adds no asset set, unlike buildTitle().
void StartupScenes::registerBootAssets() {
    Engine::Resources::RegisterTemplate(
        Solvane::CompositeFormat::Format(PellamMC::SceneAssetsLoader::SceneAssetPathFormat, BootScene),
        [](Engine::SceneObject& set) {
            // Each set below is a separate component with its own directory name. All four are
            // marked to survive scene loads, because scenes that come later use these parts
            // without bringing copies of their own.
            auto* common = set.AddComponent<PellamMC::MCSceneAssets>();
            common->DirectoryName = "Common";
            common->IsDontDestroyOnLoad = true;
            // Some entries take their name from a constant of the template class and others spell
            // it out. A spelled-out name has to match the one used by the code that asks for the
            // part.
            common->Assets = {commonPart("LoadingSign", UI::LoadingSignTemplate::Build),
                              commonPart("SceneChange", UI::SceneChangeTemplate::Build),
                              commonPart("Downloading", UI::DownloadSignTemplate::Build),
                              commonPart("UIEffectCanvas", UI::UIEffectCanvasTemplate::Build),
                              commonPart("DataEntity", UI::DataEntityTemplate::Build),
                              commonPart("CardBasePrefab", UI::CardFaceTemplate::Build),
                              commonPart("CardBaseBigPrefab", UI::CardFaceTemplate::BuildBig),
                              commonPart("ItemIcon", UI::ItemIconTemplate::Build),
                              commonPart("Header", UI::HeaderTemplate::Build),
                              commonPart(Scenes::HeartShop::HeartShopTemplates::ShopName,
                                         Scenes::HeartShop::HeartShopTemplates::BuildShop),
                              commonPart(Scenes::Shop::ShopOrderTemplates::CampaignName,
                                         Scenes::Shop::ShopOrderTemplates::BuildCampaign),
                              commonPart(Scenes::Shop::ShopTemplates::PopupName, Scenes::Shop::ShopTemplates::BuildPopup),
                              commonPart(Scenes::Shop::JewelPassTemplates::NoticeName,
                                         Scenes::Shop::JewelPassTemplates::BuildNotice)};
            // Kept apart from the common parts under its own directory, though it is built at the
            // same moment and lives as long.
            auto* tutorial = set.AddComponent<PellamMC::MCSceneAssets>();
            tutorial->DirectoryName = "Tutorial";
            tutorial->IsDontDestroyOnLoad = true;
            tutorial->Assets = {commonPart("TutorialArrow", UI::TutorialArrowTemplate::Build),
                                commonPart("UIPopUpNameInput", UI::NameInputTemplate::Build)};
            auto* help = set.AddComponent<PellamMC::MCSceneAssets>();
            help->DirectoryName = "Help";
            help->IsDontDestroyOnLoad = true;
            help->Assets = {commonPart("UIPopupHelp", UI::HelpPopupTemplate::Build)};
            // Every shop entry opens the age registration's popups, so they outlive scene switches.
            auto* shop = set.AddComponent<PellamMC::MCSceneAssets>();
            shop->DirectoryName = Scenes::Shop::ShopAgeTemplates::Directory;
            shop->IsDontDestroyOnLoad = true;
            shop->Assets = Scenes::Shop::ShopAgeTemplates::Set();
            // The order popups are added after the age registration's set has been assigned, since
            // that assignment replaces the whole list and would drop anything added earlier. As
            // with the title's set, the entries are moved, so Set() must return a list made for
            // this call.
            for (std::shared_ptr<Engine::Asset>& order : Scenes::Shop::ShopOrderTemplates::Set()) {
                shop->Assets.push_back(std::move(order));
            }
        });
}

}  // namespace Brevant::Core::Scene
