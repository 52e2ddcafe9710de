/*
 * Checks the life of a UI controller: opening, closing, binding its view to a context, being made
 * from a registered template, and following its size inside a popup frame. Most tests build a
 * popup by hand, start a transition with a recording callback, step a counted number of frames,
 * and then compare the controller's state with the order in `calls`. Callbacks, state changes and
 * the object's destruction may fall in different frames, so the frame counts are part of what is
 * tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/layout/ColumnLayout.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/OpacityGroup.h"
#include "framework/navigation/MCSceneAssets.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"
#include "ui/PopupAnimators.h"
#include "ui/PopupFixture.h"
#include "ui/controllers/UIController.h"
#include "ui/controllers/UIPopupBaseControllerYes.h"
#include "ui/controllers/UIView.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/tweeners/UITweenerPopup.h"

namespace {
namespace ControllerTests {

using Brevant::UI::PopUpAnimeParameter;
using Brevant::UI::UIControllerBase;
using Brevant::UI::UIDialogView;
using Brevant::UI::UITouchCheck;
using Brevant::UI::UIView;
using State = UIControllerBase::State;
using ::testing::ElementsAre;

// The two controllers differ in their view alone. With the dialog view a transition lasts as long
// as its listed animators, while the plain view takes a frame, which is why they are tested apart.
class DialogController : public Brevant::UI::UIController<UITouchCheck::Context, UIDialogView> {};
class PageController : public Brevant::UI::UIController<UITouchCheck::Context, UIView> {};

// A popup object with a controller, its view and the view's touch checker, the way a template has them.
template <class Controller, class View>
Controller* MakePopup(const std::string& name = "Popup") {
    // The object is only assembled here: init is not called, so a test that looks at the checker's
    // target binds the view itself. The scene object owns the returned controller, and the pointer
    // is dead once a close or Dispose has been carried out.
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->AddComponent<Engine::Canvas>();
    object->AddComponent<UITouchCheck>();
    auto* controller = object->AddComponent<Controller>();
    controller->view = object->AddComponent<View>();
    return controller;
}

class UIControllerTest : public TestSupport::EngineFixture {
protected:
    // The name is copied into the callback but the fixture is captured by pointer, so the callback
    // must not run after the test has ended.
    std::function<void()> Record(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }
    std::vector<std::string> calls;
};

// With no animator to wait for, both callbacks run before playOpen and Close return. The object
// itself outlives the call by the rest of the frame, which the Ref shows by turning false only
// after the next step.
TEST_F(UIControllerTest, ADialogViewWithoutAnimatorsOpensAndClosesWithinTheCall) {
    auto* popup = MakePopup<DialogController, UIDialogView>();
    Engine::Ref<Engine::SceneObject> object(popup->GetSceneObject());
    EXPECT_EQ(popup->state, State::Close);
    popup->playOpen(Record("opened"));
    EXPECT_EQ(popup->state, State::Open);
    EXPECT_TRUE(popup->context().TouchEnable());
    popup->Close(Record("closed"));
    EXPECT_THAT(calls, ElementsAre("opened", "closed"));
    EXPECT_EQ(popup->state, State::Close);
    EXPECT_TRUE(object) << "the destruction waits for the end of the frame";
    Frames(1);
    EXPECT_FALSE(object);
}

// The end of a transition is put off by a frame even though nothing moves, and touches stay off in
// between. Closing takes two steps in all: the first reports, and by the second the object is
// gone.
TEST_F(UIControllerTest, AViewWithoutAnimationsOfItsOwnEndsOneFrameLaterWithItsSwitchOffMeanwhile) {
    auto* page = MakePopup<PageController, UIView>();
    Engine::Ref<Engine::SceneObject> object(page->GetSceneObject());
    page->init(3);
    page->playOpen(Record("opened"));
    EXPECT_EQ(page->state, State::Opening);
    EXPECT_FALSE(page->context().TouchEnable());
    EXPECT_FALSE(page->GetSceneObject()->GetComponent<UITouchCheck>()->isTouchEnable())
        << "the view's checker follows its controller's switch";
    Frames(1);
    EXPECT_EQ(page->state, State::Open);
    EXPECT_TRUE(page->context().TouchEnable());
    EXPECT_THAT(calls, ElementsAre("opened"));

    page->Close(Record("closed"));
    EXPECT_EQ(page->state, State::Closing);
    EXPECT_FALSE(page->context().TouchEnable());
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("opened", "closed"));
    Frames(1);
    EXPECT_FALSE(object);
}

// At sixty frames a second, 12 frames are 0.2 s, past the 0.1 s animator but short of the 0.3 s
// one; 24 frames are 0.4 s, past both. On the way out, 8 frames are about 0.13 s, so the report
// comes while the slower exit would still be running.
TEST_F(UIControllerTest, TheEnterWaitsForEveryAnimatorAndTheExitOnlyForTheFirst) {
    auto* popup = MakePopup<DialogController, UIDialogView>();
    UITests::AddAnimator(*popup->view, 0.1f);
    UITests::AddAnimator(*popup->view, 0.3f);
    popup->playOpen(Record("opened"));
    Frames(12);
    EXPECT_TRUE(calls.empty()) << "the slower animator has not ended";
    EXPECT_TRUE(PopUpAnimeParameter::IsProgress());
    Frames(12);
    EXPECT_THAT(calls, ElementsAre("opened"));
    EXPECT_EQ(popup->state, State::Open);

    Engine::Ref<Engine::SceneObject> object(popup->GetSceneObject());
    popup->Close(Record("closed"));
    Frames(8);
    EXPECT_THAT(calls, ElementsAre("opened", "closed")) << "the exit is over with the first animator";
    Frames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(PopUpAnimeParameter::IsProgress()) << "a destroyed animator no longer holds the app";
}

// The enter lasts 0.2 s and 14 frames at sixty a second are about 0.23 s. An exit played after it
// would need another 0.2 s, so a report within this time shows that the close ended with the
// enter.
TEST_F(UIControllerTest, ACloseDuringTheEnterEndsWithThatEnter) {
    auto* popup = MakePopup<DialogController, UIDialogView>();
    UITests::AddAnimator(*popup->view, 0.2f);
    Engine::Ref<Engine::SceneObject> object(popup->GetSceneObject());
    popup->playOpen(Record("opened"));
    popup->Close(Record("closed"));
    EXPECT_EQ(popup->state, State::Closing);
    Frames(14);
    EXPECT_THAT(calls, ElementsAre("closed")) << "no exit plays and the open does not report";
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(UIControllerTest, AnotherContextRebindsTheViewAndTheSameOneChangesNothing) {
    auto* popup = MakePopup<DialogController, UIDialogView>();
    auto* checker = popup->GetSceneObject()->GetComponent<UITouchCheck>();
    popup->init(3);
    EXPECT_EQ(checker->Target, &popup->context());

    auto other = std::make_shared<UITouchCheck::Context>();
    popup->SetContext(other);
    EXPECT_EQ(&popup->context(), other.get());
    EXPECT_EQ(checker->Target, other.get());
    // Clearing the target by hand serves as a probe: a second binding would fill it again, so a
    // null that stays proves that SetContext returned without binding.
    checker->Target = nullptr;
    popup->SetContext(other);
    EXPECT_EQ(checker->Target, nullptr) << "the same context is not bound again";
}

// The second call arrives while the object still exists, since destruction waits for the end of
// the frame. It has to be harmless there.
TEST_F(UIControllerTest, DisposeDestroysTheObjectOnce) {
    auto* popup = MakePopup<DialogController, UIDialogView>();
    Engine::Ref<Engine::SceneObject> object(popup->GetSceneObject());
    popup->Dispose();
    popup->Dispose();
    Frames(1);
    EXPECT_FALSE(object);
}

// A registered set of templates under "Test".
class UIControllerInstantiateTest : public UIControllerTest {
protected:
    void SetUp() override {
        UIControllerTest::SetUp();
        assets =
            Engine::SceneObject::Create("Assets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = "Test";
    }
    // Under the directory set above, a template registered as "OnRoot" is found by the path
    // "Test/OnRoot". Registering has to come before the instantiate call that names it.
    void Register(const std::string& name, Engine::Template::Builder builder) {
        assets->Assets.push_back(std::make_shared<Engine::Template>(name, std::move(builder)));
    }

    Brevant::Core::PellamMC::MCSceneAssets* assets = nullptr;
};

// The overlay's canvas is at 100, so a new popup is expected one above it, at 101. Both templates
// share one builder and differ in where it is applied: to the root, or to a child named "Body".
TEST_F(UIControllerInstantiateTest, TheControllerComesFromTheRootOrItsFirstChildBoundAndSorted) {
    Engine::SceneObject* overlay = Engine::SceneObject::Create("Overlay");
    overlay->AddComponent<Engine::Canvas>()->SetSortingOrder(100);
    auto build = [](Engine::SceneObject& holder) {
        holder.AddComponent<Engine::Canvas>();
        holder.AddComponent<UITouchCheck>();
        holder.AddComponent<DialogController>()->view = holder.AddComponent<UIDialogView>();
    };
    Register("OnRoot", build);
    Register("OnChild", [build](Engine::SceneObject& root) {
        build(*Engine::SceneObject::Create("Body", root.GetTransform()));
    });
    for (const char* path : {"Test/OnRoot", "Test/OnChild"}) {
        auto* popup = UIControllerBase::instantiate<DialogController>(path, 3);
        ASSERT_NE(popup, nullptr) << path;
        EXPECT_EQ(popup->GetSceneObject()->GetComponent<Engine::Canvas>()->SortingOrder(), 101) << path;
        EXPECT_EQ(popup->GetSceneObject()->GetComponent<UITouchCheck>()->Target, &popup->context()) << path;
        EXPECT_EQ(popup->state, State::Close) << "nothing is opened yet: " << path;
        // The whole copy is destroyed from its root, because in the second template the controller
        // sits on a child. Without this and the frame after it, the first popup's canvas at 101
        // would still be there and could raise the next one above the expected order.
        Engine::Destroy(popup->GetTransform()->Root()->GetSceneObject());
        Frames(1);
    }
}

// Null has two causes here: no template under the path, or a copy that lacks the controller. In
// the second case an object has already been made, so the test also checks that it is removed
// within a frame.
TEST_F(UIControllerInstantiateTest, AnUnregisteredPathOrACopyWithoutTheControllerMakesNothing) {
    Register("Plain", [](Engine::SceneObject& root) { root.AddComponent<Engine::Canvas>(); });
    EXPECT_EQ(UIControllerBase::instantiate<DialogController>("Test/Missing", 3), nullptr);
    EXPECT_EQ(UIControllerBase::instantiate<DialogController>("Test/Plain", 3), nullptr);
    Frames(1);
    EXPECT_EQ(Engine::SceneObject::Find("Plain", true), nullptr) << "the unusable copy is gone";
}

TEST_F(UIControllerInstantiateTest, AControllerMadeToBindAsItWakesFollowsItsContextAtOnce) {
    Register("Awake", [](Engine::SceneObject& root) {
        root.AddComponent<UITouchCheck>();
        auto* controller = root.AddComponent<DialogController>();
        controller->view = root.AddComponent<UIDialogView>();
        controller->initWhenAwake = true;
    });
    const auto& made = *assets->Assets.back();
    // The template is instantiated directly, not through UIControllerBase::instantiate, so the
    // binding can come from initWhenAwake alone. The builder sets that flag after adding the
    // controller, so it has to be read after the builder has run.
    auto* object = static_cast<const Engine::Template&>(made).Instantiate();
    auto* controller = object->GetComponent<DialogController>();
    EXPECT_EQ(object->GetComponent<UITouchCheck>()->Target, &controller->context());
}

// Popups that close with their popup tweener.
class UIPopupBaseControllerTest : public UITests::PopupFixture {};

// The click reports at once, but the finish waits for the tweener, so `calls` holds one entry
// right after OnClickClose. The wait ends at the second entry or gives up after 120 frames, which
// keeps the test independent of the tween's exact length.
TEST_F(UIPopupBaseControllerTest, TheCloseButtonReportsThenTheViewClosesThenThePopupReportsAndGoes) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Popup");
    object->AddComponent<Engine::OpacityGroup>();
    object->AddComponent<Brevant::UI::UITweenerPopup>();
    auto* popup = object->AddComponent<Brevant::UI::UIPopupBaseController>();
    popup->init();
    ASSERT_TRUE(popup->view) << "a view is added when the template has none";
    EXPECT_TRUE(popup->view->tweener);
    popup->EventOnClickClose = Record("click");
    popup->EventOnCloseFinish = Record("finished");
    Engine::Ref<Engine::SceneObject> alive(object);
    popup->OnClickClose();
    EXPECT_THAT(calls, ElementsAre("click"));
    ASSERT_TRUE(TestSupport::StepFramesUntil([&] { return calls.size() == 2; }, 120));
    EXPECT_THAT(calls, ElementsAre("click", "finished")) << "the tweener's close ends the popup";
    Frames(1);
    EXPECT_FALSE(alive);
}

// No frame is stepped between Close and the check, so the report has to come from within the call
// itself.
TEST_F(UIPopupBaseControllerTest, WithoutATweenerTheCloseEndsAtOnce) {
    auto* popup = Engine::SceneObject::Create("Popup")->AddComponent<Brevant::UI::UIPopupBaseController>();
    popup->init();
    popup->EventOnCloseFinish = Record("finished");
    popup->Close();
    EXPECT_THAT(calls, ElementsAre("finished"));
}

// The contents' own controller and the frame around them are separate: a yes leaves the popup
// open, and selfClose asks the frame to close. The suspend handler then stops that close until
// held() is called, and only after that does actionClose run and the layer stop showing a popup.
TEST_F(UIPopupBaseControllerTest, YesOnlyReportsAndSelfCloseTakesTheFramesClosePath) {
    Engine::SceneObject* contents = Engine::SceneObject::Create("Guide");
    contents->AddComponent<Brevant::UI::UIPopupInner>();
    auto* popup = contents->AddComponent<Brevant::UI::UIPopupBaseControllerYes>();
    popup->init();
    popup->EventOnClickYes = Record("yes");
    UITests::UIPopupFramePrefab::ClassData data;
    data.objPopupContents = contents;
    data.actionClose = Record("frame closed");
    data.onCloseSuspend = Hold();
    ASSERT_NE(Layer()->OpenPopup(std::move(data)), nullptr);

    popup->OnClickYes();
    EXPECT_THAT(calls, ElementsAre("yes"));
    EXPECT_TRUE(Layer()->GetIsPopupViewing());
    popup->selfClose();
    EXPECT_THAT(calls, ElementsAre("yes", "held")) << "the frame's suspend handler applies";
    held();
    EXPECT_THAT(calls, ElementsAre("yes", "held", "frame closed"));
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
}

// A framed popup whose column lays it out, watched by its own sizing routine from before it is framed.
class UIControllerFittingTest : public UITests::PopupFixture {
protected:
    // SetContentSize starts the watching here, before Frame is called, so the routine has to cope
    // with a popup that has no frame yet. The starting size of 400 x 200 is the base for the
    // heights expected in the tests.
    void SetUp() override {
        PopupFixture::SetUp();
        // No canvas of its own: it is drawn by the popup layer's.
        Engine::SceneObject* object = Engine::SceneObject::Create("Panel");
        Engine::LayoutRect::Ensure(object)->SetSizeDelta({400.0f, 200.0f});
        object->AddComponent<Brevant::UI::UIPopupInner>();
        column = object->AddComponent<Engine::ColumnLayout>();
        popup = object->AddComponent<DialogController>();
        popup->view = object->AddComponent<UIDialogView>();
        popup->SetContentSize();
    }
    UITests::UIPopupFramePrefab* Frame() {
        UITests::UIPopupFramePrefab::ClassData data;
        data.objPopupContents = popup->GetSceneObject();
        return Layer()->OpenPopup(std::move(data));
    }
    // The popup grows, and a layout pass gives its slot the new height.
    void Grow(float height) {
        // The slot is the popup's parent, which exists once Frame has placed the popup, so Grow
        // must come after Frame. Both rectangles are set because the test does the layout pass's
        // work by hand.
        popup->GetTransform()->GetLayoutRect()->SetSizeDelta({400.0f, height});
        popup->GetTransform()->Parent()->GetLayoutRect()->SetSizeDelta({400.0f, height});
    }

    DialogController* popup = nullptr;
    Engine::ColumnLayout* column = nullptr;
};

// The 0.5 s animator keeps the popup in its opening state while it grows. Going from 200 to 320
// has to add the same 120 to the frame's height. At sixty frames a second the column is still off
// after 4 frames, about 0.07 s, and back on after 9, 0.15 s.
TEST_F(UIControllerFittingTest, TheFrameFollowsThePopupsHeightWhileItOpensAndTheColumnIsRebuilt) {
    Frames(3);
    UITests::UIPopupFramePrefab* frame = Frame();
    const float framedHeight = frame->FrameRect().SizeDelta().y;
    UITests::AddAnimator(*popup->view, 0.5f);
    popup->playOpen(nullptr);
    Frames(1);
    EXPECT_EQ(frame->ContentsPreferredSize().y, 200.0f) << "nothing changed since it was framed";

    Grow(320.0f);
    Frames(1);
    EXPECT_EQ(frame->ContentsPreferredSize().y, 320.0f);
    EXPECT_EQ(frame->FrameRect().SizeDelta().y, framedHeight + 120.0f);
    EXPECT_FALSE(column->Enabled());
    Frames(3);
    EXPECT_FALSE(column->Enabled()) << "the column comes back a tenth of a second later";
    Frames(5);
    EXPECT_TRUE(column->Enabled());

    // By now 40 frames have passed since playOpen, about 0.67 s, so the 0.5 s enter is over. The
    // growth to 500 must then leave the frame's value at 320.
    Frames(30);
    ASSERT_EQ(popup->state, State::Open);
    Grow(500.0f);
    Frames(2);
    EXPECT_EQ(frame->ContentsPreferredSize().y, 320.0f) << "an open popup is no longer watched";
    EXPECT_TRUE(column->Enabled());
}

// Without playOpen the popup never reaches the open state that ends the watching. Two growths are
// needed: the second shows that the routine carries on after it has handled a change. The 10
// frames after each leave time for the column to come back.
TEST_F(UIControllerFittingTest, APopupThatNeverOpensIsWatchedForAsLongAsItLives) {
    UITests::UIPopupFramePrefab* frame = Frame();
    Frames(1);
    for (float height : {260.0f, 300.0f}) {
        Grow(height);
        Frames(10);
        EXPECT_EQ(frame->ContentsPreferredSize().y, height);
    }
}

}  // namespace ControllerTests
}  // namespace
