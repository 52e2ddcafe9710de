/*
 * Tests the collection book's pages as built scenes: big category rows that fold open, the mini
 * category grid, the all-cards view and the offline page. A fixture builds the page from
 * CollectionBookTemplate, a test opens it with a list of collected ids, emits button clicks and
 * runs frames, then reads texts, heights and tiles from the live widgets. RecordingBook notes
 * opened cards and departures instead of changing scenes. Filters and caches go through the
 * key-value store and have to be saved before the step that reads them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CollectionBookFixture.h"
#include "engine/layout/GridLayout.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "player/prefs/AppliStatusCache.h"
#include "player/prefs/CardCollectionBookCache.h"
#include "player/prefs/MemberFilter.h"
#include "scenes/cards/collection/CollectionBigCategoryListPrefab.h"
#include "scenes/cards/collection/CollectionBookTemplate.h"
#include "scenes/cards/collection/CollectionMiniCategoryListPrefab.h"
#include "scenes/cards/collection/PageCollectionBookBase.h"
#include "scenes/cards/collection/PageCollectionBookCardListView.h"
#include "scenes/cards/collection/PageCollectionBookView.h"
#include "scenes/cards/collection/PageCollectionCardListPrefab.h"
#include "scenes/cards/collection/PageOffLineCollectionBook.h"
#include "storage/kvs/KvsManager.h"
#include "support/TestCatalogs.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupInnerText.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace CollectionBookPagesTests {

using namespace Brevant::Scenes::BrightwingShop;
using Brevant::App::ClientData::Prefs::CardCollectionBookCache;
using Brevant::Core::Manager::KvsManager;
using Tile = PageCollectionBookModel::CardTile;

// A page over the book's own templates that tells where it would go instead of going.
class RecordingBook : public PageCollectionBookBase {
public:
    // Builds a server-like answer holding the ids alone. The data is set before the view, and
    // changeView(false) starts the page on the categories; calling it again replaces the record of
    // a page already built.
    void Initialize(std::vector<std::int64_t> ids) {
        CollectionBookDataRes res;
        res.getCollectionBookList.cardMstIdList.assign(ids.begin(), ids.end());
        SetCollectionBookData(res);
        changeView(false);
    }
    // Gets just the taps the page lets through, so an empty list after a tap proves that the page
    // held it back.
    void OnClickCard(const Tile& tile) override { opened.push_back(tile.cardMstId); }
    int leaves = 0;
    std::vector<std::int64_t> opened;

protected:
    void leave() override { ++leaves; }
};

class CollectionBookPagesTest : public CollectionBookTests::CollectionBookFixture {
protected:
    void SetUp() override {
        CollectionBookFixture::SetUp();
        Engine::SceneObject* root = Engine::SceneObject::Create("SceneCollectionBook");
        Brevant::UI::ScreenCanvas::Add(*root);
        Engine::SceneObject* page = Engine::SceneObject::Create("Page", root->GetTransform());
        book = page->AddComponent<RecordingBook>();
        // The component has to be on the page first, because Build takes it as an argument along
        // with the object.
        CollectionBookTemplate::Build(*page, *book);
    }

    void open(std::vector<std::int64_t> ids) {
        book->Initialize(std::move(ids));
        // Gives the rows and their layout two frames to settle before a test reads them.
        Frames(2);
    }
    void tap(Engine::SceneObject* object) {
        // A fatal assertion in a helper ends the helper and not the test: it marks the test failed
        // and the test goes on.
        ASSERT_NE(object, nullptr);
        // Emits the click directly, so no pointer position or hit test is involved, and a button
        // can be tapped wherever it lies.
        object->GetComponent<Brevant::UI::UIButton>()->Clicked.Emit();
        Frames(1);
    }
    void tapButton(const char* path) {
        // The path is looked up from the page's own transform, so it is relative to the page and
        // not to the scene root.
        Engine::Transform* found = book->GetTransform()->Find(path);
        ASSERT_NE(found, nullptr) << path;
        tap(found->GetSceneObject());
    }
    std::vector<CollectionBigCategoryListPrefab*> rows() const { return book->viewCategoryList->Rows(); }
    static Engine::SceneObject* header(CollectionBigCategoryListPrefab* row) {
        return row->GetTransform()->Find("Header")->GetSceneObject();
    }
    static std::vector<CollectionMiniCategoryListPrefab*> minis(CollectionBigCategoryListPrefab* row) {
        // The true includes inactive objects, so the mini rows of a folded row are found as well.
        return row->GetSceneObject()->GetComponentsInChildren<CollectionMiniCategoryListPrefab>(true);
    }
    // Axis 1 is the vertical one. The fold animates this preferred height, from 0 when shut to the
    // height of the grid when open.
    static float maskHeight(CollectionBigCategoryListPrefab* row) { return row->layoutMask->Along(1).preferred; }
    // The records of the active tiles of a grid.
    static std::vector<Tile> shown(const Brevant::UI::ListScrollViewLoop& grid) {
        std::vector<Tile> tiles;
        for (Engine::SceneObject* cell : grid.GetObjList()) {
            // The grid keeps inactive cells in its list; they are skipped, as their data isn't on
            // show.
            if (cell->ActiveSelf()) {
                tiles.push_back(cell->GetComponent<PageCollectionCardListPrefab>()->Data());
            }
        }
        return tiles;
    }
    PageCollectionBookCardListView& cards() { return *book->viewCardList; }
    PageCollectionBookView& categories() { return *book->viewCategoryList; }

    TestSupport::ScopedTestCatalogs catalogs{BREVANT_TEST_LOCALES_DIR};
    RecordingBook* book = nullptr;
};

TEST_F(CollectionBookPagesTest, TheBigRowsShowTheirCountsAndTheirMiniRowsUnderThem) {
    // Collected are one card of 100, one of 200 and an id the catalogue lacks, which counts
    // nowhere.
    open({13, 31, 999});
    const auto list = rows();
    // 100, 200 and 300; category 400 has no cards and gets no row.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->textNum->Text(), "1");
    // Counted by base, not by card: 100 holds cards 13, 14, 23 and 61, but 13 and 14 are one base,
    // which makes 3. In the mini row 100/10 the same rule gives 2.
    EXPECT_EQ(list[0]->textMax->Text(), "/3");
    EXPECT_EQ(list[1]->textNum->Text(), "1");
    EXPECT_EQ(list[2]->Data().CategoryBigId, 300);
    EXPECT_TRUE(minis(list[2]).empty()) << "the unlisted mini code";
    ASSERT_EQ(minis(list[0]).size(), 2u);
    EXPECT_EQ(minis(list[0])[0]->textTitle->Text(), "Orbetta A");
    EXPECT_EQ(minis(list[0])[0]->textNum->Text(), "1");
    EXPECT_EQ(minis(list[0])[0]->textNumMax->Text(), "/2");
    EXPECT_EQ(maskHeight(list[0]), 0.0f) << "folded shut at first";
}

TEST_F(CollectionBookPagesTest, ABigCodePicksItsGroundAndIcon) {
    open({});
    CollectionBigCategoryListPrefab* row = rows()[0];
    struct Case {
        std::int32_t code;
        int ground;
        int icon;
    };
    // The same row is filled again for each code, so a case also shows that the pictures of the
    // code before are replaced. The hundreds pick the ground: 1xx takes 0 and 2xx takes 1.
    for (const Case& c : {Case{100, 0, 0}, Case{180, 0, 2}, Case{203, 1, 3}, Case{280, 1, 2}, Case{299, 1, 1}}) {
        PageCollectionBookModel::BigCategory data;
        data.CategoryBigId = c.code;
        row->SetUI(data, &categories());
        EXPECT_EQ(row->imageBg->GetSprite(), row->spriteBg[c.ground]) << c.code;
        EXPECT_EQ(row->imageIcon->GetSprite(), row->spriteIcon[c.icon]) << c.code;
    }
    // The third row has code 300 and was filled when the book opened, so its pictures can be
    // compared with the ones a code could have picked.
    const auto groundBefore = rows()[2]->imageBg->GetSprite();
    const auto iconBefore = rows()[2]->imageIcon->GetSprite();
    for (const auto& sprite : row->spriteBg) {
        EXPECT_NE(groundBefore, sprite) << "a code above 299 keeps the template's ground";
    }
    for (const auto& sprite : row->spriteIcon) {
        EXPECT_NE(iconBefore, sprite) << "and its icon";
    }
}

TEST_F(CollectionBookPagesTest, AFoldOpensToTheMiniRowsAndASecondTapTurnsBackFromWhereItStands) {
    open({});
    CollectionBigCategoryListPrefab* row = rows()[0];
    tap(header(row));
    // Long enough for the fold to finish, which playingAnim() confirms below.
    Frames(60);
    const float open = row->transGrid->Size().y;
    EXPECT_GT(open, 100.0f);
    EXPECT_FLOAT_EQ(maskHeight(row), open);
    EXPECT_FALSE(row->playingAnim());

    tap(header(row));
    // Stops in the middle of the closing: tap() has run one frame and these are five more.
    Frames(5);
    const float midway = maskHeight(row);
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, open);
    tap(header(row));
    // tap() runs a frame of the new opening before the height is read, so it has moved on a
    // little; a quarter of the full height allows for that, while a restart from 0 or from the
    // full height should show.
    EXPECT_NEAR(maskHeight(row), midway, open / 4.0f) << "the reversed fold starts where the last one stood";
    Frames(60);
    EXPECT_FLOAT_EQ(maskHeight(row), open);
}

TEST_F(CollectionBookPagesTest, AMiniRowOpensItsGridAndBackReturnsToTheBigListThenLeaves) {
    open({14});
    CollectionBigCategoryListPrefab* row = rows()[0];
    tap(header(row));
    // The mini row is tapped after the fold has had time to open, as a player would do it.
    Frames(30);
    tap(minis(row)[0]->GetSceneObject());
    EXPECT_TRUE(book->IsCategorySmall());
    EXPECT_TRUE(categories().objCategorySmall->ActiveSelf());
    EXPECT_FALSE(categories().objCategoryBig->ActiveSelf());
    EXPECT_EQ(cards().miniCategoryPrefab->textTitle->Text(), "Orbetta A");
    // Base 1 shows its collected version 14; the duo card 23 is not collected.
    EXPECT_EQ(shown(*cards().scrollLoop), (std::vector<Tile>{{14, true}, {23, false}}));

    // The title row in the grid is the same kind of row as in the list, but here its click must do
    // nothing. Tile 1 is the uncollected 23, tile 0 the collected 14.
    cards().miniCategoryPrefab->OnClick();
    tap(cards().scrollLoop->GetObjList()[1]);
    EXPECT_TRUE(book->opened.empty()) << "neither the title row nor an empty slot opens anything";
    tap(cards().scrollLoop->GetObjList()[0]);
    EXPECT_EQ(book->opened, (std::vector<std::int64_t>{14}));

    // The first back closes the grid and must not count as leaving; the second one, from the big
    // list, does.
    tapButton(CollectionBookTemplate::BackPath);
    EXPECT_FALSE(book->IsCategorySmall());
    EXPECT_TRUE(categories().objCategoryBig->ActiveSelf());
    EXPECT_EQ(book->leaves, 0);
    tapButton(CollectionBookTemplate::BackPath);
    EXPECT_EQ(book->leaves, 1);
}

TEST_F(CollectionBookPagesTest, TheAllCardsViewKeepsTheMiniCategoryUnderItAndBackFromItLeaves) {
    open({31});
    // Row 1 is category 200, whose first mini row is 200/20 with card 31.
    tap(header(rows()[1]));
    Frames(30);
    tap(minis(rows()[1])[0]->GetSceneObject());
    tapButton(CollectionBookTemplate::SwitchPath);
    EXPECT_TRUE(book->IsViewCard());
    EXPECT_TRUE(cards().objBlock->ActiveSelf());
    EXPECT_FALSE(categories().objBlock->ActiveSelf());
    EXPECT_FALSE(cards().notCardTextObj->ActiveSelf());
    // Every catalogue card with a character, whatever is collected.
    EXPECT_EQ(shown(*cards().scrollLoopAllCard).size(), 5u);
    EXPECT_EQ(cards().gridLayoutGroupAll->Padding().left, 0.0f);
    EXPECT_EQ(cards().gridLayoutGroupAll->ChildAlignment(), Engine::LayoutAlignment::UpperCenter)
        << "a grid grown to every row's height keeps its tiles at its top";

    tapButton(CollectionBookTemplate::SwitchPath);
    EXPECT_TRUE(categories().objCategorySmall->ActiveSelf()) << "back to the mini category's grid";
    // Over to the all-cards view once more. Back from there leaves at once, without passing the
    // mini category still open underneath.
    tapButton(CollectionBookTemplate::SwitchPath);
    tapButton(CollectionBookTemplate::BackPath);
    EXPECT_EQ(book->leaves, 1);
}

TEST_F(CollectionBookPagesTest, AShortAllCardsListLiesFromTheLeftAndAnEmptyOneShowsTheText) {
    // The filter is saved before the page opens, and with HasCard set the view keeps collected
    // cards, so the one tile left makes a short list.
    Brevant::App::ClientData::Prefs::MemberFilter::Card filter;
    filter.HasCard = true;
    KvsManager::Instance().SetData(filter);
    open({31});
    tapButton(CollectionBookTemplate::SwitchPath);
    EXPECT_EQ(shown(*cards().scrollLoopAllCard), (std::vector<Tile>{{31, true}}));
    // A short list is pushed in by the inset and aligned left; with the long list in the test
    // before, padding is 0 and tiles are centred.
    EXPECT_EQ(cards().gridLayoutGroupAll->Padding().left, PageCollectionBookCardListView::ShortListInset);
    EXPECT_EQ(cards().gridLayoutGroupAll->ChildAlignment(), Engine::LayoutAlignment::UpperLeft);

    // Opened again on the same page with nothing collected: the tile of 31 must go, and the text
    // for an empty list appears in its place.
    open({});
    EXPECT_TRUE(shown(*cards().scrollLoopAllCard).empty()) << "a new record rebuilds the grid already built";
    EXPECT_TRUE(cards().notCardTextObj->ActiveSelf());
}

// The offline page over the device's cache, with a popup layer for its notice.
class OffLineCollectionBookTest : public CollectionBookTests::CollectionBookFixture {
protected:
    void SetUp() override {
        CollectionBookFixture::SetUp();
        // The popup layer is needed because the page shows its notice as a popup, and the test
        // closes it through UIPopupController::Instance().
        Engine::SceneObject::Create("PopupLayer")->AddComponent<Brevant::UI::UIPopupController>();
        Engine::SceneObject* root = Engine::SceneObject::Create("SceneCollectionBook");
        Brevant::UI::ScreenCanvas::Add(*root);
        Engine::SceneObject* object = Engine::SceneObject::Create("Page", root->GetTransform());
        page = object->AddComponent<PageOffLineCollectionBook>();
        CollectionBookTemplate::Build(*object, *page);
    }
    // The text of the notice in front, empty without one.
    static std::string notice() {
        // Each step may be missing, the frame, its contents or the text part, and each gap ends in
        // an empty string.
        auto* frame = Engine::SceneObject::FindComponentOfType<Brevant::UI::UIPopupFramePrefab>();
        Engine::SceneObject* contents = frame ? frame->GetData().objPopupContents.Get() : nullptr;
        auto* text = contents ? contents->GetComponent<Brevant::UI::UIPopupInnerText>() : nullptr;
        return text ? text->Text() : "";
    }

    TestSupport::ScopedTestCatalogs catalogs{BREVANT_TEST_LOCALES_DIR};
    PageOffLineCollectionBook* page = nullptr;
};

TEST_F(OffLineCollectionBookTest, ACollectedCardWithoutItsPicturesTellsThemMissingWithTheDownloadHintUntilTheEnd) {
    CardCollectionBookCache cache;
    // No picture files are written for these cards, so opening one has to end in the notice.
    cache.cardMstIds = {14, 31};
    KvsManager::Instance().SetData(cache);
    page->Initialize();
    ASSERT_NE(page->Model(), nullptr);
    EXPECT_EQ(page->viewCategoryList->Rows().front()->textNum->Text(), "1") << "built from the cache";
    EXPECT_FALSE(page->IsViewCard());

    page->OnClickCard({14, true});
    EXPECT_EQ(notice(), "カード詳細を開くための\n画像データが不足しています\nゲーム内のカード図鑑より\n一括DLを行ってください");
    // The first popup gets 60 frames to go away; otherwise notice() could find it again and read
    // the old text.
    Brevant::UI::UIPopupController::Instance()->ClosePopupFlont();
    Frames(60);

    Brevant::App::ClientData::Prefs::AppliStatusCache ended;
    // Saved after Initialize() and without a new one, so the page has to look the flag up when the
    // card is clicked.
    ended.isAppliStatusEnd = true;
    KvsManager::Instance().SetData(ended);
    page->OnClickCard({14, true});
    EXPECT_EQ(notice(), "カード詳細を開くための\n画像データが不足しています");
}

}  // namespace CollectionBookPagesTests
}  // namespace
