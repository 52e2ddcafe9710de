/*
 * Covers the OK and Yes/No dialogs in both their forms: opened in a shared popup frame, and built
 * by hand as components with a view of their own. In the framed form, each close passes through an
 * optional suspend handler, then runs one answer callback and leaves the stack. Record writes a
 * name into calls, while Hold writes "held" and keeps the go-on function in held, for the test to
 * call when it likes. Further tests cover the sorting order of a dialog view and its binding to a
 * touch checker.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Canvas.h"
#include "engine/ui/TextWidget.h"
#include "ui/PopupFixture.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/dialogs/UIDialogYesNo.h"
#include "ui/dialogs/UIDialogYesNoView.h"
#include "ui/touch/UITouchCheck.h"

namespace UITests {
namespace {

using Brevant::UI::UIDialogOk;
using Brevant::UI::UIDialogYesNo;
using ::testing::ElementsAre;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class UIDialogTest : public PopupFixture {};

TEST_F(UIDialogTest, OkDialogShowsItsMessageInACloseOnlyFrameWithOneCloseButton) {
    UIPopupFramePrefab* frame = UIDialogOk::Open("メンテナンス中です", Record("ok"));
    EXPECT_EQ(frame->GetData().popupMode, Mode::CloseOnly);
    EXPECT_EQ(frame->TitleText(), "");
    EXPECT_EQ(InnerText(*frame), "メンテナンス中です");
    EXPECT_TRUE(frame->BottomClose().IsInteractable());
    EXPECT_FALSE(frame->ButtonYes().IsInteractable());
    EXPECT_FALSE(frame->ButtonNo().IsInteractable());
    EXPECT_TRUE(Layer()->GetIsPopupViewing());

    // The callback and the removal from the stack happen within the press. Destroying the objects
    // takes until the next frame, which is why one is run before the searches by type.
    frame->BottomClose().Press();
    EXPECT_THAT(calls, ElementsAre("ok"));
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
    Frames(1);
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<UIPopupFramePrefab>(), nullptr)
        << "the frame and its text contents are destroyed";
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<Brevant::UI::UIPopupInnerText>(), nullptr);
}

TEST_F(UIDialogTest, OkDialogRunsOnOkOnceWhicheverWayItCloses) {
    struct Case {
        const char* way;
        std::function<void(UIPopupFramePrefab&)> close;
    };
    // The two double closes matter most: the second one comes when the frame has already left the
    // stack, and it must not run the callback again.
    const Case cases[] = {
        {"close button", [](UIPopupFramePrefab& frame) { frame.BottomClose().Press(); }},
        {"back key", [](UIPopupFramePrefab&) { UIPopupController::Instance()->ClosePopupFlont(); }},
        {"closed twice",
         [](UIPopupFramePrefab& frame) {
             frame.Close();
             frame.Close();
         }},
        {"closed, then the back key",
         [](UIPopupFramePrefab& frame) {
             frame.Close();
             UIPopupController::Instance()->ClosePopupFlont();
         }},
    };
    for (const Case& c : cases) {
        calls.clear();
        UIPopupFramePrefab* frame = UIDialogOk::Open("message", Record("ok"));
        c.close(*frame);
        EXPECT_THAT(calls, ElementsAre("ok")) << c.way;
        EXPECT_FALSE(Layer()->GetIsPopupViewing()) << c.way;
        // Lets the closed frame be destroyed before the next case opens its own.
        Frames(1);
    }
}

TEST_F(UIDialogTest, OkDialogSuspendHoldsEveryCloseUntilItGoesOn) {
    // The third argument is the suspend handler. It is asked before the close takes effect, so
    // until the go-on is called, ok is not reported and the popup stays on the stack.
    UIPopupFramePrefab* frame = UIDialogOk::Open("message", Record("ok"), Hold());
    frame->BottomClose().Press();
    EXPECT_THAT(calls, ElementsAre("held"));
    EXPECT_TRUE(Layer()->GetIsPopupViewing());
    EXPECT_FALSE(frame->IsClosing()) << "a held frame stays usable";

    Layer()->ClosePopupFlont();
    EXPECT_THAT(calls, ElementsAre("held", "held")) << "a further close asks the handler again";

    // Works on a copy, so that both calls below go to the same go-on function whatever becomes of
    // the fixture's member. The second call comes after the close and must do nothing.
    std::function<void()> proceed = held;
    proceed();
    EXPECT_THAT(calls, ElementsAre("held", "held", "ok"));
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
    proceed();
    EXPECT_THAT(calls, ElementsAre("held", "held", "ok")) << "going on twice reports once";
}

TEST_F(UIDialogTest, OkDialogWithATitle) {
    UIPopupFramePrefab* frame = UIDialogOk::Open("お知らせ", "本文", Record("ok"), nullptr);
    EXPECT_EQ(frame->TitleText(), "お知らせ");
    EXPECT_EQ(InnerText(*frame), "本文");
    frame->BottomClose().Press();
    EXPECT_THAT(calls, ElementsAre("ok"));
}

TEST_F(UIDialogTest, YesNoDialogShowsYesAndNoWithoutACloseButton) {
    // The frame has no close button here, so the player leaves by Yes, No or the back key. No
    // button texts are given, which makes the dialog use its defaults.
    UIPopupFramePrefab* frame = UIDialogYesNo::Open("続けますか？", Record("yes"), Record("no"));
    EXPECT_EQ(frame->GetData().popupMode, Mode::YesNo);
    EXPECT_EQ(frame->TitleText(), "");
    EXPECT_EQ(InnerText(*frame), "続けますか？");
    EXPECT_TRUE(frame->ButtonYes().IsInteractable());
    EXPECT_TRUE(frame->ButtonNo().IsInteractable());
    EXPECT_FALSE(frame->BottomClose().IsInteractable());
    EXPECT_EQ(frame->ButtonYesText(), "了解") << "the catalog's OK";
    EXPECT_EQ(frame->ButtonNoText(), "取消") << "the catalog's Cancel";
}

TEST_F(UIDialogTest, YesNoDefaultButtonsAreFixedTextsWhileTheCameraSceneIsShown) {
    // The flag is set before Open because the default texts depend on it: when it is false they
    // are OK and キャンセル in place of the catalog's 了解 and 取消.
    Brevant::Define::GameDefine::CameraOnLine() = false;
    UIPopupFramePrefab* frame = UIDialogYesNo::Open("撮影を終えますか？", nullptr, nullptr);
    EXPECT_EQ(frame->ButtonYesText(), "OK");
    EXPECT_EQ(frame->ButtonNoText(), "キャンセル");
    EXPECT_EQ(InnerText(*frame), "撮影を終えますか？");
}

TEST_F(UIDialogTest, YesNoDialogWithTextsAndATitle) {
    // This dialog stays open while the titled one is opened over it, so two frames are on the
    // stack at once.
    UIPopupFramePrefab* texts =
        UIDialogYesNo::Open("再送しますか？", "再送", Record("yes"), "やめる", Record("no"));
    EXPECT_EQ(texts->TitleText(), "");
    EXPECT_EQ(texts->ButtonYesText(), "再送");
    EXPECT_EQ(texts->ButtonNoText(), "やめる");

    UIPopupFramePrefab* titled = UIDialogYesNo::Open("確認", "購入しますか？", "買う", Record("buy"), "戻る",
                                                     Record("back"), nullptr, nullptr);
    EXPECT_EQ(titled->TitleText(), "確認");
    EXPECT_EQ(InnerText(*titled), "購入しますか？");
    EXPECT_EQ(titled->ButtonYesText(), "買う");
    EXPECT_EQ(titled->ButtonNoText(), "戻る");
    // Answers the newer dialog first and then the older one. The result "buy", "no" shows that
    // each frame keeps its own callbacks.
    titled->ButtonYes().Press();
    texts->ButtonNo().Press();
    EXPECT_THAT(calls, ElementsAre("buy", "no"));
}

TEST_F(UIDialogTest, YesNoDialogAnswersNoForEveryCloseButYes) {
    struct Case {
        const char* way;
        std::function<void(UIPopupFramePrefab&)> answer;
        const char* expected;
    };
    // The first answer wins. After No, a click on Yes changes nothing, and closing after Yes does
    // not add a "no". A close with no answer before it, such as the back key alone, counts as No.
    const Case cases[] = {
        {"Yes", [](UIPopupFramePrefab& frame) { frame.ButtonYes().Press(); }, "yes"},
        {"No", [](UIPopupFramePrefab& frame) { frame.ButtonNo().Press(); }, "no"},
        {"back key", [](UIPopupFramePrefab&) { UIPopupController::Instance()->ClosePopupFlont(); }, "no"},
        {"No, then Yes",
         [](UIPopupFramePrefab& frame) {
             // Calls the click handlers directly, so that the second answer reaches the frame even
             // if its button could no longer be pressed.
             frame.OnClickNo();
             frame.OnClickYes();
         },
         "no"},
        {"Yes, then the back key",
         [](UIPopupFramePrefab& frame) {
             frame.OnClickYes();
             frame.Close();
         },
         "yes"},
    };
    for (const Case& c : cases) {
        calls.clear();
        UIPopupFramePrefab* frame = UIDialogYesNo::Open("question", Record("yes"), Record("no"));
        c.answer(*frame);
        EXPECT_THAT(calls, ElementsAre(c.expected)) << c.way;
        EXPECT_FALSE(Layer()->GetIsPopupViewing()) << c.way;
        Frames(1);
    }
}

TEST_F(UIDialogTest, YesNoSuspendHandlersKeepTheDialogUntilTheirAnswerMayGoOn) {
    // The last two arguments are the suspend handlers for Yes and for No. Only Yes is held here,
    // and the second dialog below holds only No.
    UIPopupFramePrefab* frame =
        UIDialogYesNo::Open("送信しますか？", Record("yes"), Record("no"), Hold(), nullptr);
    frame->ButtonYes().Press();
    EXPECT_THAT(calls, ElementsAre("held"));
    EXPECT_TRUE(Layer()->GetIsPopupViewing()) << "the dialog stays while the request runs";
    held();
    EXPECT_THAT(calls, ElementsAre("held", "yes"));
    EXPECT_FALSE(Layer()->GetIsPopupViewing());

    calls.clear();
    UIDialogYesNo::Open("送信しますか？", Record("yes"), Record("no"), nullptr, Hold());
    // The back key counts as No, so it must stop at No's handler too, and it reports "no" only
    // after the go-on.
    Layer()->ClosePopupFlont();
    EXPECT_THAT(calls, ElementsAre("held"));
    held();
    EXPECT_THAT(calls, ElementsAre("held", "no"));
}

TEST_F(UIDialogTest, ADialogOpenedByTheAnswerOfAnotherStaysOnTheStack) {
    // The second dialog opens from inside the first one's close. The close must take away the
    // first dialog itself and not whatever is on top by then, or the new dialog would vanish at
    // once.
    UIDialogOk::Open("first", [this] { UIDialogOk::Open("second", Record("second closed")); });
    Layer()->ClosePopupFlont();
    ASSERT_TRUE(Layer()->GetIsPopupViewing());
    Layer()->ClosePopupFlont();
    EXPECT_THAT(calls, ElementsAre("second closed"));
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
}

TEST_F(UIDialogTest, AHeldDialogDestroyedWithItsSceneIgnoresALateGoOn) {
    UIPopupFramePrefab* frame = UIDialogOk::Open("message", Record("ok"), Hold());
    frame->BottomClose().Press();
    // Destroys the frame while its close is still held, as happens when a scene goes away during a
    // request.
    Engine::Destroy(frame->GetSceneObject());
    Frames(1);
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
    // The go-on function outlives the frame it was made for. Calling it must neither touch the
    // destroyed frame nor report ok, so calls keeps only the "held" from the press.
    held();
    EXPECT_THAT(calls, ElementsAre("held"));
}

TEST_F(UIDialogTest, ADialogViewComesInFrontOfAllButTheBusySign) {
    struct Case {
        const char* what;
        std::vector<int> onScreen;
        int expected;
    };
    // The view asks for order 3 and is raised to one above the highest other canvas if that is not
    // lower. 100 on screen gives 101. The busy sign's 28671 is left out of the comparison, so
    // 28671 alone gives 3, and together with 40 it gives 41.
    const Case cases[] = {
        {"alone", {}, 3},
        {"over an overlay of order 100", {100}, 101},
        {"under only the busy sign", {28671}, 3},
        {"over a peer, the busy sign passed over", {28671, 40}, 41},
    };
    // The fixture's popup layer lies over every screen; here it stays at the bottom, so that the table's
    // screens alone decide.
    Layer()->GetSceneObject()->GetComponent<Engine::Canvas>()->SetSortingOrder(0);
    for (const Case& c : cases) {
        std::vector<Engine::SceneObject*> made;
        for (int order : c.onScreen) {
            made.push_back(Engine::SceneObject::Create("Screen"));
            made.back()->AddComponent<Engine::Canvas>()->SetSortingOrder(order);
        }
        Engine::SceneObject* popup = Engine::SceneObject::Create("Popup");
        // The canvas is added before the order is set, because the view writes the result to the
        // canvas on its own object.
        auto* canvas = popup->AddComponent<Engine::Canvas>();
        popup->AddComponent<Brevant::UI::UIDialogView>()->SetSortingOrder(3);
        EXPECT_EQ(canvas->SortingOrder(), c.expected) << c.what;
        made.push_back(popup);
        // The screens of this case have to be gone before the next one starts; a leftover canvas
        // of order 100 would raise every later result.
        for (Engine::SceneObject* object : made) {
            Engine::Destroy(object);
        }
        Frames(1);
    }
}

TEST_F(UIDialogTest, ADialogViewWithoutCanvasOrCheckerIsLeftAsItIs) {
    Engine::SceneObject* bare = Engine::SceneObject::Create("Bare");
    auto* view = bare->AddComponent<Brevant::UI::UIDialogView>();
    Brevant::UI::UITouchCheck::Context context;
    // With no canvas and no checker on the object, both calls must pass quietly, and neither may
    // add the missing component.
    view->SetSortingOrder(3);
    view->InitDisplay(context);
    EXPECT_EQ(bare->GetComponent<Engine::Canvas>(), nullptr);

    auto* checker = bare->AddComponent<Brevant::UI::UITouchCheck>();
    // The checker was added after the first InitDisplay, so only this second call can bind it to
    // the context.
    view->InitDisplay(context);
    context.SetTouchEnable(false);
    EXPECT_FALSE(checker->isTouchEnable()) << "the checker follows the context it was bound to";
}

// Makes a text widget on a child object of its own, so that one dialog can hold several labels
// under different names.
Engine::Ref<Engine::TextWidget> Label(Engine::SceneObject& parent, const char* name) {
    return Engine::SceneObject::Create(name, parent.GetTransform())->AddComponent<Engine::TextWidget>();
}

TEST_F(UIDialogTest, AnOkDialogOfItsOwnTemplateShowsItsTextsAndReportsEachClickUntilItGoes) {
    Engine::SceneObject* object = Engine::SceneObject::Create("OkDialog");
    // Built by hand with no popup frame, so init has to be called here to set the texts and the
    // state.
    auto* dialog = object->AddComponent<UIDialogOk>();
    dialog->view = object->AddComponent<Brevant::UI::UIDialogOkView>();
    dialog->view->mainMessage = Label(*object, "Message");
    dialog->view->buttonMessaage = Label(*object, "Button");
    dialog->init("通信に失敗しました", "閉じる");
    EXPECT_EQ(dialog->state, Brevant::UI::UIControllerBase::State::Open) << "a view without animators";
    EXPECT_EQ(dialog->view->mainMessage->Text(), "通信に失敗しました");
    EXPECT_EQ(dialog->view->buttonMessaage->Text(), "閉じる");
    dialog->UpdateText("再試行します", "OK");
    EXPECT_EQ(dialog->view->mainMessage->Text(), "再試行します");

    // No callback is set yet, so this click does nothing. The two clicks after the assignment give
    // the two entries in calls; unlike a framed dialog, this one reports every click.
    dialog->OnClick();
    dialog->OnOk = Record("ok");
    dialog->OnClick();
    dialog->OnClick();
    EXPECT_THAT(calls, ElementsAre("ok", "ok"));
    // Hides the fixture's member of the same name within this test. The callback's copy raises the
    // use count to 2, and it drops back to 1 only when the destroyed dialog lets the callback go.
    auto held = std::make_shared<int>(0);
    dialog->OnOk = [held] {};
    Engine::Destroy(object);
    Frames(1);
    EXPECT_EQ(held.use_count(), 1) << "the callback is let go with the dialog";
}

TEST_F(UIDialogTest, AYesNoDialogOfItsOwnTemplatePutsTheNegativeLeftAndThePositiveRight) {
    struct Case {
        const char* what;
        bool plain, rich;
    };
    // A view may carry plain labels, rich ones, both or neither; init has to fill those present
    // and skip the null ones.
    for (const Case& c : {Case{"plain labels", true, false}, Case{"rich labels", false, true},
                          Case{"both", true, true}, Case{"no labels", false, false}}) {
        Engine::SceneObject* object = Engine::SceneObject::Create("YesNoDialog");
        auto* dialog = object->AddComponent<UIDialogYesNo>();
        auto* view = object->AddComponent<Brevant::UI::UIDialogYesNoView>();
        dialog->view = view;
        view->mainMessage = Label(*object, "Message");
        if (c.plain) {
            view->leftTitle = Label(*object, "Left");
            view->rightTitle = Label(*object, "Right");
        }
        if (c.rich) {
            view->leftTitleTM = Label(*object, "LeftTM");
            view->rightTitleTM = Label(*object, "RightTM");
        }
        // The positive text is passed first but belongs on the right: はい goes to the right label
        // and いいえ to the left.
        dialog->init("削除しますか？", "はい", "いいえ");
        EXPECT_EQ(view->mainMessage->Text(), "削除しますか？") << c.what;
        // A missing label gives a null pointer and passes the check, so one loop serves all four
        // cases.
        for (auto* left : {view->leftTitle.Get(), view->leftTitleTM.Get()}) {
            EXPECT_TRUE(!left || left->Text() == "いいえ") << c.what;
        }
        for (auto* right : {view->rightTitle.Get(), view->rightTitleTM.Get()}) {
            EXPECT_TRUE(!right || right->Text() == "はい") << c.what;
        }
        Engine::Destroy(object);
    }
    // A fresh dialog without a view: clicks need only the callbacks.
    Engine::SceneObject* object = Engine::SceneObject::Create("YesNoDialog");
    auto* dialog = object->AddComponent<UIDialogYesNo>();
    dialog->OnYes = Record("yes");
    // OnNo is still empty, so this click reports nothing, and above all not "yes", the only
    // callback set so far.
    dialog->OnNoClick();
    dialog->OnNo = Record("no");
    dialog->OnNoClick();
    dialog->OnYesClick();
    EXPECT_THAT(calls, ElementsAre("no", "yes"));
}

}  // namespace
}  // namespace UITests
