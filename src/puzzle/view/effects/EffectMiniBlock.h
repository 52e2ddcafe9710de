#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "puzzle/view/effects/EffectItem.h"

namespace Engine {
class ImageWidget;
class Sprite;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class Move;

// A small piece picture flying to `to` on a quadratic ease-out; on arrival it deactivates and tells its
// completion.
class EffectMiniBlock : public EffectItem {
public:
    using Completion = std::function<void(EffectMiniBlock*)>;

    void Init(Engine::Transform* parent, float lifeTime, Engine::Vec3 from, Engine::Vec3 to,
              Completion completion);
    using EffectItem::Init;
    void SetImage(std::shared_ptr<Engine::Sprite> sprite);
    // Degrees about the forward axis.
    void SetRotation(float angle);

    Engine::Ref<Engine::ImageWidget> image;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void finish();

    std::shared_ptr<Move> tweenMove;
    Completion onDeactive;
};

}  // namespace Brevant::Scenes::Puzzle
