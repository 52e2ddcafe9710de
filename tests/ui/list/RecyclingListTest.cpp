#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/ScrollArea.h"
#include "support/EngineFixture.h"
#include "ui/list/CommonUIList.h"
#include "ui/list/IScrollInitializedListener.h"
#include "ui/list/InfiniteScroll.h"
#include "ui/list/ItemControllerLimited.h"
#include "ui/list/ScrollListItemBase.h"

namespace UITests {
namespace {
namespace RecyclingListTests {

using Brevant::UI::CommonUIList;
using Brevant::UI::InfiniteScroll;
using Brevant::UI::ItemControllerLimited;
using Brevant::UI::ScrollListItemBase;

constexpr float kRow = 50.0f;
constexpr float kViewHeight = 300.0f;

class ReadyListener : public Engine::Component, public Brevant::UI::IScrollInitializedListener {
public:
    void OnInitializedScroll(CommonUIList& scroll) override { heard.push_back(&scroll); }
    std::vector<CommonUIList*> heard;
};

// A view with a scroll area, its content carrying the list's three parts, rows 50 high.
class RecyclingListTest : public TestSupport::EngineFixture {
protected:
    void build(InfiniteScroll::Direction direction = InfiniteScroll::Direction::Vertical) {
        view = Engine::SceneObject::Create("View");
        Engine::LayoutRect::Ensure(view)->SetSize(200.0f, kViewHeight);
        view->AddComponent<Engine::ScrollArea>();
        listener = view->AddComponent<ReadyListener>();
        Engine::SceneObject* content = Engine::SceneObject::Create("Content", view->GetTransform());
        contentRect = Engine::LayoutRect::Ensure(content);
        contentRect->SetSize(200.0f, 0.0f);
        scroll = content->AddComponent<InfiniteScroll>();
        scroll->direction = direction;
        scroll->itemPrototype = std::make_shared<Engine::Template>("Row", [](Engine::SceneObject& root) {
            Engine::LayoutRect::Ensure(&root)->SetSize(kRow, kRow);
            root.AddComponent<ScrollListItemBase>();
        });
        controller = content->AddComponent<ItemControllerLimited>();
        list = content->AddComponent<CommonUIList>();
        list->infiniteScroll = scroll;
        list->itemControllerLimited = controller;
        scroll->onUpdateItem.Connect([this](int index, Engine::SceneObject*) { shifted.push_back(index); });
        list->OnInitialized.Connect([this](CommonUIList* ready) { announced.push_back(ready); });
        Frames(1);
    }

    // Moves the content to `rows` rows past its start along the list's axis and runs one frame.
    void scrollTo(float rows) {
        const float distance = rows * kRow;
        contentRect->SetAnchoredPosition(scroll->direction == InfiniteScroll::Direction::Vertical
                                             ? Engine::Vec2{0.0f, distance}
                                             : Engine::Vec2{-distance, 0.0f});
        Frames(1);
    }

    std::vector<Engine::SceneObject*> rows() const {
        std::vector<Engine::SceneObject*> found;
        for (Engine::Transform* child : contentRect->GetTransform()->Children()) {
            found.push_back(child->GetSceneObject());
        }
        return found;
    }

    int hiddenRows() const {
        int hidden = 0;
        for (Engine::SceneObject* row : rows()) {
            hidden += row->ActiveSelf() ? 0 : 1;
        }
        return hidden;
    }

    // Every pooled row is placed at the index it was told, along the list's axis.
    void expectRowsAtTheirNumbers() const {
        for (Engine::LayoutRect* row : scroll->itemList()) {
            const int number = row->GetSceneObject()->GetComponent<ScrollListItemBase>()->Number;
            const Engine::Vec2 at = row->AnchoredPosition();
            EXPECT_FLOAT_EQ(scroll->direction == InfiniteScroll::Direction::Vertical ? -at.y : at.x,
                            static_cast<float>(number) * kRow);
        }
    }

