#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/loop/Time.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace PhysicsTests {

// One frame is one fixed step, so frame counts are step counts.
inline constexpr float kStep = 1.0f / 60.0f;
inline constexpr float kPieceRadius = 52.5f;

class PhysicsFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Time::SetFixedDeltaTime(kStep);
    }

    static void Steps(int count) { Frames(count, kStep); }

    // An empty world again, with the default physics settings, for the next case of a table.
    void Restart() {
        RestartSession();
        Engine::Time::SetFixedDeltaTime(kStep);
    }

public:
    // An object whose components are all set before any of them is enabled, as a template builds one.
    static Engine::SceneObject* Make(const std::string& name, Engine::Vec2 at,
                                     const std::function<void(Engine::SceneObject&)>& build,
                                     Engine::Transform* parent = nullptr) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        object->SetActive(false);
        object->GetTransform()->SetPosition({at.x, at.y, 0.0f});
        build(*object);
        object->SetActive(true);
        return object;
    }

    // A dynamic piece: a body with a circle of the board's radius.
    static Engine::PhysicsBody* Piece(const std::string& name, Engine::Vec2 at, float radius = kPieceRadius) {
        Engine::PhysicsBody* body = nullptr;
        Make(name, at, [&body, radius](Engine::SceneObject& object) {
            body = object.AddComponent<Engine::PhysicsBody>();
            object.AddComponent<Engine::CircleShape>()->SetRadius(radius);
        });
        return body;
    }

    static Engine::Vec2 PositionOf(const Engine::SceneObject* object) {
        Engine::Vec3 p = object->GetTransform()->Position();
        return {p.x, p.y};
    }
};

}  // namespace PhysicsTests
