/*
 * Exercises the small helpers for transforms, sprites, components, animator parameters and tween
 * options against real engine objects. Tests build their objects through SceneObject::Create or
 * the helpers here, call one extension, and read the result back from the engine object. Where a
 * helper should leave something alone, the test first gives that thing a value other than the
 * default, so that an unwanted write shows up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/StateAnimator.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "foundation/FoundationFixture.h"
#include "foundation/objects/AnimatorExtension.h"
#include "foundation/objects/ComponentExtension.h"
#include "foundation/objects/SceneObjectExtension.h"
#include "foundation/objects/TextureExtension.h"
#include "foundation/objects/TransformExtension.h"
#include "foundation/objects/TransformExtensions.h"
#include "foundation/objects/iTweenHash.h"

namespace FoundationTests {
namespace {
namespace ObjectHelperTests {

using Brevant::Extensions::Objects::AnimatorExtension;
using Brevant::Extensions::Objects::ComponentExtension;
using Brevant::Extensions::Objects::SceneObjectExtension;
using Brevant::Extensions::Objects::TextureExtension;
using Brevant::Extensions::Objects::TransformExtension;
using Brevant::Tweening::iTweenHash;
using Engine::Vec2;
using Engine::Vec3;

class ObjectHelpersTest : public FoundationFixture {};

// Compares by component, so that a failure names the axis, and leaves 1e-4 for float rounding.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

Engine::Transform* placed(const char* name, Vec3 at) {
    Engine::Transform* transform = Engine::SceneObject::Create(name)->GetTransform();
    transform->SetPosition(at);
    return transform;
}

TEST_F(ObjectHelpersTest, AWorldPathSplitsTheWayEvenlyAndMovesOnlyItsInnerPoints) {
    Engine::Transform* from = placed("from", {0, 0, 0});
    Engine::Transform* to = placed("to", {3, 6, 0});

    // The count is the number of inner points, so the way is cut into count + 1 equal steps. One
    // inner point gives (3, 6, 0) / 2 = (1.5, 3, 0), and the two ends make the size 3.
    auto middle = TransformExtension::GetWorldPath(*from, *to, 1, {});
    ASSERT_EQ(middle.size(), 3u);
    expectNear(middle[0], {0, 0, 0});
    expectNear(middle[1], {1.5f, 3, 0});
    expectNear(middle[2], {3, 6, 0});

    // Two inner points fall on the thirds, (1, 2, 0) and (2, 4, 0). The offset (10, 0, 1) turns
    // them into (11, 2, 1) and (12, 4, 1), while the ends stay where the transforms are.
    auto moved = TransformExtension::GetWorldPath(*from, *to, 2, {10, 0, 1});
    ASSERT_EQ(moved.size(), 4u);
    expectNear(moved[0], {0, 0, 0});
    expectNear(moved[1], {11, 2, 1});
    expectNear(moved[2], {12, 4, 1});
    expectNear(moved[3], {3, 6, 0});

    // A count of zero or below leaves just the two ends.
    EXPECT_EQ(TransformExtension::GetWorldPath(*from, *to, 0, {1, 1, 1}).size(), 2u);
    EXPECT_EQ(TransformExtension::GetWorldPath(*from, *to, -3, {}).size(), 2u);
}

TEST_F(ObjectHelpersTest, FacingTakesOffAQuarterTurnOnlyForAPictureThatFacesUp) {
    EXPECT_EQ(TransformExtension::GetForwardDiffPoint({0, 1}), 90.0f);
    EXPECT_EQ(TransformExtension::GetForwardDiffPoint({1, 0}), 0.0f);
    EXPECT_EQ(TransformExtension::GetForwardDiffPoint({0, -1}), 0.0f);

    Engine::Transform* self = placed("self", {1, 1, 0});
    Engine::Transform* target = placed("target", {1, 5, 0});
    // The target lies straight above, a direction of 90 degrees. A picture that faces up needs 90
    // - 90 = 0 degrees of turn, one that faces right needs 90 - 0 = 90.
    TransformExtension::LookAt2D(*self, *target, {0, 1});
    EXPECT_NEAR(self->Rotation().EulerAngles().z, 0.0f, 1e-3f);
    TransformExtension::LookAt2D(*self, *target, {1, 0});
    EXPECT_NEAR(self->Rotation().EulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(ObjectHelpersTest, IdentityAndSingleCoordinateSettersKeepWhatTheyDoNotName) {
    Engine::Transform* parent = placed("parent", {5, 5, 5});
    Engine::Transform* child = placed("child", {1, 2, 3});
    // A scale other than one is set here so that the later check for (1, 1, 1) proves that the
    // identity call resets it.
    child->SetLocalScale({2, 2, 2});
    // Writing x and z one at a time must keep y at 2, which gives (9, 2, 7).
    TransformExtensions::SetLocalPositionX(*child, 9);
    TransformExtensions::SetLocalPositionZ(*child, 7);
    expectNear(child->LocalPosition(), {9, 2, 7});

    // The local position is zeroed relative to the new parent rather than kept in the world, so
    // the child ends up at the parent's own world position, (5, 5, 5).
    TransformExtensions::SetTransformIdentity(*child, parent);
    EXPECT_EQ(child->Parent(), parent);
    expectNear(child->LocalPosition(), {});
    expectNear(child->LocalScale(), {1, 1, 1});
    expectNear(child->Position(), {5, 5, 5});
}

TEST_F(ObjectHelpersTest, ASpriteCoversItsWholeTextureAtTheDefaultPixelsPerUnit) {
    // A null texture gives a null sprite instead of an error, so callers can pass on a texture
    // that failed to load.
    EXPECT_EQ(TextureExtension::ToSprite(nullptr), nullptr);
    auto texture = std::make_shared<Engine::Texture>(64, 32);
    auto centred = TextureExtension::ToSprite(texture);
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->GetTexture(), texture);
    EXPECT_EQ(centred->PixelRect().width, 64.0f);
    EXPECT_EQ(centred->PixelRect().height, 32.0f);
    EXPECT_EQ(centred->Pivot(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(centred->PixelsPerUnit(), 100.0f);
    EXPECT_EQ(TextureExtension::ToSprite(texture, {0, 1})->Pivot(), (Vec2{0, 1}));
}

// An empty component declared just for this test, so a new object cannot already have one.
class Marker : public Engine::Component {};

TEST_F(ObjectHelpersTest, TryGetComponentAddsOnlyWhatIsMissingAndSafeSetActiveSkipsTheDestroyed) {
    Engine::SceneObject* object = Engine::SceneObject::Create("holder");
    Marker* added = SceneObjectExtension::TryGetComponent<Marker>(*object);
    ASSERT_NE(added, nullptr);
    // The second request must find the first Marker. If it added another, the pointer would differ
    // and the count below would be 2.
    EXPECT_EQ(SceneObjectExtension::TryGetComponent<Marker>(*object), added);
    EXPECT_EQ(ComponentExtension::TryGetComponent<Marker>(*added), added);
    EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);

    // The Ref is taken while the object is alive. Once the object is destroyed the Ref tests
    // false, and SafeSetActive has to accept it just as it accepts null. The raw pointer must not
    // be used after that point.
    Engine::Ref<Engine::SceneObject> handle(object);
    SceneObjectExtension::SafeSetActive(handle, false);
    EXPECT_FALSE(object->ActiveSelf());
    Engine::Destroy(object);
    Frames(1);
    SceneObjectExtension::SafeSetActive(handle, true);
    SceneObjectExtension::SafeSetActive(nullptr, true);
    EXPECT_FALSE(handle);
}

// The tests reach parameters by position as well as by name: 0 is speed, 1 count, 2 open, 3 jump
// and 4 land. A change of order here breaks their indices.
std::shared_ptr<const Engine::AnimationGraph> parameterGraph() {
    Engine::AnimatorLayer layer;
    layer.states = {{"Idle", nullptr, 1.0f}};
    return std::make_shared<const Engine::AnimationGraph>(
        std::vector<Engine::AnimatorParameter>{{"speed", Engine::AnimatorParameterKind::Float},
                                               {"count", Engine::AnimatorParameterKind::Int},
                                               {"open", Engine::AnimatorParameterKind::Bool},
                                               {"jump", Engine::AnimatorParameterKind::Trigger},
                                               {"land", Engine::AnimatorParameterKind::Trigger}},
        std::vector<Engine::AnimatorLayer>{layer});
}

TEST_F(ObjectHelpersTest, SavedParametersComeBackAfterTheAnimatorChanged) {
    auto* animator = Engine::SceneObject::Create("animated")->AddComponent<Engine::StateAnimator>();
    animator->SetGraph(parameterGraph());
    animator->SetFloat("speed", 2.5f);
    animator->SetInteger("count", 7);
    animator->SetBool("open", true);
    animator->SetTrigger("jump");

    const auto saved = AnimatorExtension::CreateParameterCaches(*animator);
    ASSERT_EQ(saved.size(), 5u);
    // Caches follow the order of the graph's parameters. The type codes are 1 for a float, 3 for
    // an int, 4 for a bool and 9 for a trigger.
    EXPECT_EQ(saved[0].type, 1);
    EXPECT_EQ(saved[1].type, 3);
    EXPECT_EQ(saved[2].type, 4);
    EXPECT_EQ(saved[3].type, 9);
    EXPECT_EQ(saved[0].nameHash, animator->Parameters()[0].nameHash);

    animator->SetFloat("speed", 0.0f);
    animator->SetInteger("count", 0);
    animator->SetBool("open", false);
    // Both triggers are flipped after saving, since restoring has to work both ways: jump must be
    // set again and land, which was not set when saved, must be reset.
    animator->ResetTrigger("jump");
    animator->SetTrigger("land");
    AnimatorExtension::SetParamatorCaches(*animator, saved);

    EXPECT_EQ(animator->GetFloat("speed"), 2.5f);
    EXPECT_EQ(animator->GetInteger("count"), 7);
    EXPECT_TRUE(animator->GetBool("open"));
    EXPECT_TRUE(animator->GetBool("jump"));
    EXPECT_FALSE(animator->GetBool("land"));
}

TEST_F(ObjectHelpersTest, ASavedValueOfTheWrongKindIsACastError) {
    auto* animator = Engine::SceneObject::Create("animated")->AddComponent<Engine::StateAnimator>();
    animator->SetGraph(parameterGraph());
    // Parameter 1 is the int "count", but the saved value is a float, so applying it has to fail
    // instead of converting 2.0 to 2. std::bad_cast is also the base of std::bad_any_cast, so
    // either one passes.
    const AnimatorExtension::Parameter wrong(animator->Parameters()[1], 2.0f);
    EXPECT_THROW(AnimatorExtension::SetParameter(*animator, wrong), std::bad_cast);
    // A default-constructed Parameter describes no parameter, and applying it must pass quietly.
    EXPECT_NO_THROW(AnimatorExtension::SetParameter(*animator, AnimatorExtension::Parameter()));
}

TEST_F(ObjectHelpersTest, ATweenTableHoldsExactlyTheOptionsGiven) {
    const Engine::TweenTable table = iTweenHash::Create({.time = 0.5f, .delay = 0.25f});
    EXPECT_TRUE(table.Has("time"));
    EXPECT_TRUE(table.Has("delay"));
    EXPECT_EQ(table.Number("time"), 0.5f);
    // Options left unset must be missing from the table altogether, not present with a default
    // value.
    for (const char* absent : {"name", "easetype", "oncomplete", "path", "from", "to", "NamedColorValue"}) {
        EXPECT_FALSE(table.Has(absent)) << absent;
    }
    // An option counts as given even when its value is zero, so from = 0.0f must still appear in
    // the table.
    const Engine::TweenTable more =
        iTweenHash::Create({.NamedColorValue = std::string("_Color"), .path = 1, .from = 0.0f});
    EXPECT_TRUE(more.Has("NamedColorValue"));
    EXPECT_TRUE(more.Has("path"));
    EXPECT_TRUE(more.Has("from"));
    EXPECT_EQ(iTweenHash::ArgName_oncompletetarget, "oncompletetarget");
}

}  // namespace ObjectHelperTests
}  // namespace
}  // namespace FoundationTests
