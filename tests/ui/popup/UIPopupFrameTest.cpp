/*
 * Covers the popup layer and its frames: which parts a mode shows, how contents and callbacks are
 * linked to a frame, and how frames stack, animate and close. Tests fill a ClassData, hand it to
 * the layer's OpenPopup and then press buttons or close frames. The callbacks append their names
 * to calls, so one comparison checks both which callbacks ran and in what order. Frames without
 * animators enter and leave within the call, while animated and delayed ones need frames to be
 * stepped. Objects of a closed frame are gone after the next frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/CanvasHitTest.h"
#include "engine/input/Input.h"
#include "engine/layout/UiFixture.h"
#include "engine/loop/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "ui/PopupAnimators.h"
#include "ui/PopupFixture.h"
#include "ui/display/UITouchEffect.h"
#include "ui/popup/HeldPopupFrame.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/popup/UIPopupInnerText.h"

namespace UITests {
namespace {

using Brevant::UI::UIPopupInner;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UIPopupFrameTest : public PopupFixture {
protected:
    // Contents of the caller's own, linked to their frame through a UIPopupInner.
    static Engine::SceneObject* Contents() {
        // The object starts without a parent; the frame that accepts it puts it into its own slot.
        Engine::SceneObject* contents = Engine::SceneObject::Create("Contents");
        contents->AddComponent<UIPopupInner>();
        return contents;
    }

    UIPopupFramePrefab* Open(UIPopupFramePrefab::ClassData data) {
        return Layer()->OpenPopup(std::move(data));
    }
    // The mode is left at its default, and a null action is fine for tests that do not care about
    // the close.
    static UIPopupFramePrefab::ClassData Normal(std::function<void()> onClose) {
        UIPopupFramePrefab::ClassData data;
        data.objPopupContents = Contents();
        data.actionClose = std::move(onClose);
        return data;
    }
};

TEST_F(UIPopupFrameTest, AHeldFrameOpensOnceAfterItsPicturesAreInAndNotAfterADrop) {
    Brevant::UI::HeldPopupFrame held;
    held.Hold(Normal(nullptr));
    // The result is true while the frame is waiting, once it is open and after a drop, so it does
    // not tell whether a frame exists. Frame() and FrameCount() do.
    EXPECT_TRUE(held.OpenWhenReady());
    EXPECT_EQ(held.Frame(), nullptr) << "no frame before the pictures";
    EXPECT_EQ(Layer()->FrameCount(), 0);
    held.PicturesIn();
    EXPECT_TRUE(held.OpenWhenReady());
    ASSERT_NE(held.Frame(), nullptr);
    EXPECT_TRUE(held.OpenWhenReady());
    EXPECT_EQ(Layer()->FrameCount(), 1) << "opened once";

    Brevant::UI::HeldPopupFrame dropped;
    dropped.Hold(Normal(nullptr));
    // The drop comes before the pictures arrive, so their arrival must not bring the frame back.
    dropped.Drop();
    dropped.PicturesIn();
    EXPECT_TRUE(dropped.OpenWhenReady());
    EXPECT_EQ(dropped.Frame(), nullptr);
    EXPECT_EQ(Layer()->FrameCount(), 1);
}

TEST_F(UIPopupFrameTest, EachModeShowsItsParts) {
    struct Case {
        Mode mode;
        bool bottomBlock, yesAndNo, bottomClose, bottomLine;
        int bottomInset;
    };
    // Parts a mode leaves alone stay as a new frame has them: bottom block and close shown, Yes, No and
    // the bottom line hidden.
    const Case cases[] = {
        {Mode::Normal, true, false, true, false, 100},
        {Mode::BottomHide, true, false, false, true, 100},
        {Mode::CloseOnly, false, false, true, true, 60},
        {Mode::YesNo, true, true, false, false, 100},
        {Mode::NormalBottomBlockHide, false, false, true, false, 18},
        {Mode::NormalLineMini, true, false, true, false, 60},
        {Mode::TopBottomLineMini, false, false, true, true, 60},
        {Mode::NormalAndYesNo, true, true, true, false, 100},
        {static_cast<Mode>(8), true, false, true, false, 100},
    };
    for (const Case& c : cases) {
        UIPopupFramePrefab::ClassData data;
        data.popupMode = c.mode;
        data.objPopupContents = Contents();
        // Frames are left open from one case to the next. Each check reads the frame just
        // returned, so the ones below do not disturb it.
        UIPopupFramePrefab* frame = Open(std::move(data));
        const int mode = static_cast<int>(c.mode);
        EXPECT_EQ(frame->BottomBlock().ActiveSelf(), c.bottomBlock) << "mode " << mode;
        EXPECT_EQ(frame->ButtonBlock().ActiveSelf(), c.yesAndNo) << "mode " << mode;
        EXPECT_EQ(frame->ButtonYes().IsInteractable(), c.yesAndNo) << "mode " << mode;
        EXPECT_EQ(frame->BottomClose().IsInteractable(), c.bottomClose) << "mode " << mode;
        EXPECT_EQ(frame->BottomLine().ActiveSelf(), c.bottomLine) << "mode " << mode;
        EXPECT_EQ(frame->BottomInset(), c.bottomInset) << "mode " << mode;
    }
}

TEST_F(UIPopupFrameTest, ButtonTextsAreShownOnlyInTheModesWithYesAndNo) {
    for (Mode mode : {Mode::Normal, Mode::YesNo, Mode::NormalAndYesNo}) {
        UIPopupFramePrefab::ClassData data;
        data.popupMode = mode;
        data.objPopupContents = Contents();
        // The texts are given in every mode. Normal has no Yes and No block, so there they must
        // come back empty.
        data.strButtonYes = "次へ";
        data.strButtonNo = "戻る";
        UIPopupFramePrefab* frame = Open(std::move(data));
        const bool shown = mode != Mode::Normal;
        EXPECT_EQ(frame->ButtonYesText(), shown ? "次へ" : "") << static_cast<int>(mode);
        EXPECT_EQ(frame->ButtonNoText(), shown ? "戻る" : "") << static_cast<int>(mode);
    }
}

TEST_F(UIPopupFrameTest, DefaultsComeFromTheCatalogAndTheNameEntryModeDropsTheTitle) {
    UIPopupFramePrefab::ClassData defaults;
    EXPECT_EQ(defaults.strTitle, "");
    EXPECT_EQ(defaults.strInnerText, "お知らせ");
    EXPECT_EQ(defaults.strButtonYes, "了解");
    EXPECT_EQ(defaults.strButtonNo, "取消");
    EXPECT_TRUE(defaults.IsYesToClose);

    defaults.popupMode = Mode::CloseOnly;
    // The data is passed as a copy and has no contents, so the frame makes its own from the
    // default inner text.
    EXPECT_EQ(InnerText(*Open(defaults)), "お知らせ");

    UIPopupFramePrefab::ClassData nameEntry;
    nameEntry.popupMode = Mode::TopBottomLineMini;
    nameEntry.strTitle = "名前";
    nameEntry.objPopupContents = Contents();
    UIPopupFramePrefab* frame = Open(std::move(nameEntry));
    EXPECT_EQ(frame->TitleText(), "");
    // The title is removed from the frame's stored data as well, not just from the label.
    EXPECT_EQ(frame->GetData().strTitle, "");
    // A title row is 60 high without a title and 102 with one. The difference of 42 turns up again
    // in the frame's total height.
    EXPECT_EQ(frame->TitleRowHeight(), 60.0f);

    UIPopupFramePrefab::ClassData titled;
    titled.popupMode = Mode::CloseOnly;
    titled.strTitle = "お知らせ";
    EXPECT_EQ(Open(std::move(titled))->TitleRowHeight(), 102.0f);
}

TEST_F(UIPopupFrameTest, YesThatDoesNotCloseRunsItsActionAtEachClick) {
    UIPopupFramePrefab::ClassData data;
    data.popupMode = Mode::NormalAndYesNo;
    data.objPopupContents = Contents();
    // With this off, Yes neither closes the frame nor uses itself up, so two presses give two
    // entries.
    data.IsYesToClose = false;
    data.actionYes = Record("next");
    data.actionClose = Record("closed");
    UIPopupFramePrefab* frame = Open(std::move(data));
    frame->ButtonYes().Press();
    frame->ButtonYes().Press();
    EXPECT_THAT(calls, ElementsAre("next", "next"));
    EXPECT_TRUE(Layer()->GetIsPopupViewing());
    frame->BottomClose().Press();
    // The handler is called directly after the close. No frame has been stepped since, so the
    // frame object still exists.
    frame->OnClickYes();
    EXPECT_THAT(calls, ElementsAre("next", "next", "closed", "next")) << "also while closing";
}

TEST_F(UIPopupFrameTest, NoRunsItsOwnActionAndStaysOrTakesTheClosePath) {
    UIPopupFramePrefab::ClassData withNo;
    withNo.popupMode = Mode::YesNo;
    withNo.actionNo = Record("back");
    withNo.actionClose = Record("closed");
    UIPopupFramePrefab* frame = Open(std::move(withNo));
    // With an action of its own, No runs that action and leaves the frame open. Closing from the
    // layer afterwards takes the close path and does not run the No action again.
    frame->ButtonNo().Press();
    EXPECT_THAT(calls, ElementsAre("back"));
    EXPECT_TRUE(Layer()->GetIsPopupViewing());
    Layer()->ClosePopupFlont();
    EXPECT_THAT(calls, ElementsAre("back", "closed")) << "the back key closes, never answers No";

    calls.clear();
    UIPopupFramePrefab::ClassData withoutNo;
    withoutNo.popupMode = Mode::YesNo;
    withoutNo.actionClose = Record("closed");
    // The suspend handler runs in place of the close action. The close goes on only when held() is
    // called, so "closed" comes after "held".
    withoutNo.onCloseSuspend = Hold();
    Open(std::move(withoutNo))->ButtonNo().Press();
    EXPECT_THAT(calls, ElementsAre("held")) << "No takes the close path, suspend handler included";
    held();
    EXPECT_THAT(calls, ElementsAre("held", "closed"));
}

TEST_F(UIPopupFrameTest, ContentsReachTheirFrameAndGoWithIt) {
    Engine::SceneObject* contents = Contents();
    UIPopupFramePrefab::ClassData data;
    data.popupMode = Mode::NormalAndYesNo;
    data.objPopupContents = contents;
    data.actionYes = Record("yes");
    data.onOpen = Record("opened");
    UIPopupFramePrefab* frame = Open(std::move(data));
    EXPECT_THAT(calls, ElementsAre("opened"));
    // The frame's slot has the same name as the object made by the helper. The search at the end
    // therefore finds nothing only if both are gone.
    EXPECT_EQ(contents->GetTransform()->Parent()->GetSceneObject()->Name(), "Contents");
    EXPECT_EQ(contents->GetTransform()->Parent()->Parent(), frame->GetTransform());

    auto* inner = contents->GetComponent<UIPopupInner>();
    ASSERT_EQ(inner->PopupFrame(), frame);
    // The contents steer their frame through the inner component, without knowing the frame's
    // type.
    inner->SetActiveButtonYesInteractable(false);
    frame->ButtonYes().Press();
    EXPECT_THAT(calls, ElementsAre("opened")) << "a Yes button that is not interactable does nothing";
    inner->SetActiveButtonYesInteractable(true);
    inner->SetUITitle("ガイド");
    inner->SetUIButtonYesString("次へ");
    inner->SetActiveBottomCloaseButton(false);
    EXPECT_EQ(frame->TitleText(), "ガイド");
    // Setting a title on a frame that was opened without one makes the row grow from 60 to 102.
    EXPECT_EQ(frame->TitleRowHeight(), 102.0f);
    EXPECT_EQ(frame->ButtonYesText(), "次へ");
    EXPECT_FALSE(frame->BottomClose().IsInteractable());
    EXPECT_FALSE(frame->TouchCover().ActiveSelf());
    // Yes closes by default, so this runs the action and starts the exit in one call.
    inner->PopupYes();
    EXPECT_THAT(calls, ElementsAre("opened", "yes"));
    EXPECT_TRUE(frame->TouchCover().ActiveSelf()) << "the exit covers the frame against touches";
    Frames(1);
    EXPECT_EQ(Engine::SceneObject::Find("Contents", true), nullptr);
}

TEST_F(UIPopupFrameTest, TheSlotTakesTheContentsSizeOnceAndTheirHeightWhenTheyAsk) {
    Engine::SceneObject* contents = Contents();
    Engine::LayoutRect::Ensure(contents)->SetSizeDelta({400.0f, 200.0f});
    UIPopupFramePrefab::ClassData data;
    data.objPopupContents = contents;
    UIPopupFramePrefab* frame = Open(std::move(data));
    // The size is copied before the contents change, as the base for the growth checked below.
    const Engine::Vec2 framed = frame->FrameRect().SizeDelta();
    EXPECT_EQ(frame->ContentsPreferredSize(), (Engine::Vec2{400.0f, 200.0f}));
    EXPECT_EQ(framed.x, 400.0f + 2 * 40.0f) << "the frame's side insets around the contents";

    // The contents shrink in width and grow in height. Setting a title lays the frame out again,
    // yet it must keep the size it took at opening.
    contents->GetTransform()->GetLayoutRect()->SetSizeDelta({300.0f, 320.0f});
    frame->SetUITitle("ガイド");
    EXPECT_EQ(frame->ContentsPreferredSize(), (Engine::Vec2{400.0f, 200.0f}))
        << "contents that change are not followed until they ask";
    auto* inner = contents->GetComponent<UIPopupInner>();
    inner->SetUIContentsSize();
    EXPECT_EQ(frame->ContentsPreferredSize(), (Engine::Vec2{400.0f, 320.0f})) << "only the height is taken";
    // The height grows by 102 - 60 = 42 for the title row and by 320 - 200 = 120 for the contents.
    // The width stays at 400 plus the insets.
    EXPECT_EQ(frame->FrameRect().SizeDelta(), (Engine::Vec2{framed.x, framed.y + 42.0f + 120.0f}))
        << "the taller title row and the taller contents";

    // Once unlinked, the contents can still ask for a new size, and the frame must stay as it is.
    inner->SetUI(nullptr);
    inner->SetUIContentsSize();
    EXPECT_EQ(frame->ContentsPreferredSize().y, 320.0f);
}

TEST_F(UIPopupFrameTest, TextContentsAreCopiedInTheStyleTheLayerHasAtThatTime) {
    Layer()->textStyle.size = 40;
    UIPopupFramePrefab::ClassData data;
    data.popupMode = Mode::YesNo;
    data.strInnerText = "保存しますか";
    UIPopupFramePrefab* frame = Open(std::move(data));
    // The request named no contents, so the layer made them from its text template and stored them
    // in the frame's data.
    Engine::SceneObject* contents = frame->GetData().objPopupContents.Get();
    ASSERT_NE(contents, nullptr);
    EXPECT_NE(contents->GetComponent<UIPopupInner>(), nullptr);
    EXPECT_EQ(contents->GetComponent<Brevant::UI::UIPopupInnerText>()->Text(), "保存しますか");
    EXPECT_EQ(contents->GetComponent<Engine::TextWidget>()->Style().size, 40)
        << "the size was set after the layer made its template";
    EXPECT_EQ(contents->GetComponent<Engine::TextWidget>()->Style().color,
              Brevant::UI::UIPopupFramePrefabBase::TextColor);
}

TEST_F(UIPopupFrameTest, TheLayersSwitchTurnsTheTouchFeedbackOffAndOn) {
    Layer()->touchEffect = Layer()->GetSceneObject()->AddComponent<Brevant::UI::UITouchEffect>();
    Frames(1);
    // Off is checked first, while no effect has been started yet.
    for (bool active : {false, true}) {
        Layer()->SetActiveTouchEffect(active);
        Engine::Input::InjectTouchDown(1, 10.0f, 10.0f);
        Frames(1);
        EXPECT_EQ(Layer()->touchEffect->IsPlaying(), active) << "switched " << (active ? "on" : "off");
        // The touch is released and two frames pass, so that the next round begins with a new
        // press.
        Engine::Input::InjectTouchUp(1, 10.0f, 10.0f);
        Frames(2);
    }
}

TEST_F(UIPopupFrameTest, TheFrontFrameClosesFirstAndTheLayerShowsPopupsUntilTheLastLeaves) {
    for (const char* name : {"back", "front"}) {
        UIPopupFramePrefab::ClassData data;
        data.objPopupContents = Contents();
        data.actionClose = Record(name);
        Open(std::move(data));
    }
    // These frames have no animators, so the close action has run by the time the call returns.
    Layer()->ClosePopupFlont();
    EXPECT_THAT(calls, ElementsAre("front"));
    EXPECT_TRUE(Layer()->GetIsPopupViewing());
    Layer()->ClosePopupFlont();
    EXPECT_THAT(calls, ElementsAre("front", "back"));
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
    Layer()->ClosePopupFlont();
    EXPECT_THAT(calls, ElementsAre("front", "back")) << "nothing to close";
}

TEST_F(UIPopupFrameTest, StackedFramesSitOneOffsetApartAndTheBackgroundWaitsForTheLast) {
    Layer()->SetContentsOffset({0.0f, -20.0f, 0.0f});
    EXPECT_FALSE(Layer()->Background().Enabled());
    UIPopupFramePrefab* back = Open(Normal(Record("back")));
    UIPopupFramePrefab* front = Open(Normal(Record("front")));
    // The offset is multiplied by the frame's place in the stack, counted from one: -20 for the
    // first frame and -40 for the second.
    EXPECT_EQ(back->GetTransform()->LocalPosition().y, -20.0f);
    EXPECT_EQ(front->GetTransform()->LocalPosition().y, -40.0f);
    EXPECT_EQ(front->GetTransform()->Parent(), &Layer()->Grid());
    EXPECT_TRUE(Layer()->Background().Enabled());

    Layer()->ClosePopupFlont();
    EXPECT_TRUE(Layer()->Background().Enabled()) << "the back frame is still shown";
    Layer()->ClosePopupFlont();
    EXPECT_THAT(calls, ElementsAre("front", "back"));
    EXPECT_FALSE(Layer()->Background().Enabled());
}

TEST_F(UIPopupFrameTest, TheBackgroundLiesJustBehindTheFrontFrameSoThatAFrameOverAnotherShadesIt) {
    // The index is read anew at each check, because the background moves among its siblings as
    // frames open and close.
    const auto shade = [this] { return Layer()->Background().GetTransform()->GetSiblingIndex(); };
    UIPopupFramePrefab* back = Open(Normal(Record("back")));
    EXPECT_EQ(shade(), back->GetTransform()->GetSiblingIndex() - 1);
    UIPopupFramePrefab* front = Open(Normal(Record("front")));
    // With both frames open the order is back frame, shade, front frame.
    EXPECT_EQ(shade(), front->GetTransform()->GetSiblingIndex() - 1);
    EXPECT_LT(back->GetTransform()->GetSiblingIndex(), shade()) << "the back frame lies under the shade";

    Layer()->ClosePopupFlont();
    EXPECT_THAT(calls, ElementsAre("front"));
    EXPECT_EQ(shade(), back->GetTransform()->GetSiblingIndex() - 1) << "the back frame is in front again";
    EXPECT_TRUE(Layer()->Background().Enabled());
}

// A scene's screen is made after the layer, which lives on the application's root; the open popup
// must still take the touches over it, or a scene's own screen would swallow the popup's buttons.
TEST_F(UIPopupFrameTest, AnOpenPopupLiesOverAScreenMadeAfterTheLayer) {
    Engine::Canvas* screen = UiTests::AddTouchCanvas("LaterScreen");
    // The image covers the middle of the screen, so the later screen really competes with the
    // popup for this hit.
    UiTests::AddImage(screen, {0.0f, 0.0f}, {4000.0f, 4000.0f});
    Open(Normal(Record("closed")));
    const Engine::Vec2 middle{Engine::Screen::Width() / 2.0f, Engine::Screen::Height() / 2.0f};
    std::vector<Engine::PointerHit> hits = Engine::CanvasHitTest::RaycastAll(middle);
    ASSERT_FALSE(hits.empty());
    // Any object below the layer will do, since it is enough that the touch stays within the popup
    // layer.
    EXPECT_TRUE(hits.front().object->GetTransform()->IsChildOf(Layer()->GetTransform()))
        << "the front-most hit is " << hits.front().object->Name();
}

TEST_F(UIPopupFrameTest, ClosingAllLeavesAHeldFrameToItsHandler) {
    Open(Normal(Record("back")));
    UIPopupFramePrefab::ClassData heldData = Normal(Record("middle"));
    heldData.onCloseSuspend = Hold();
    Open(std::move(heldData));
    Open(Normal(Record("front")));

    // Frames are closed from front to back. The middle one reaches its suspend handler, which must
    // not stop the back one from closing.
    Layer()->ClosePopupAll();
    EXPECT_THAT(calls, ElementsAre("front", "held", "back"));
    EXPECT_TRUE(Layer()->GetIsPopupViewing());
    EXPECT_TRUE(Layer()->Background().Enabled());
    // Finishing the suspended close removes the last frame, and the background goes off with it.
    held();
    EXPECT_THAT(calls, ElementsAre("front", "held", "back", "middle"));
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
    EXPECT_FALSE(Layer()->Background().Enabled());
}

TEST_F(UIPopupFrameTest, ADelayedFrameIsNeitherStackedNorShownBeforeItsTime) {
    UIPopupFramePrefab::ClassData data = Normal(Record("closed"));
    data.onOpen = Record("opened");
    // The frame is returned at once and the background is already on, but the frame is inactive
    // and does not count as viewed until the delay has passed.
    UIPopupFramePrefab* frame = Layer()->OpenPopup(std::move(data), 0.25f);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(Layer()->Background().Enabled());
    // The delay of 0.25 s ends between the tenth and the twentieth frame, so the first check comes
    // before the opening and the second after it.
    Frames(10);
    EXPECT_FALSE(frame->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
    Layer()->ClosePopupFlont();
    EXPECT_THAT(calls, IsEmpty()) << "the back key finds nothing to close yet";

    Frames(10);
    EXPECT_TRUE(frame->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(Layer()->GetIsPopupViewing());
    EXPECT_THAT(calls, ElementsAre("opened"));
}

TEST_F(UIPopupFrameTest, ARequestWithoutUsableContentsLeavesTheLayerAsItWas) {
    struct Case {
        const char* what;
        Mode mode;
        bool withContents;
        bool withInner;
    };
    const Case cases[] = {
        {"no contents in a mode that needs them", Mode::Normal, false, false},
        {"no contents in the name entry mode", Mode::TopBottomLineMini, false, false},
        {"contents without a frame link", Mode::CloseOnly, true, false},
    };
    for (const Case& c : cases) {
        // Every request is tried on an empty layer and over an open frame. The refusal must
        // neither switch the background on nor take it away from the frame already shown.
        for (bool withFrameShown : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (withFrameShown ? ", over a frame" : ", alone"));
            if (withFrameShown) {
                Open(Normal(Record("shown")));
            }
            UIPopupFramePrefab::ClassData data;
            data.popupMode = c.mode;
            if (c.withContents) {
                data.objPopupContents = c.withInner ? Contents() : Engine::SceneObject::Create("Bare");
            }
            // The child count shows that a refused request leaves no half-built frame on the grid.
            const int childrenBefore = Layer()->Grid().ChildCount();
            EXPECT_EQ(Layer()->OpenPopup(std::move(data)), nullptr);
            EXPECT_EQ(Layer()->Grid().ChildCount(), childrenBefore);
            EXPECT_EQ(Layer()->GetIsPopupViewing(), withFrameShown);
            EXPECT_EQ(Layer()->Background().Enabled(), withFrameShown);
            // The frame opened for this round is removed, so the next round starts with an empty
            // layer.
            Layer()->ClosePopupAll();
            Frames(1);
        }
    }
}

TEST_F(UIPopupFrameTest, DestroyingAFrameDropsItsCallbacks) {
    UIPopupFramePrefab::ClassData data;
    data.popupMode = Mode::CloseOnly;
    data.actionClose = Record("closed");
    UIPopupFramePrefab* frame = Open(std::move(data));
    // The object is destroyed without going through Close, so the close action must not run, and
    // the layer must no longer count the frame as open.
    Engine::Destroy(frame->GetSceneObject());
    Frames(1);
    Layer()->ClosePopupFlont();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
}

// A frame whose template animates it: animators are added while a delayed open waits, before the
// frame is set up and enters.
class UIPopupFrameAnimatedTest : public UIPopupFrameTest {
protected:
    UIPopupFramePrefab* OpenAnimated(UIPopupFramePrefab::ClassData data, float bodySeconds) {
        // Even a delay of zero puts the setup off to a later frame. That leaves room to add
        // animators first, which the frame then waits for.
        UIPopupFramePrefab* frame = Layer()->OpenPopup(std::move(data), 0.0f);
        AddAnimator(*frame, bodySeconds);
        return frame;
    }
};

TEST_F(UIPopupFrameAnimatedTest, TheFrameOpensWhenItsAnimatorsEndAndAnyNumberOfClosesGiveOneExit) {
    UIPopupFramePrefab::ClassData data = Normal(Record("closed"));
    data.onOpen = Record("opened");
    UIPopupFramePrefab* frame = OpenAnimated(std::move(data), 0.2f);
    AddAnimator(*frame, 0.1f);
    // After 8 frames the 0.1 s animator may be done but the 0.2 s one is not; after 16 both are.
    // The frame opens with the slower of them.
    Frames(8);
    EXPECT_THAT(calls, IsEmpty()) << "the slower animator is still entering";
    Frames(8);
    EXPECT_THAT(calls, ElementsAre("opened"));

    frame->Close();
    EXPECT_TRUE(frame->TouchCover().ActiveSelf());
    // Three more close requests reach a frame that is already leaving. They must neither restart
    // the exit nor add a second "closed".
    frame->Close();
    Layer()->ClosePopupFlont();
    frame->OnClickYes();
    Frames(8);
    EXPECT_THAT(calls, ElementsAre("opened")) << "the exit waits for the first animator";
    EXPECT_TRUE(Layer()->GetIsPopupViewing());
    Frames(8);
    EXPECT_THAT(calls, ElementsAre("opened", "closed"));
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
}

TEST_F(UIPopupFrameAnimatedTest, AFrameClosedByItsOwnOpenCallbackExitsOnce) {
    // The callback is written before the frame exists, so it captures this variable by reference
    // and reads it when the enter ends, after OpenAnimated has filled it.
    Engine::Ref<UIPopupFramePrefab> frame;
    UIPopupFramePrefab::ClassData data = Normal(Record("closed"));
    // The callback runs inside the end of the enter, whose end action the exit replaces; it reads its
    // own captures after the close on purpose.
    data.onOpen = [this, &frame, name = std::string("opened")] {
        frame->Close();
        calls.push_back(name);
    };
    frame = OpenAnimated(std::move(data), 0.1f);
    // The first 8 frames cover the enter and the next 8 the exit, each 0.1 s long.
    Frames(8);
    EXPECT_THAT(calls, ElementsAre("opened"));
    Frames(8);
    EXPECT_THAT(calls, ElementsAre("opened", "closed"));
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
}

TEST_F(UIPopupFrameAnimatedTest, AHiddenCloseButtonIsNoLongerWaitedForEvenOnceShownAgain) {
    UIPopupFramePrefab::ClassData data = Normal(Record("closed"));
    data.onOpen = Record("opened");
    UIPopupFramePrefab* frame = Layer()->OpenPopup(std::move(data), 0.0f);
    Engine::SceneObject* closeButton = frame->BottomClose().GetSceneObject();
    // The close button gets an animator ten times as long as the other one, so it is easy to tell
    // which of them the frame is waiting for.
    frame->animParamaterBottomClose = AddAnimator(*frame, 1.0f, closeButton);
    AddAnimator(*frame, 0.1f);
    Frames(2);
    ASSERT_THAT(calls, IsEmpty());

    // Hiding the button in the middle of the enter takes its animator out of the wait. Otherwise
    // the frame would open only after the full second.
    frame->SetActiveBottomoClose(false);
    EXPECT_FALSE(closeButton->ActiveSelf());
    Frames(6);
    EXPECT_THAT(calls, ElementsAre("opened")) << "the enter ends with the animator that is left";
    // Showing the button again must not bring its animator back. The exit then ends within 8
    // frames and not after a second.
    frame->SetActiveBottomoClose(true);
    frame->SetActiveBottomoClose(false);
    frame->SetActiveBottomoClose(true);
    frame->Close();
    Frames(8);
    EXPECT_THAT(calls, ElementsAre("opened", "closed")) << "the exit no longer starts with the close button";
}

using Brevant::UI::UIPopupTutorialFramePrefab;

TEST_F(UIPopupFrameTest, ATutorialFrameShowsItsCategoryAndGroundAndHasNoBottomLine) {
    struct Case {
        UIPopupTutorialFramePrefab::Category category;
        UIPopupTutorialFramePrefab::BackgroundImage ground;
        const char* label;
        bool polkaDot;
    };
    using Category = UIPopupTutorialFramePrefab::Category;
    using Ground = UIPopupTutorialFramePrefab::BackgroundImage;
    // The two rows pair a category with a ground; the data sets them separately.
    for (const Case& c : {Case{Category::Tutorial, Ground::PolkaDot, "チュートリアル", true},
                          Case{Category::Help, Ground::White, "ヘルプ", false}}) {
        UIPopupTutorialFramePrefab::ClassData data;
        data.objPopupContents = Contents();
        data.popupMode = Mode::YesNo;
        data.category = c.category;
        data.backgroundType = c.ground;
        UIPopupTutorialFramePrefab* frame = Layer()->OpenPopup(std::move(data));
        ASSERT_NE(frame, nullptr) << c.label;
        EXPECT_EQ(frame->CategoryText(), c.label);
        EXPECT_EQ(frame->PolkaDot().Enabled(), c.polkaDot) << c.label;
        EXPECT_TRUE(frame->ButtonBlock().ActiveSelf()) << "the modes apply as on the standard frame";
        EXPECT_FALSE(frame->BottomClose().GetSceneObject()->ActiveSelf());
        EXPECT_EQ(frame->GetTransform()->Find("BottomLine"), nullptr);
        // The frame is closed before the next case, because the layer refuses a second tutorial
        // frame while one is shown.
        frame->Close();
        Frames(1);
    }
}

TEST_F(UIPopupFrameTest, OneTutorialFrameAtATime) {
    auto tutorial = [this](const char* name) {
        UIPopupTutorialFramePrefab::ClassData data;
        data.objPopupContents = Contents();
        data.actionClose = Record(name);
        return data;
    };
    UIPopupTutorialFramePrefab* first = Layer()->OpenPopup(tutorial("first"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Layer()->IsTutorialViewing());
    EXPECT_EQ(Layer()->OpenPopup(tutorial("second")), nullptr);
    // The delayed way of opening is refused as well, right at the request and not when its time
    // comes.
    EXPECT_EQ(Layer()->OpenPopup(tutorial("delayed"), 0.0f), nullptr);
    UIPopupFramePrefab* standard = Open(Normal(Record("standard")));
    ASSERT_NE(standard, nullptr) << "a standard frame still opens";
    // The two are the first tutorial frame and the standard one; refused requests are not counted.
    EXPECT_EQ(Layer()->FrameCount(), 2);

    // The tutorial frame lies below the standard one here, so a frame can be closed without being
    // in front. The place for a tutorial frame is free again as soon as the call returns.
    first->Close();
    EXPECT_FALSE(Layer()->IsTutorialViewing());
    EXPECT_TRUE(Layer()->Background().Enabled()) << "the standard frame is still open";
    EXPECT_NE(Layer()->OpenPopup(tutorial("third")), nullptr);
    Layer()->ClosePopupAll();
    // The third tutorial frame was opened last, so it closes before the standard frame. The
    // refused ones leave no entry at all.
    EXPECT_THAT(calls, ElementsAre("first", "third", "standard"));
    EXPECT_FALSE(Layer()->Background().Enabled());
}

TEST_F(UIPopupFrameTest, TheMiniMessageShowsItsTextAndFadesAgainFromTheStart) {
    // The view is assembled by hand on one object: an opacity group to fade, a text, and a tween
    // from opaque to transparent over half a second.
    Engine::SceneObject* line = Engine::SceneObject::Create("MiniMessage", Layer()->GetTransform());
    line->AddComponent<Engine::OpacityGroup>();
    auto* view = line->AddComponent<Brevant::UI::UIMiniMessageView>();
    view->textMessage = line->AddComponent<Engine::TextWidget>();
    view->tweenAlpha = line->AddComponent<Engine::TweenPlayer>();
    view->tweenAlpha->SetAlphas(1.0f, 0.0f);
    view->tweenAlpha->SetDuration(0.5f);
    Layer()->miniMessage = view;
    Layer()->PlayMiniMessage("保存しました");
    EXPECT_EQ(view->textMessage->Text(), "保存しました");
    // Forty frames outlast the half second, so the tween stands at its end and the second message
    // has something to rewind.
    Frames(40);
    EXPECT_FALSE(view->tweenAlpha->IsPlaying());
    EXPECT_EQ(view->tweenAlpha->Factor(), 1.0f);

    Layer()->PlayMiniMessage("送信しました");
    EXPECT_EQ(view->textMessage->Text(), "送信しました");
    EXPECT_TRUE(view->tweenAlpha->IsPlaying());
    // No frame is stepped after the second call, so the factor shows the rewind itself: back at 0
    // from 1.
    EXPECT_EQ(view->tweenAlpha->Factor(), 0.0f);
}

TEST_F(UIPopupFrameTest, TheButtonsTakeThePicturesTheirEntriesName) {
    using Color = Brevant::UI::UIPopupFramePrefabBase::EnumButtonColorMode;
    // The three sprites have no texture and are told apart by their addresses alone.
    const std::vector<std::shared_ptr<Engine::Sprite>> pictures = {
        Engine::Sprite::Whole(nullptr), Engine::Sprite::Whole(nullptr), Engine::Sprite::Whole(nullptr)};
    struct Case {
        const char* what;
        std::optional<Color> yes, no;
        std::size_t shownPictures;
        int expectedYes, expectedNo;  // -1: the template's own
    };
    const Case cases[] = {
        {"defaults", std::nullopt, std::nullopt, 3, 1, 0},
        {"chosen", Color::Button3, Color::Button2, 3, 2, 1},
        {"beyond the frame's pictures", Color::Button3, Color::Button1, 2, -1, 0},
    };
    for (const Case& c : cases) {
        UIPopupFramePrefab::ClassData data;
        data.popupMode = Mode::YesNo;
        // The entry is written only when the case names a colour, so that the defaults of the data
        // are tested too.
        if (c.yes) {
            data.buttonColorYes = *c.yes;
        }
        if (c.no) {
            data.buttonColorNo = *c.no;
        }
        // The delayed opening leaves time to give the frame its pictures before it is set up and
        // picks from them.
        UIPopupFramePrefab* frame = Layer()->OpenPopup(std::move(data), 0.0f);
        frame->spriteButtonImages.assign(pictures.begin(), pictures.begin() + c.shownPictures);
        Frames(1);
        auto expected = [&](int index) { return index < 0 ? nullptr : pictures[index]; };
        EXPECT_EQ(frame->ImageButtonYes().GetSprite(), expected(c.expectedYes)) << c.what;
        EXPECT_EQ(frame->ImageButtonNo().GetSprite(), expected(c.expectedNo)) << c.what;
        if (c.shownPictures == 3) {
            // The contents can change the Yes picture after opening; here they switch it to the
            // first picture whatever the case had chosen.
            frame->GetData().objPopupContents->GetComponent<UIPopupInner>()->SetUIButtonImageYes(
                Color::Button1);
            EXPECT_EQ(frame->ImageButtonYes().GetSprite(), pictures[0]) << "set by the contents: " << c.what;
        }
        frame->Close();
        Frames(1);
    }
}

TEST_F(UIPopupFrameTest, InformationPopupsSitOnTheGridAtTheirPlaceAmongTheFrames) {
    Layer()->SetContentsOffset({0.0f, 0.0f, -10.0f});
    Open(Normal(nullptr));
    Engine::SceneObject* member = Engine::SceneObject::Create("MemberInfo");
    // The object starts at an offset of its own, which must be replaced and not added to.
    member->GetTransform()->SetLocalPosition({5.0f, 5.0f, 0.0f});
    Layer()->CreatMemberInfoObj(member->GetTransform());
    EXPECT_EQ(member->GetTransform()->Parent(), &Layer()->Grid());
    // The open frame has the first place at a depth of -10. The member popup takes the second at
    // -20 and the card popup the third at -30, so information popups count in the same stack as
    // frames.
    EXPECT_EQ(member->GetTransform()->LocalPosition(), (Engine::Vec3{0.0f, 0.0f, -20.0f}));
    Engine::SceneObject* card = Engine::SceneObject::Create("CardInfo");
    Layer()->CreatCardInfoObj(card->GetTransform());
    EXPECT_EQ(card->GetTransform()->LocalPosition(), (Engine::Vec3{0.0f, 0.0f, -30.0f}));
}

}  // namespace
}  // namespace UITests
