#include "scenes/puzzle/ScenePuzzleBuilder.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "framework/navigation/MCSceneAssets.h"
#include "puzzle/skills/card/CardSkillValueView.h"
#include "puzzle/stage/board/BoardSceneData.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"
#include "puzzle/view/EffectManager.h"
#include "puzzle/view/PresentationTemplates.h"
#include "puzzle/view/ScenePuzzleView.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "puzzle/view/hud/UIGameMainTemplate.h"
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

}  // namespace Brevant::Scenes::Puzzle
