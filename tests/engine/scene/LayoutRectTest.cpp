/*
 * Checks the two ways a layout rectangle reports change: a flag on the transform that stays up
 * until someone clears it, and a call to listener components when the size changes. Position,
 * scale, rotation, parent, anchors and size all feed the same flag. Setting a value that is
 * already there must trigger neither.
 */
#include "engine/scene/LayoutRect.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace {

// Being a component lets it be attached to an object, and the listener interface is what the
// rectangle calls, so the count shows which objects were told.
class ResizeCounter : public Engine::Component, public Engine::ILayoutRectListener {
public:
    void OnLayoutRectResized() override { ++resized; }
    int resized = 0;
};

class LayoutRectTest : public TestSupport::EngineFixture {};

TEST_F(LayoutRectTest, EveryChangeOfPlaceParentOrLayoutRaisesTheChangeFlag) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Rect");
    auto* rect = object->AddComponent<Engine::LayoutRect>();
    Engine::Transform* transform = object->GetTransform();
    EXPECT_TRUE(transform->HasChanged()) << "a new transform counts as changed";

    // Clears the flag before running the change, so a true result can come only from that change
    // and not from an earlier one.
    const auto raised = [&](auto change) {
        transform->SetHasChanged(false);
        change();
        return transform->HasChanged();
    };
    EXPECT_TRUE(raised([&] { transform->SetLocalPosition({1, 2, 3}); }));
    EXPECT_TRUE(raised([&] { transform->SetPosition({4, 5, 6}); }));
    EXPECT_TRUE(raised([&] { transform->SetLocalScale({2, 2, 2}); }));
    EXPECT_TRUE(raised([&] { transform->SetLocalEulerAngles({0, 0, 90}); }));
    EXPECT_TRUE(raised([&] { transform->SetParent(Engine::SceneObject::Create("Parent")->GetTransform()); }));
    EXPECT_TRUE(raised([&] { rect->SetAnchorMin({0, 0}); }));
    EXPECT_TRUE(raised([&] { rect->SetAnchorMax({1, 1}); }));
    EXPECT_TRUE(raised([&] { rect->SetSize(10, 20); }));
    // Depends on the line that set 10 by 20 just before; the anchor check after it likewise reuses
    // the maximum of (1, 1) set above. Reordering these calls would turn them into real changes.
    EXPECT_FALSE(raised([&] { rect->SetSize(10, 20); })) << "the same size is no change";
    EXPECT_FALSE(raised([&] { rect->SetAnchorMax({1, 1}); }));
}

TEST_F(LayoutRectTest, ASizeChangeTellsTheListenersOnTheSameObject) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Rect");
    auto* rect = object->AddComponent<Engine::LayoutRect>();
    auto* here = object->AddComponent<ResizeCounter>();
    // This counter sits on a child of the resized object, so its zero shows that the call does not
    // travel down the hierarchy.
    auto* elsewhere =
        Engine::SceneObject::Create("Other", object->GetTransform())->AddComponent<ResizeCounter>();
    rect->SetSize(300, 200);
    rect->SetSize(300, 200);
    // Of the three calls only the first changes the size, so the count stays at 1: the repeat is
    // no change, and moving an anchor alone does not count as a resize.
    rect->SetAnchorMin({0.1f, 0.1f});
    EXPECT_EQ(here->resized, 1);
    EXPECT_EQ(elsewhere->resized, 0);
    EXPECT_EQ(rect->Width(), 300);
    EXPECT_EQ(rect->Height(), 200);
}

}  // namespace
