/*
 * Turns Box2D's contact callbacks into begin and end events for game components. During a step,
 * contacts are just noted as changes, because the world is locked then and receivers may want to
 * alter it. Deliver, called after the step, adds the changes up into one touch count per pair of
 * shapes and tells both sides when a pair goes from apart to touching or back. The list of pairs
 * stays sorted by key, which the binary searches depend on. Receivers can call back into this
 * class, so Deliver holds no pointer into its lists across a call to them.
 */
#include "engine/physics/ContactRecorder.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ICollisionEvents.h"
#include "engine/physics/ITriggerEvents.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Receivers are game code: what one throws is logged and the others still hear of the contact.
template <class Fn>
void callReceiver(const Component* receiver, const char* step, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + step + " of " + TypeName(typeid(*receiver)) + ": " +
                   e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + step + " of " + TypeName(typeid(*receiver)));
    }
}

}  // namespace

// Emptying touched_ also ends a Deliver loop that is running when a receiver causes this call; its
// next find then returns null.
void ContactRecorder::Clear() {
    inDelivery_ = false;
    changes_.clear();
    delivering_.clear();
    pairs_.clear();
    touched_.clear();
}

bool ContactRecorder::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const PhysicsShape* a = PhysicsShape::OfFixture(fixtureA);
    const PhysicsShape* b = PhysicsShape::OfFixture(fixtureB);
    // A fixture that belongs to no shape has no layer, so Box2D's own filter decides.
    if (!a || !b) {
        return b2ContactFilter::ShouldCollide(fixtureA, fixtureB);
    }
    // Reads the row of A's layer alone, so the matrix must be symmetric for the answer not to
    // depend on which fixture comes first.
    return (matrix_[static_cast<size_t>(a->layer_)] & Layers::Bit(b->layer_)) != 0;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    record(contact, 1);
}

void ContactRecorder::EndContact(b2Contact* contact) {
    record(contact, -1);
}

void ContactRecorder::record(b2Contact* contact, int delta) {
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    PhysicsShape* a = PhysicsShape::OfFixture(fixtureA);
    PhysicsShape* b = PhysicsShape::OfFixture(fixtureB);
    if (!a || !b) {
        return;
    }
    Change change{0,           nullptr,    nullptr, delta, fixtureA->IsSensor() || fixtureB->IsSensor(),
                  b2Vec2_zero, b2Vec2_zero};
    // Ends and triggers keep the zero point and normal set above.
    if (delta > 0 && !change.trigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // The world manifold does not carry the point count, so it is read from the local one. Two
        // points, as when a box lands flat, give their midpoint: (0, 0) and (2, 0) make (1, 0).
        const int count = contact->GetManifold()->pointCount;
        change.point = count > 1 ? 0.5f * (manifold.points[0] + manifold.points[1]) : manifold.points[0];
        change.normal = manifold.normal;
    }
    // Box2D may name the two fixtures in either order. Putting the lower serial first gives one
    // key per pair: serials 7 and 3 make (3 << 32) | 7 both ways. The normal runs from a to b, so
    // it turns with the swap.
    if (a->serial_ > b->serial_) {
        std::swap(a, b);
        change.normal = -change.normal;
    }
    change.key = (static_cast<uint64_t>(a->serial_) << 32) | b->serial_;
    change.a = a;
    change.b = b;
    changes_.push_back(std::move(change));
}

ContactRecorder::Pair* ContactRecorder::find(uint64_t key) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& pair, uint64_t k) { return pair.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

// Inserts at the lower bound to keep the list sorted. The reference holds until the next insertion
// or erasure. The bodies are noted when the pair is made, so an end event can still name them if a
// shape has changed body since.
ContactRecorder::Pair& ContactRecorder::pairFor(const Change& change) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), change.key,
                               [](const Pair& pair, uint64_t k) { return pair.key < k; });
    if (it != pairs_.end() && it->key == change.key) {
        return *it;
    }
    Pair pair;
    pair.key = change.key;
    pair.a = change.a;
    pair.b = change.b;
    pair.bodyA = change.a ? change.a->AttachedBody() : nullptr;
    pair.bodyB = change.b ? change.b->AttachedBody() : nullptr;
    return *pairs_.insert(it, std::move(pair));
}

