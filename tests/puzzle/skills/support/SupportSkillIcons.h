#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "puzzle/skills/support/SupportSkillIcon.h"
#include "puzzle/view/AnimStartDirectionSupportSE.h"

namespace SupportSkillTests {

// An icon as the scene data lays one out: an animator with the rest parameter, the face, the label with
// its background, the two marks and the start direction's sound object.
inline Brevant::Scenes::Puzzle::SupportSkillIcon* MakeSupportSkillIcon() {
    using namespace Brevant::Scenes::Puzzle;
    auto* root = Engine::SceneObject::Create("icon");
    auto* icon = root->AddComponent<SupportSkillIcon>();
    icon->animator = root->AddComponent<Engine::StateAnimator>();
    using Kind = Engine::AnimatorParameterKind;
    icon->animator->SetGraph(std::make_shared<const Engine::AnimationGraph>(
        std::vector<Engine::AnimatorParameter>{{"animSup", Kind::Int, 0, 0}},
        std::vector<Engine::AnimatorLayer>{{"Base Layer", 1.0f, "", {{"Idle"}}, {}}}));
    icon->charaImage =
        Engine::SceneObject::Create("face", root->GetTransform())->AddComponent<Engine::ImageWidget>();
    auto* label = Engine::SceneObject::Create("label", root->GetTransform());
    icon->skillBg = label->AddComponent<Engine::OpacityGroup>();
    icon->text = label->AddComponent<Engine::TextWidget>();
    icon->helperRoot = Engine::SceneObject::Create("helper", root->GetTransform());
    icon->allowRoot = Engine::SceneObject::Create("arrow", root->GetTransform());
    icon->supportSe = root->AddComponent<AnimStartDirectionSupportSE>();
    return icon;
}

}  // namespace SupportSkillTests