    Engine::SceneObject* view = nullptr;
    Engine::LayoutRect* contentRect = nullptr;
    InfiniteScroll* scroll = nullptr;
    ItemControllerLimited* controller = nullptr;
    CommonUIList* list = nullptr;
    ReadyListener* listener = nullptr;
    std::vector<int> shifted;
    std::vector<CommonUIList*> announced;
};

TEST_F(RecyclingListTest, AShortListHidesTheSurplusRowsAndSizesTheContentToItsRows) {
    build();
    list->StartList(3);
    ASSERT_EQ(rows().size(), 9u);
    EXPECT_EQ(hiddenRows(), 6);
    EXPECT_FLOAT_EQ(contentRect->Height(), 3 * kRow);
    for (int i = 0; i < 9; ++i) {
        Engine::SceneObject* row = rows()[i];
        EXPECT_EQ(row->Name(), std::to_string(i));
        EXPECT_EQ(row->ActiveSelf(), i < 3) << i;
    }
}

TEST_F(RecyclingListTest, TheListTellsTheControllersAboveItOnceAndThenStopsItsHandle) {
    build();
    Frames(3);
    EXPECT_EQ(listener->heard, std::vector<CommonUIList*>{list});
    EXPECT_EQ(announced, std::vector<CommonUIList*>{list});
    EXPECT_FALSE(list->Enabled());
    EXPECT_EQ(scroll->scrollRect()->Content(), contentRect);
    EXPECT_FALSE(scroll->scrollRect()->Horizontal());
    EXPECT_TRUE(scroll->scrollRect()->Vertical());
}

TEST_F(RecyclingListTest, AFlingShiftsEveryRowItPassesInOneFrameInOrder) {
    build();
    list->StartList(100);
    scrollTo(2.0f);  // past the first shift point: two rows above the view, less the slack
    ASSERT_EQ(shifted, std::vector<int>{9});
    shifted.clear();
    scrollTo(7.0f);
    EXPECT_EQ(shifted, (std::vector<int>{10, 11, 12, 13, 14}));
    EXPECT_EQ(scroll->currentItemNo(), 6);
    expectRowsAtTheirNumbers();
    EXPECT_EQ(hiddenRows(), 0);
}

TEST_F(RecyclingListTest, PullingPastTheTopHidesTheRowShiftedToIndexMinusOneUntilItComesBackAtTheEnd) {
    build();
    list->StartList(100);
    scrollTo(-0.4f);
    EXPECT_EQ(shifted, std::vector<int>{-1});
    EXPECT_FALSE(scroll->itemList().front()->GetSceneObject()->ActiveSelf());
    shifted.clear();
    scrollTo((kRow - 10.0f + 1.0f) / kRow);  // S - 10 units forward from the top, and a little more
    EXPECT_EQ(shifted, std::vector<int>{8});
    EXPECT_EQ(hiddenRows(), 0);
    expectRowsAtTheirNumbers();
}

TEST_F(RecyclingListTest, ResettingAfterAFarScrollWalksBackToTheFirstRowsWithinAFrame) {
    build();
    list->StartList(100);
    scrollTo(40.0f);
    ASSERT_GT(scroll->currentItemNo(), 30);
    list->ResetList(20);
    Frames(1);
    EXPECT_EQ(scroll->currentItemNo(), 0);
    EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, 0.0f);
    int expected = 0;
    for (Engine::LayoutRect* row : scroll->itemList()) {
        EXPECT_EQ(row->GetSceneObject()->GetComponent<ScrollListItemBase>()->Number, expected++);
        EXPECT_TRUE(row->GetSceneObject()->ActiveSelf());
    }
    expectRowsAtTheirNumbers();
    EXPECT_FLOAT_EQ(contentRect->Height(), 20 * kRow);
}

TEST_F(RecyclingListTest, AHorizontalListRecyclesAlongItsWidth) {
    build(InfiniteScroll::Direction::Horizontal);
    list->StartList(100);
    scrollTo(4.0f);
    EXPECT_EQ(shifted, (std::vector<int>{9, 10, 11}));
    expectRowsAtTheirNumbers();
    EXPECT_TRUE(scroll->scrollRect()->Horizontal());
    EXPECT_FALSE(scroll->scrollRect()->Vertical());
}

TEST_F(RecyclingListTest, AScrollToARowBringsItBelowTheViewAndPinsSmallValuesToTheTop) {
    build();
    struct Case {
        int max;
        int index;
        float startY;
        float expectedY;
    };
    const Case cases[] = {
        {100, 20, 0.0f, 20 * kRow - kViewHeight},
        {100, 3, 500.0f, 0.0f},                      // below zero: the top
        {100, 400, 0.0f, 100 * kRow - kViewHeight},  // past the end: the last row
        {0, 5, 123.0f, 123.0f},                      // no rows: nothing moves
    };
    for (const Case& c : cases) {
        list->StartList(c.max);
        contentRect->SetAnchoredPosition({0.0f, c.startY});
        list->SetScrollPosition(c.index);
        EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, c.expectedY)
            << c.max << " rows, index " << c.index;
    }
}

TEST_F(RecyclingListTest, RowListenersAreGivenTheRowsCurrentNumberAndUnknownEventsAddNothing) {
    build();
    auto* item = rows()[0]->GetComponent<ScrollListItemBase>();
    std::vector<std::pair<int, int>> heard;
    for (int kind : {0, 1, 2, 7}) {
        item->AddListener(static_cast<ScrollListItemBase::Listener>(kind),
                          [&heard, kind](int number) { heard.emplace_back(kind, number); });
    }
    item->UpdateItem(12);
    item->Number = 40;
    item->ListButtonCallBack();
    item->ListLongPressCallBack();
    item->onSelected.Emit(-5);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{2, 12}, {0, 40}, {1, 40}, {0, 40}}));
}

}  // namespace RecyclingListTests
}  // namespace
}  // namespace UITests
