#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "ui/PopupFixture.h"
#include "ui/popup/UIPopupInner.h"

namespace UITests {
namespace {

using Brevant::UI::UIPopupInner;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UIPopupFrameTest : public PopupFixture {
protected:
    // Contents of the caller's own, linked to their frame through a UIPopupInner.
    static Engine::SceneObject* Contents() {
        Engine::SceneObject* contents = Engine::SceneObject::Create("Contents");
        contents->AddComponent<UIPopupInner>();
        return contents;
    }

    UIPopupFramePrefab* Open(UIPopupFramePrefab::ClassData data) {
        return Layer()->OpenPopup(std::move(data));
    }
};

TEST_F(UIPopupFrameTest, EachModeShowsItsParts) {
    struct Case {
        Mode mode;
        bool bottomBlock, yesAndNo, bottomClose, bottomLine;
    };
    // Parts a mode leaves alone stay as a new frame has them: bottom block and close shown, Yes, No and
    // the bottom line hidden.
    const Case cases[] = {
        {Mode::Normal, true, false, true, false},
        {Mode::BottomHide, true, false, false, true},
        {Mode::CloseOnly, false, false, true, true},
        {Mode::YesNo, true, true, false, false},
        {Mode::NormalBottomBlockHide, false, false, true, false},
        {Mode::NormalLineMini, true, false, true, false},
        {Mode::TopBottomLineMini, false, false, true, true},
        {Mode::NormalAndYesNo, true, true, true, false},
        {static_cast<Mode>(8), true, false, true, false},
    };
    for (const Case& c : cases) {
        UIPopupFramePrefab::ClassData data;
        data.popupMode = c.mode;
        data.objPopupContents = Contents();
        UIPopupFramePrefab* frame = Open(std::move(data));
        const int mode = static_cast<int>(c.mode);
        EXPECT_EQ(frame->BottomBlock().ActiveSelf(), c.bottomBlock) << "mode " << mode;
        EXPECT_EQ(frame->ButtonBlock().ActiveSelf(), c.yesAndNo) << "mode " << mode;
        EXPECT_EQ(frame->ButtonYes().IsInteractable(), c.yesAndNo) << "mode " << mode;
        EXPECT_EQ(frame->BottomClose().IsInteractable(), c.bottomClose) << "mode " << mode;
        EXPECT_EQ(frame->BottomLine().ActiveSelf(), c.bottomLine) << "mode " << mode;
    }
}

TEST_F(UIPopupFrameTest, ButtonTextsAreShownOnlyInTheModesWithYesAndNo) {
    for (Mode mode : {Mode::Normal, Mode::YesNo, Mode::NormalAndYesNo}) {
        UIPopupFramePrefab::ClassData data;
        data.popupMode = mode;
        data.objPopupContents = Contents();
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
    EXPECT_EQ(InnerText(*Open(defaults)), "お知らせ");

    UIPopupFramePrefab::ClassData nameEntry;
    nameEntry.popupMode = Mode::TopBottomLineMini;
    nameEntry.strTitle = "名前";
    nameEntry.objPopupContents = Contents();
    UIPopupFramePrefab* frame = Open(std::move(nameEntry));
    EXPECT_EQ(frame->TitleText(), "");
    EXPECT_EQ(frame->GetData().strTitle, "");
}

TEST_F(UIPopupFrameTest, YesThatDoesNotCloseRunsItsActionAtEachClick) {
    UIPopupFramePrefab::ClassData data;
    data.popupMode = Mode::NormalAndYesNo;
    data.objPopupContents = Contents();
    data.IsYesToClose = false;
    data.actionYes = Record("next");
    data.actionClose = Record("closed");
    UIPopupFramePrefab* frame = Open(std::move(data));
    frame->ButtonYes().Press();
    frame->ButtonYes().Press();
    EXPECT_THAT(calls, ElementsAre("next", "next"));
    EXPECT_TRUE(Layer()->GetIsPopupViewing());
    frame->BottomClose().Press();
    frame->OnClickYes();
    EXPECT_THAT(calls, ElementsAre("next", "next", "closed", "next")) << "also while closing";
}

TEST_F(UIPopupFrameTest, NoRunsItsOwnActionAndStaysOrTakesTheClosePath) {
    UIPopupFramePrefab::ClassData withNo;
    withNo.popupMode = Mode::YesNo;
    withNo.actionNo = Record("back");
    withNo.actionClose = Record("closed");
    UIPopupFramePrefab* frame = Open(std::move(withNo));
    frame->ButtonNo().Press();
    EXPECT_THAT(calls, ElementsAre("back"));
    EXPECT_TRUE(Layer()->GetIsPopupViewing());
    Layer()->ClosePopupFlont();
    EXPECT_THAT(calls, ElementsAre("back", "closed")) << "the back key closes, never answers No";

    calls.clear();
    UIPopupFramePrefab::ClassData withoutNo;
    withoutNo.popupMode = Mode::YesNo;
    withoutNo.actionClose = Record("closed");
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
    EXPECT_EQ(contents->GetTransform()->Parent()->GetSceneObject()->Name(), "Contents");
    EXPECT_EQ(contents->GetTransform()->Parent()->Parent(), frame->GetTransform());

    auto* inner = contents->GetComponent<UIPopupInner>();
    ASSERT_EQ(inner->PopupFrame(), frame);
    inner->SetActiveButtonYesInteractable(false);
    frame->ButtonYes().Press();
    EXPECT_THAT(calls, ElementsAre("opened")) << "a Yes button that is not interactable does nothing";
    inner->SetActiveButtonYesInteractable(true);
    inner->PopupYes();
    EXPECT_THAT(calls, ElementsAre("opened", "yes"));
    Frames(1);
    EXPECT_EQ(Engine::SceneObject::Find("Contents", true), nullptr);
}

TEST_F(UIPopupFrameTest, TheFrontFrameClosesFirstAndTheLayerShowsPopupsUntilTheLastLeaves) {
    for (const char* name : {"back", "front"}) {
        UIPopupFramePrefab::ClassData data;
        data.objPopupContents = Contents();
        data.actionClose = Record(name);
        Open(std::move(data));
    }
    Layer()->ClosePopupFlont();
    EXPECT_THAT(calls, ElementsAre("front"));
    EXPECT_TRUE(Layer()->GetIsPopupViewing());
    Layer()->ClosePopupFlont();
    EXPECT_THAT(calls, ElementsAre("front", "back"));
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
    Layer()->ClosePopupFlont();
    EXPECT_THAT(calls, ElementsAre("front", "back")) << "nothing to close";
}

TEST_F(UIPopupFrameTest, DestroyingAFrameDropsItsCallbacks) {
    UIPopupFramePrefab::ClassData data;
    data.popupMode = Mode::CloseOnly;
    data.actionClose = Record("closed");
    UIPopupFramePrefab* frame = Open(std::move(data));
    Engine::Destroy(frame->GetSceneObject());
    Frames(1);
    Layer()->ClosePopupFlont();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
}

}  // namespace
}  // namespace UITests
