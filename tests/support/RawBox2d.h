#pragma once

#include <box2d/box2d.h>

#include "engine/core/Math.h"

namespace TestSupport {

// Bodies made in Box2D directly as the engine makes them from its components at their defaults (a
// box standing on its own, a dynamic body with a circle), positions and sizes in world units at `ppm`
// units a metre: a baseline world built with these is the engine's to the bit.
inline b2Body* RawStandingBox(b2World& world, Engine::Vec2 center, Engine::Vec2 size, float ppm) {
    b2BodyDef def;
    def.position.Set(center.x / ppm, center.y / ppm);
    b2Body* body = world.CreateBody(&def);
    const float hx = size.x * 0.5f;
    const float hy = size.y * 0.5f;
    const b2Vec2 corners[] = {
        {-hx / ppm, -hy / ppm}, {hx / ppm, -hy / ppm}, {hx / ppm, hy / ppm}, {-hx / ppm, hy / ppm}};
    b2PolygonShape box;
    box.Set(corners, 4);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1.0f;
    fixture.friction = 0.2f;
    body->CreateFixture(&fixture);
    return body;
}

inline b2Body* RawCircleBody(b2World& world, Engine::Vec2 at, float radius, float ppm) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(at.x / ppm, at.y / ppm);
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = radius / ppm;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1.0f;
    fixture.friction = 0.2f;
    body->CreateFixture(&fixture);
    return body;
}

}  // namespace TestSupport
