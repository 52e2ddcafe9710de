#include "puzzle/view/ScenePuzzleView.h"

#include <cmath>
#include <numbers>

#include "engine/physics/BoxShape.h"
#include "engine/render/WorldLine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "puzzle/stage/board/BlockGroupContainer.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/math/MyMathAtan.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Scenes::Puzzle {

namespace {

constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

// The line from a to b, its trigger the rectangle the drawn line covers.
void layChainLine(Engine::SceneObject& object, Engine::Vec3 a, Engine::Vec3 b, float width) {
    object.SetActive(true);
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    Engine::Transform* place = object.GetTransform();
    place->SetPosition((a + b) * 0.5f);
    place->SetRotation(
        Engine::Quaternion::Euler({0.0f, 0.0f, MyMathAtan::myAtan2(dy, dx) * kDegreesPerRadian}));
    object.GetComponent<Engine::BoxShape>()->SetSize({std::sqrt(dx * dx + dy * dy), width});
    auto* line = object.GetComponent<Engine::WorldLine>();
    line->SetPositions({a, b});
    line->SetStartWidth(width);
    line->SetEndWidth(width);
}

}  // namespace

Engine::SceneObject* ScenePuzzleView::chainLine(size_t index) {
    if (index < chainLines_.size()) {
        return chainLines_[index];
    }
    Engine::SceneObject* object = Engine::SceneObject::Create("chainLine", GetTransform());
    object->SetTag("BlockLine");
    object->SetLayerByName("Line");
    object->AddComponent<Engine::WorldLine>();
    object->AddComponent<Engine::BoxShape>()->SetTrigger(true);
    chainLines_.push_back(object);
    return object;
}

void ScenePuzzleView::DrawChainLine(const BlockGroupContainer& groups) {
    const float width = PuzzleOptions::Current().LineWidth();
    size_t drawn = 0;
    for (int32_t index = 0; index < groups.Count(); ++index) {
        const BlockGroup& group = *groups.Item(index);
        if (static_cast<int32_t>(group.Blocks.size()) < BlockDefine::EnableConnectNum) {
            continue;
        }
        for (const auto& link : group.Lines) {
            if (link->IsVisible && !link->IsDelete) {
                layChainLine(*chainLine(drawn++), link->ElementA->Position(), link->ElementB->Position(),
                             width);
            }
        }
    }
    for (size_t index = drawn; index < chainLines_.size(); ++index) {
        chainLines_[index]->SetActive(false);
    }
}

}  // namespace Brevant::Scenes::Puzzle
