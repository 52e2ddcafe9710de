/*
 * Pins the arithmetic between an anchored size and the four edge insets a native web view takes,
 * and checks when a view passes a new placement on to its native side. The fixture fixes the
 * screen at 750 by 1334, and the expected insets are worked out against that until a test turns
 * the screen. The first tests compare plain values. The later ones build scene objects, change a
 * target, a size or a mode, and read what the native view has recorded, often as a count of
 * placements before and after. Some changes reach the view at once, others only after a frame has
 * run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/bridges/BridgeFixture.h"
#include "foundation/bridges/webview/UWV.h"
#include "foundation/bridges/webview/UniWebViewEx.h"
#include "foundation/bridges/webview/UniWebViewObject.h"
#include "foundation/bridges/webview/WebViewEdgeInsetsExtension.h"

namespace {

using Platform::WebViewEdgeInsets;
using Solvane::SolvaneUniWebView::UniWebViewEx;
using Solvane::SolvaneUniWebView::UniWebViewObject;
using Solvane::SolvaneUniWebView::UWV;
using Solvane::SolvaneUniWebView::WebViewEdgeInsetsExtension;
using Anchor = UWV::Anchor;

class WebViewBridgeTest : public FoundationTests::BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        Engine::Screen::SetSize(750, 1334);
    }

    // The tests that call this make one view, so index 0 serves them. What it records in Frames()
    // are the insets that really reached the native side.
    const Platform::LocalWebViewNative& native(std::size_t index = 0) const {
        return *webViews->Made().at(index);
    }
};

TEST_F(WebViewBridgeTest, SizeToInsetsByAnchor) {
    struct Case {
        UWV::Size size;
        WebViewEdgeInsets insets;  // top, left, bottom, right
    };
    // Centred sizes halve the free space, cut the half to a whole number and add the offset at the
    // top left; bottom and right take the rest. For 241 by 81 at (10, -20) the free width is 509,
    // so left is 254 + 10 = 264 and right 509 - 264 = 245. An edge anchor measures inward from its
    // own edge: Bottom with 30 gives bottom 30 and top 1334 - 80 - 30 = 1224. The values 3 and 12
    // give zero on all four sides.
    const Case cases[] = {
        {{Anchor::Center, 240, 80}, {627, 255, 627, 255}},
        {{Anchor::Center, 241, 81, 10, -20}, {606, 264, 647, 245}},
        {{Anchor::Top, 240, 80, 0, 30}, {30, 255, 1224, 255}},
        {{Anchor::Bottom, 240, 80, 5, 30}, {1224, 260, 30, 250}},
        {{Anchor::Left, 240, 80, 12, 0}, {627, 12, 627, 498}},
        {{Anchor::Right, 240, 80, 12, 0}, {627, 498, 627, 12}},
        {{Anchor::TopLeft, 100, 50, 1, 2}, {2, 1, 1282, 649}},
        {{Anchor::TopRight, 100, 50, 1, 2}, {2, 649, 1282, 1}},
        {{Anchor::BottomLeft, 100, 50, 1, 2}, {1282, 1, 2, 649}},
        {{Anchor::BottomRight, 100, 50, 1, 2}, {1282, 649, 2, 1}},
        {{static_cast<Anchor>(3), 100, 50, 1, 2}, {0, 0, 0, 0}},
        {{static_cast<Anchor>(12), 100, 50, 1, 2}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.size.ToInsets(), c.insets) << c.size.ToString();
    }
}

TEST_F(WebViewBridgeTest, CentredSizesSurviveTheWayToInsetsAndBack) {
    for (const UWV::Size size :
         {UWV::Size(Anchor::Center, 240, 80), UWV::Size(Anchor::Center, 241, 81, 10, -20),
          UWV::Size(Anchor::Center, 750, 1334), UWV::Size(Anchor::Center, 1, 1, -300, 600)}) {
        // Both directions must cut an odd half the same way, or the offset would come back one
        // pixel off: 264 - 254 gives the 10 again.
        EXPECT_EQ(WebViewEdgeInsetsExtension::ToSize(size.ToInsets(), Anchor::Center), size)
            << size.ToString();
    }
    // With an edge anchor the offset found here runs from that edge to the middle of the
    // rectangle: 30 + 80 / 2 = 70. So only centred sizes come back unchanged. From the bottom
    // right both offsets are negative, as -(250 + 240 / 2) = -370.
    EXPECT_EQ(WebViewEdgeInsetsExtension::ToSize({30, 255, 1224, 255}, Anchor::Top),
              UWV::Size(Anchor::Top, 240, 80, 0, 70));
    EXPECT_EQ(WebViewEdgeInsetsExtension::ToSize({1224, 260, 30, 250}, Anchor::BottomRight),
              UWV::Size(Anchor::BottomRight, 240, 80, -370, -70));
    // The extent does not depend on the anchor, 750 - 2 - 4 = 744 by 1334 - 1 - 3 = 1330; a value
    // without a matching anchor leaves the offsets at zero.
    EXPECT_EQ(WebViewEdgeInsetsExtension::ToSize({1, 2, 3, 4}, static_cast<Anchor>(3)),
              UWV::Size(static_cast<Anchor>(3), 744, 1330, 0, 0));
}

TEST_F(WebViewBridgeTest, SizeTextEqualityAndHash) {
    const UWV::Size size(Anchor::TopLeft, 240, 80, 3, -4);
    EXPECT_EQ(size.ToString(), "h = 80, w = 240, ox = 3, oy = -4, anchor = TopLeft");
    EXPECT_EQ(UWV::Size(static_cast<Anchor>(3), 1, 2).ToString(), "h = 2, w = 1, ox = 0, oy = 0, anchor = 3");
    EXPECT_NE(size, UWV::Size(Anchor::Top, 240, 80, 3, -4)) << "the anchor counts";
    // The hash is the plain sum 240 + 80 + 3 - 4. The anchor is left out, so sizes that differ in
    // it alone share a hash and only equality tells them apart.
    EXPECT_EQ(size.GetHashCode(), 319);
    EXPECT_EQ(UWV::Size(Anchor::Center, INT32_MAX, 1).GetHashCode(), INT32_MIN) << "the sum wraps around";
    UWV::Size copy;
    copy.Clone(size);
    EXPECT_EQ(copy, size);
}

TEST_F(WebViewBridgeTest, ViewFollowsItsTargetRectangleThroughTheCanvasScale) {
    Engine::SceneObject* canvasObject = Engine::SceneObject::Create("Canvas");
    canvasObject->AddComponent<Engine::Canvas>()->SetScaleFactor(1.5f);
    auto* target = Engine::SceneObject::Create("Frame", canvasObject->GetTransform())
                       ->AddComponent<Engine::LayoutRect>();
    target->SetSize(400, 600);
    auto* holder = Engine::SceneObject::Create("Holder")->AddComponent<UniWebViewObject>();
    ASSERT_TRUE(holder->webview);
    EXPECT_EQ(holder->webview->GetSceneObject()->Name(), "Webview");

    holder->RenderOnTarget("https://game.example/notice/1", target);
    // The canvas scale turns 400 by 600 into 600 by 900 screen pixels, which leaves (1334 - 900) /
    // 2 = 217 above and below and 75 at the sides.
    EXPECT_EQ(holder->webview->size(), UWV::Size(Anchor::Center, 600, 900));
    EXPECT_EQ(native().Frames().back(), (WebViewEdgeInsets{217, 75, 217, 75}))
        << "centred: equal top and bottom";
    EXPECT_EQ(native().Loads(), (std::vector<std::string>{"https://game.example/notice/1"}));
    EXPECT_EQ(native().ShowCount(), 0);
    webViews->Made()[0]->FinishLoading(true);
    EXPECT_EQ(native().ShowCount(), 1) << "the page shows once it is in";

    // 10.3 * 1.5 = 15.45 becomes 15. Scene y points up while the offset counts downward, so 20.9 *
    // 1.5 = 31.35 becomes -31.
    target->GetTransform()->SetLocalPosition({10.3f, 20.9f, 0});
    Frames(1);
    EXPECT_EQ(holder->webview->size(), UWV::Size(Anchor::Center, 600, 900, 15, -31))
        << "products cut toward zero";
    // The changed mark has to be down again after the frame, or the next frames would place the
    // same rectangle once more.
    EXPECT_FALSE(target->GetTransform()->HasChanged());
    const std::size_t placements = native().Frames().size();
    Frames(2);
    EXPECT_EQ(native().Frames().size(), placements) << "an unmoved target places nothing";
}

TEST_F(WebViewBridgeTest, AnEqualSizeLeavesTheViewAlone) {
    auto* view = Engine::SceneObject::Create("View")->AddComponent<UniWebViewEx>();
    const std::size_t placements = native().Frames().size();
    // A new view already has this size, so the call is dropped before it reaches the native side.
    view->SetSize(UWV::Size(Anchor::Center, 240, 80));
    EXPECT_EQ(native().Frames().size(), placements);
    view->SetSize(UWV::Size(Anchor::Center, 240, 81));
    EXPECT_EQ(native().Frames().size(), placements + 1);
    view->ForceUpdateSize(view->size());
    EXPECT_EQ(native().Frames().size(), placements + 2) << "a forced update always reaches the view";
    view->UpdateLayout();
    EXPECT_EQ(native().Frames().size(), placements + 2) << "without targets there is no layout";
}

TEST_F(WebViewBridgeTest, ScaleModesKeepOrMakeThePlacement) {
    auto* view = Engine::SceneObject::Create("View")->AddComponent<UniWebViewEx>();
    view->ForceUpdateInsets({100, 50, 200, 150});
    view->SetScaleMode(UWV::ScaleMode::BySize);
    // Width is 750 - 50 - 150 = 550 and height 1334 - 100 - 200 = 1034. Centred, the left inset
    // would be 100 and the top 150, so the offsets are 50 - 100 and 100 - 150.
    EXPECT_EQ(view->size(), UWV::Size(Anchor::Center, 550, 1034, -50, -50))
        << "the size of where the view is";
    EXPECT_EQ(view->Insets(), (WebViewEdgeInsets{100, 50, 200, 150}));

    const std::size_t placements = native().Frames().size();
    view->SetScaleMode(UWV::ScaleMode::BySize);
    EXPECT_EQ(native().Frames().size(), placements) << "the same mode again only stores it";

    Engine::Screen::SetSize(1334, 750);
    Frames(1);
    EXPECT_EQ(view->Insets(), view->size().ToInsets()) << "in BySize mode a turned screen re-places the size";
    // The size stays 550 by 1034 although the turned screen is only 750 high. Top is (750 - 1034)
    // / 2 - 50 = -192: negative insets let the view reach past the screen edges.
    EXPECT_EQ(view->Insets(), (WebViewEdgeInsets{-192, 342, -92, 442}));

    view->SetSize(UWV::Size(Anchor::Top, 100, 100));
    view->SetScaleMode(UWV::ScaleMode::ByInsets);
    // Going back to insets keeps the placement the last size produced, so the view does not jump
    // to the insets set at the beginning.
    EXPECT_EQ(view->Insets(), UWV::Size(Anchor::Top, 100, 100).ToInsets());
    EXPECT_EQ(view->scaleMode(), UWV::ScaleMode::ByInsets);
}

TEST_F(WebViewBridgeTest, ResizingTheViewsOwnRectangleLaysItOutAgain) {
    Engine::SceneObject* canvasObject = Engine::SceneObject::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    auto* target = Engine::SceneObject::Create("Frame", canvasObject->GetTransform())
                       ->AddComponent<Engine::LayoutRect>();
    Engine::SceneObject* viewObject = Engine::SceneObject::Create("View");
    auto* view = viewObject->AddComponent<UniWebViewEx>();
    auto* own = viewObject->AddComponent<Engine::LayoutRect>();
    // The two targets are plain fields, and assigning them starts no layout.
    view->targetCanvas = canvas;
    view->targetRectTransform = target;
    target->SetSize(300, 200);
    EXPECT_EQ(view->size(), UWV::Size(Anchor::Center, 240, 80)) << "nothing tells the view yet";
    // Only a resize of the rectangle on the view's own scene object starts the layout. It then
    // takes the target's 300 by 200, not its own 10 by 10, and needs no frame.
    own->SetSize(10, 10);
    EXPECT_EQ(view->size(), UWV::Size(Anchor::Center, 300, 200));
}

}  // namespace