void ContactRecorder::Deliver(const PhysicsUnits& units) {
    // A call made by a receiver during delivery returns at once, and its changes stay queued.
    if (changes_.empty() || inDelivery_) {
        return;
    }
    inDelivery_ = true;
    // Receivers may end contacts (by disabling a shape, say); those wait for the next delivery.
    delivering_.swap(changes_);
    for (const Change& change : delivering_) {
        Pair& pair = pairFor(change);
        // Taken from the first contact of a new touch; later contacts of the same pair leave them
        // alone, and the end event carries them too.
        if (change.delta > 0 && pair.touching <= 0 && !pair.reported) {
            pair.trigger = change.trigger;
            pair.point = change.point;
            pair.normal = change.normal;
        }
        // Shapes can touch through several fixtures, so contacts are counted: two begins and one
        // end leave 1, still touching.
        pair.touching += change.delta;
        touched_.push_back(change.key);
    }
    delivering_.clear();
    // Leaves one entry per pair, in key order, so the order of events follows the serials and not
    // the order of the callbacks.
    std::sort(touched_.begin(), touched_.end());
    touched_.erase(std::unique(touched_.begin(), touched_.end()), touched_.end());
    // By index: a receiver may reset the world, which empties the list.
    for (size_t i = 0; i < touched_.size(); ++i) {
        const uint64_t key = touched_[i];
        Pair* pair = find(key);
        // Compares the final state with the last one told. An end and a new begin in one batch go
        // 1, 0, 1 and stay silent, as does a brief touch that goes 0, 1, 0.
        if (pair && (pair->touching > 0) != pair->reported) {
            pair->reported = pair->touching > 0;
            // A copy, because a receiver may empty the list while fire is still reading the pair;
            // for the same reason it is looked up again afterwards.
            const Pair told = *pair;
            fire(told, told.reported, units);
            pair = find(key);
        }
        // Apart and told so, or never told of: nothing is left to report, so the pair goes.
        if (pair && pair->touching <= 0 && !pair->reported) {
            pairs_.erase(pairs_.begin() + (pair - pairs_.data()));
        }
    }
    touched_.clear();
    inDelivery_ = false;
}

void ContactRecorder::fire(const Pair& pair, bool begin, const PhysicsUnits& units) {
    PhysicsShape* a = pair.a.Get();
    PhysicsShape* b = pair.b.Get();
    const Vec2 point = pair.trigger ? Vec2{} : units.ToUnits(pair.point);
    const Vec2 normal{pair.normal.x, pair.normal.y};
    auto tellSide = [&](PhysicsShape* self, PhysicsShape* other, PhysicsBody* ownBody, PhysicsBody* otherBody,
                        Vec2 towardsOther) {
        // A shape that is gone has no object to tell, but the other side still hears, with a null
        // other.
        if (!self) {
            return;
        }
        const Collision collision{self, other, otherBody, point, towardsOther};
        SceneObject* object = self->GetSceneObject();
        tell(object, collision, pair.trigger, begin);
        // A body on another object than its shape hears as well; on the same object it would hear
        // twice.
        if (ownBody && ownBody->GetSceneObject() != object) {
            tell(ownBody->GetSceneObject(), collision, pair.trigger, begin);
        }
    };
    tellSide(a, b, pair.bodyA.Get(), pair.bodyB.Get(), normal);
    tellSide(b, a, pair.bodyB.Get(), pair.bodyA.Get(), normal * -1.0f);
}

void ContactRecorder::tell(SceneObject* object, const Collision& collision, bool trigger, bool begin) {
    // By index: a receiver may add components to the object it hears on.
    for (size_t i = 0; i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        // Tested just before each call, since an earlier receiver may have switched this component
        // off.
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        if (trigger) {
            if (auto* receiver = dynamic_cast<ITriggerEvents*>(component)) {
                callReceiver(component, begin ? "OnTriggerBegin" : "OnTriggerEnd", [&] {
                    begin ? receiver->OnTriggerBegin(collision) : receiver->OnTriggerEnd(collision);
                });
            }
        } else if (auto* receiver = dynamic_cast<ICollisionEvents*>(component)) {
            callReceiver(component, begin ? "OnCollisionBegin" : "OnCollisionEnd", [&] {
                begin ? receiver->OnCollisionBegin(collision) : receiver->OnCollisionEnd(collision);
            });
        }
    }
}

}  // namespace Engine
