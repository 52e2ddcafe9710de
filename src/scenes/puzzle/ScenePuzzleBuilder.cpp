#include "scenes/puzzle/ScenePuzzleBuilder.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "assets/AssetManager.h"
#include "assets/loaders/AssetPackageCache.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/Resources.h"
#include "engine/loop/Loop.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/log/Debug.h"
#include "framework/navigation/MCSceneAssets.h"
#include "puzzle/skills/card/CardSkillValueView.h"
#include "puzzle/stage/board/BoardSceneData.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/view/ChainEffectManager.h"
#include "puzzle/view/ChainLineShader.h"
#include "puzzle/view/EffectManager.h"
#include "puzzle/view/ExtraEffectManager.h"
#include "puzzle/view/PresentationTemplates.h"
#include "puzzle/view/ScenePuzzleView.h"
#include "puzzle/view/effects/StageBgView.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "puzzle/view/hud/UIGameMainTemplate.h"
#include "puzzle/view/hud/UIPuzzleMembersTemplate.h"
#include "puzzle/view/popup/PuzzlePopupTemplates.h"
#include "scenes/puzzle/ScenePuzzle.h"

namespace Brevant::Scenes::Puzzle {
namespace {

// The board is seen through this camera over a canvas that covers the field.
constexpr float kBoardCameraSize = 1000.0f;
constexpr float kBoardCanvasWidth = 1000.0f;
constexpr float kBoardCanvasHeight = 2000.0f;
// The meters the light spheres fly to, in the board's units: showtime's at the top, the skill meter at
// the bottom left, the bonus stage's gauge at the top right.
constexpr Engine::Vec3 kFeverMeterMark{0.0f, 900.0f, 0.0f};
constexpr Engine::Vec3 kSkillMeterMark{-400.0f, -900.0f, 0.0f};
constexpr Engine::Vec3 kMacaronGaugeMark{400.0f, 900.0f, 0.0f};

// The display is taken from its path, so that content may replace the built-in one.
Engine::SceneObject* makeHud(Engine::Transform* parent) {
    if (!Engine::Resources::Exists(UIGameMainTemplate::Path)) {
        Engine::Resources::Register(UIGameMainTemplate::Path, UIGameMainTemplate::Make());
    }
    std::shared_ptr<Engine::Template> hud =
        Engine::Resources::Load<Engine::Template>(UIGameMainTemplate::Path);
    return hud->Instantiate(parent);
}

Engine::Transform* makeMark(const char* name, Engine::Transform* parent, Engine::Vec3 at) {
    Engine::Transform* mark = Engine::SceneObject::Create(name, parent)->GetTransform();
    mark->SetLocalPosition(at);
    return mark;
}

// The board effects' manager with its layers; the templates come once the scene's data has opened.
EffectManager* makeEffectManager(Engine::Transform* parent) {
    Engine::SceneObject* object = Engine::SceneObject::Create("EffectManager", parent);
    auto* effects = object->AddComponent<EffectManager>();
    const auto layer = [object](const char* name) {
        return Engine::SceneObject::Create(name, object->GetTransform())->GetTransform();
    };
    effects->_efxParent = layer("Efx");
    effects->_topLayerEfxParent = layer("TopLayerEfx");
    effects->_skillLayerParent = layer("SkillLayer");
    effects->_scoreLayerParent = layer("ScoreLayer");
    return effects;
}

// The played stage's background and its effect layer; the view loads them once it knows the stage. Their
// templates lie behind the board by their own depth and sorting layer.
StageBgView* makeStageBg(Engine::Transform* parent) {
    Engine::SceneObject* object = Engine::SceneObject::Create("StageBg", parent);
    auto* background = object->AddComponent<StageBgView>();
    background->stageBgRoot = Engine::SceneObject::Create("Background", object->GetTransform())->GetTransform();
    background->stageBgEffectRoot = Engine::SceneObject::Create("Effect", object->GetTransform())->GetTransform();
    return background;
}

// The links are laid among the pieces, so that their triggers meet a tap where the pieces' colliders do;
// without their material they are laid all the same, unseen, and taps on them still reach the board.
void placeLines(ScenePuzzleView& view, const Engine::AssetPackage& package, Engine::Transform& board) {
    view._lineMaterial = package.LoadAsset<Engine::Material>(ChainLineShader::MaterialName);
    if (!view._lineMaterial) {
        Debug::LogError(std::string("ScenePuzzle: no link line material ") + ChainLineShader::MaterialName +
                        " in the board's scene data");
    }
    view._lineObjTrans = Engine::SceneObject::Create("Lines", &board)->GetTransform();
}

}  // namespace

void ScenePuzzleBuilder::Build() {
    BoardSceneData::RegisterComponents();
    PresentationTemplates::RegisterComponents();
    Engine::SceneObject* root = Engine::SceneObject::Create(ScenePuzzle::SceneName);
    auto* controller = root->AddComponent<ScenePuzzle>();
    auto* eye = Engine::SceneObject::Create("BoardCamera", root->GetTransform());
    eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    controller->boardCamera = eye->AddComponent<Engine::Camera>();
    controller->boardCamera->SetOrthographicSize(kBoardCameraSize);
    auto* canvas = Engine::SceneObject::Create("PuzzleCanvas", root->GetTransform());
    controller->boardCanvas = canvas->AddComponent<Engine::LayoutRect>();
    controller->boardCanvas->SetSize(kBoardCanvasWidth, kBoardCanvasHeight);
    auto* view = Engine::SceneObject::Create("ScenePuzzleView", root->GetTransform());
    controller->puzzleView = view->AddComponent<ScenePuzzleView>();
    Engine::SceneObject* hud = makeHud(root->GetTransform());
    controller->gameMain = hud->GetComponent<UIGameMain>();
    controller->effectRoot = Engine::SceneObject::Create("PieceEffects", root->GetTransform());
    controller->puzzleView->_effectManager = makeEffectManager(root->GetTransform());
    // Where the light spheres fly: the showtime meter, the skill meter and the bonus stage's gauge.
    controller->puzzleView->_lightSphereTrans =
        makeMark("FeverMeterMark", root->GetTransform(), kFeverMeterMark);
    controller->puzzleView->_lightSphereCenterTrans =
        makeMark("SkillMeterMark", root->GetTransform(), kSkillMeterMark);
    controller->puzzleView->_lightMacaronBonusGuageTrans =
        makeMark("MacaronBonusGaugeMark", root->GetTransform(), kMacaronGaugeMark);
    controller->puzzleView->_mainUI = controller->gameMain;
    UIPuzzleMembersTemplate::Place(*controller->puzzleView, hud->GetTransform());
    controller->puzzleView->_stageBg = makeStageBg(root->GetTransform());
    controller->cardSkillValueView = Engine::SceneObject::Create("CardSkillValueView", hud->GetTransform())
                                         ->AddComponent<CardSkillValueView>();
    controller->blockStopper = Engine::SceneObject::Create("BlockStopper", root->GetTransform());
    controller->puzzleParameter = PuzzleParameter::Load(PuzzleParameter::DefaultName);
    controller->puzzleView->SetPuzzleParam(controller->puzzleParameter);
    auto* popups = Engine::SceneObject::Create("PuzzlePopupAssets", root->GetTransform())
                       ->AddComponent<Core::PellamMC::MCSceneAssets>();
    popups->DirectoryName = PuzzlePopupTemplates::DirectoryName;
    popups->Assets = PuzzlePopupTemplates::Make();
}

// Sets `found` once the package has opened or failed to; without the asset manager it finds nothing.
Engine::Routine ScenePuzzleBuilder::OpenEffectTemplates(std::shared_ptr<EffectTemplates> found) {
    using Core::Manager::AssetManager;
    using Core::Manager::AssetPackageCache;
    constexpr auto kLocal = AssetPackageCache::LoadType::Local;
    const auto nothing = [](const char*) { return std::shared_ptr<Engine::Template>(); };
    const Engine::Ref<AssetManager> assets = AssetManager::SharedInstance();
    if (!assets) {
        Debug::LogError("ScenePuzzle: no asset manager for the board effects");
        *found = nothing;
        co_return;
    }
    auto opened = std::make_shared<bool>(false);
    co_yield assets->Cache(AssetManager::CacheCategory::SceneObject)
        .LoadAsset<Engine::Template>(
            kLocal, PresentationTemplates::EffectPackage, PresentationTemplates::BurstTemplate,
            [opened](const std::shared_ptr<Engine::Template>& burst) { *opened = burst != nullptr; });
    if (!*opened || !assets) {
        Debug::LogError(std::string("ScenePuzzle: no board effects in ") +
                        PresentationTemplates::EffectPackage);
        *found = nothing;
        co_return;
    }
    *found = [assets](const char* name) -> std::shared_ptr<Engine::Template> {
        AssetManager* manager = assets.Get();
        return manager ? manager->Cache(AssetManager::CacheCategory::SceneObject)
                             .GetCache<Engine::Template>(kLocal, PresentationTemplates::EffectPackage, name)
                       : nullptr;
    };
}

// Without them a play still runs, with no effect drawn: each pool stays empty and each kind plays nothing.
void ScenePuzzleBuilder::HandEffectTemplates(ScenePuzzle& scene, const EffectTemplates& load) {
    if (EffectManager* effects = scene.puzzleView->_effectManager.Get()) {
        using Kind = EffectManager::E_Effect;
        const auto hand = [effects](std::initializer_list<Kind> kinds, const std::shared_ptr<const Engine::Template>& made) {
            for (const Kind kind : kinds) {
                effects->_Effects[static_cast<size_t>(kind)] = made;
            }
        };
        hand({Kind::eExplosion_Normal, Kind::eExplosion_LastBonus, Kind::eBomcCreate, Kind::eSkillRandomPickup,
              Kind::eSkillWatering, Kind::eExplosion_Normal2, Kind::eExplosion_Normal3, Kind::eExplosion_Normal4,
              Kind::eExplosion_Normal5},
             load(PresentationTemplates::BurstTemplate));
        hand({Kind::eCoinGet}, load(PresentationTemplates::CoinTemplate));
        hand({Kind::eScore}, load(PresentationTemplates::ScoreTemplate));
        hand({Kind::eLightSphere, Kind::eLightSphereCenter, Kind::eLightSphere2, Kind::eLightSphereCenter2,
              Kind::eLightSphereMacaronBonus},
             load(PresentationTemplates::LightSphereTemplate));
    }
    ChainEffectManager& flares = ChainEffectManager::Instance();
    flares.pickUpEffectPrefab = load(PresentationTemplates::FlareTemplate);
    flares.flareList.clear();
    if (const std::shared_ptr<const Engine::Template> looks = load(PresentationTemplates::FlareLooksTemplate)) {
        // Never shown: a piece's flare copies the looks of its chain level.
        Engine::SceneObject* levels = looks->Instantiate(scene.GetSceneObject()->GetTransform(), false);
        for (int32_t level = 0;; ++level) {
            Engine::Transform* look = levels->GetTransform()->Find("Level" + std::to_string(level));
            if (!look) {
                break;
            }
            const auto emitterOf = [look](const char* child) -> Engine::ParticleEmitter* {
                Engine::Transform* found = look->Find(child);
                return found ? found->GetSceneObject()->GetComponent<Engine::ParticleEmitter>() : nullptr;
            };
            flares.flareList.push_back({emitterOf("Flare1"), emitterOf("Flare2")});
        }
    }
    flares.effectRoot = scene.effectRoot ? scene.effectRoot->GetTransform() : nullptr;
    flares.Start();
    ExtraEffectManager& marks = ExtraEffectManager::Instance();
    const std::shared_ptr<const Engine::Template> overlay = load(PresentationTemplates::OverlayTemplate);
    marks.inducedExplodeEffectPrefab = overlay;
    marks.highPointEffectPrefab = overlay;
    marks.diffConnectedEffectPrefab = overlay;
}

// Without its directions a play still runs: the view ends each direction at once, logged.
void ScenePuzzleBuilder::PlaceDirection(ScenePuzzle& scene, const std::shared_ptr<Engine::AssetPackage>& package,
                                        const std::string& file) {
    const std::shared_ptr<Engine::Template> direction =
        package ? package->LoadAsset<Engine::Template>(PresentationTemplates::DirectionTemplate) : nullptr;
    if (!direction) {
        Debug::LogError("ScenePuzzle: no direction object in " + file);
        return;
    }
    // Inactive until the view's set-up: its first state must not start before the play's ready-go.
    scene.puzzleView->_DirectionAnimator = direction->Instantiate(scene.GetSceneObject()->GetTransform(), false);
}

BlockManagerWithTap* ScenePuzzleBuilder::PlaceBoard(ScenePuzzle& scene, const Engine::AssetPackage& package) {
    BlockManagerWithTap* board = BoardSceneData::Instantiate(package, scene.GetSceneObject()->GetTransform());
    if (!board) {
        return nullptr;
    }
    Engine::Loop::ResetFixedStepPhase();
    placeLines(*scene.puzzleView, package, *board->GetTransform());
    board->puzzleParams = scene.puzzleParameter;
    board->scenePuzzleView = scene.puzzleView;
    board->puzzleCnavasRect = scene.boardCanvas.Get();
    board->canvasCamera = scene.boardCamera.Get();
    return board;
}

}  // namespace Brevant::Scenes::Puzzle
