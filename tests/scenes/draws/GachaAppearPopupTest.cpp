/*
 * Tests the popups that list what a draw can give: one with a row for each member, the other with
 * a row for each grade of a point draw. The first tests call the text and counting code directly,
 * without a scene. The others use a fixture that fills the master tables and puts the popup
 * templates in a scene; they open a popup, read its rows and close it through its frame. Rows and
 * closing are waited for by stepping frames, so checks that depend on them come after the wait.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/draws/GachaFeaturedItemModel.h"
#include "scenes/draws/shared/popup/GachaPopUpAppearController.h"
#include "scenes/draws/shared/popup/GachaPopupTemplates.h"
#include "scenes/draws/shared/popup/PointGachaPopUpAppearanceController.h"
#include "scenes/draws/shared/popup/ScrollListItemGachaAppear.h"
#include "scenes/draws/shared/popup/ScrollListItemPointGachaAppear.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"
#include "support/FrameStepping.h"
#include "support/TestCatalogs.h"
#include "ui/popup/UIPopupController.h"

namespace {
namespace GachaAppearPopupTests {

using namespace Brevant::Scenes::Gacha;
using Brevant::Data::TypeMap::MasterData::CostumeMst;
using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
using Brevant::Data::TypeMap::MasterData::MemberMst;
using Brevant::Data::TypeMap::MasterData::PersonalMst;
using Brevant::UI::UIPopupFramePrefab;
using Popup::GachaPopUpAppearController;
using Popup::PointGachaPopUpAppearanceController;
using Popup::ScrollListItemGachaAppear;
using Popup::ScrollListItemPointGachaAppear;
using Grade = ScrollListItemPointGachaAppear::ClassData;
using MemberRecord = GachaFeaturedItemModel::MemberRecord;

TEST(GachaAppearRateTest, ARateShowsThreeDecimalsCutTowardZeroAndNoneShowsADash) {
    struct Case {
        std::int32_t percent;
        const char* text;
    };
    // The rate is in thousandths of a percent: 1500 reads 1.500% and 1 reads 0.001%. Negative
    // values get the dash just as 0 does.
    for (const Case& c : {Case{1500, "1.500%"}, Case{33333, "33.333%"}, Case{100000, "100.000%"}, Case{1, "0.001%"},
                          Case{0, "-"}, Case{-5, "-"}}) {
        EXPECT_EQ(ScrollListItemGachaAppear::RateText(c.percent), c.text) << c.percent;
    }
}

TEST(GachaAppearRateTest, AGradeShowsTwoDecimalsCutTowardZeroAndItsItemsOneALine) {
    EXPECT_EQ(ScrollListItemPointGachaAppear::RateText(33333), "33.33%");
    // 999 stands for 0.999%, which rounding would turn into 1.00%. Unlike a member's rate, a
    // grade's rate of 0 is written out and not replaced by a dash.
    EXPECT_EQ(ScrollListItemPointGachaAppear::RateText(999), "0.99%");
    EXPECT_EQ(ScrollListItemPointGachaAppear::RateText(0), "0.00%");
    EXPECT_EQ(ScrollListItemPointGachaAppear::ItemText({{"ジュエル", 300}, {"チケット", 1}}), "ジュエル×300\nチケット×1");
    EXPECT_EQ(ScrollListItemPointGachaAppear::ItemText({}), "");
}

TEST(GachaAppearRateTest, OnlyMembersThatCanComeOutAreCounted) {
    GachaFeaturedItemModel model;
    model.Initialize({{501, 1500, 7, true}, {502, 0, 7, true}, {503, 33333, 7, false}});
    // 502 has a rate of 0 and is left out of this count, but it keeps its place in the list, so
    // index 1 still finds it.
    EXPECT_EQ(model.ObtainableCharaCount(), 2);
    EXPECT_EQ(model.CharaCount(), 3);
    EXPECT_EQ(model.GetMember(1).memberId, 502);
    // A second Initialize replaces the members of the first one; here it leaves none.
    model.Initialize({});
    EXPECT_EQ(model.ObtainableCharaCount(), 0);
    EXPECT_EQ(model.CharaCount(), 0);
}

// Members 501 to 503 of characters 101 to 103 in costumes 201 to 203; the game's own rates template on
// a popup layer.
class GachaAppearPopupTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        Engine::SceneObject::Create("PopupLayer")->AddComponent<Brevant::UI::UIPopupController>();
        auto* assets = Engine::SceneObject::Create("GachaAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = Popup::GachaPopupTemplates::Directory;
        assets->Assets = Popup::GachaPopupTemplates::Set();
        std::vector<MemberMst> members;
        std::vector<PersonalMst> personals;
        std::vector<CostumeMst> costumes;
        // The names carry the same i as the ids, so a row joined to the wrong character or costume
        // shows it in its text: member 502 must read キャラ2 and 衣装2.
        for (std::int32_t i = 1; i <= 3; ++i) {
            MemberMst member;
            member.memberMstId = 500 + i;
            member.personalMstId = 100 + i;
            member.costumeMstId = 200 + i;
            members.push_back(member);
            PersonalMst personal;
            personal.personalMstId = 100 + i;
            personal.personalName = "キャラ" + std::to_string(i);
            personals.push_back(personal);
            CostumeMst costume;
            costume.costumeMstId = 200 + i;
            costume.costumeName = "衣装" + std::to_string(i);
            costumes.push_back(costume);
        }
        Fill(MemberMasterTables::Current().members, members);
        Fill(MemberMasterTables::Current().personals, personals);
        Fill(MemberMasterTables::Current().costumes, costumes);
    }
    void TearDown() override {
        // Ended before the base fixture cleans up, in the reverse order of SetUp.
        catalogs.reset();
        MasterQueryFixture::TearDown();
    }

    // Null when the scene holds no frame, which is how the tests tell that a popup has closed or
    // never opened.
    static UIPopupFramePrefab* frame() { return Engine::SceneObject::FindComponentOfType<UIPopupFramePrefab>(); }
    // The rows on show by the member they were given last.
    static std::map<int, ScrollListItemGachaAppear*> rows() {
        // Keyed by number, so the checks do not depend on the order in which the scene returns the
        // rows. Hidden rows and rows with a negative number are skipped. Two rows with one number
        // would fill a single entry, so the size counts different members.
        std::map<int, ScrollListItemGachaAppear*> byNumber;
        for (auto* row : Engine::SceneObject::FindComponentsOfType<ScrollListItemGachaAppear>()) {
            if (row->GetSceneObject()->ActiveInHierarchy() && row->Number >= 0) {
                byNumber[row->Number] = row;
            }
        }
        return byNumber;
    }
    // An unset reference counts as not shown.
    static bool shown(const Engine::Ref<Engine::SceneObject>& mark) { return mark && mark->ActiveSelf(); }

    // Optional so that the scoped catalogues can start in SetUp and end in TearDown; a plain
    // member would last until the test object itself is destroyed.
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
};

TEST_F(GachaAppearPopupTest, EveryMemberHasItsRowARateOfZeroTheSkillMarkAndNoRateUp) {
    auto model = std::make_shared<GachaFeaturedItemModel>();
    // 999 is a member the masters do not know: its row keeps what the template gave it.
    model->Initialize({{501, 1500, 7, true}, {502, 0, 7, true}, {503, 33333, 7, false}, {999, 2000, 7, false}});
    // The callback captures this by reference, so the popup has to be closed before the test
    // returns.
    int closed = 0;
    GachaPopUpAppearController* popup = GachaPopUpAppearController::Open([&closed] { ++closed; }, model);
    ASSERT_NE(popup, nullptr);
    // Waits for four rows, not three: the unknown member 999 gets a row too.
    ASSERT_TRUE(TestSupport::StepFramesUntil([] { return rows().size() == 4; }));
    ASSERT_NE(frame(), nullptr);
    EXPECT_EQ(frame()->TitleText(), "出現メンバー");
    // 501, 503 and the unknown 999 have a rate above 0, which makes 3.
    EXPECT_EQ(popup->view->totalNumText->Text(), "3") << "the member at 0 is not counted";

    struct Shown {
        const char* name;
        const char* costume;
        const char* rate;
        bool skillMax, rateUp;
    };
    // 501 and 502 both have true as their last value, but at a rate of 0 the row shows the skill
    // mark and no rate up. The row of 999 leaves even its rate of 2000 blank, since nothing is
    // filled in for an unknown member.
    const std::vector<Shown> wanted{{"キャラ1", "衣装1", "1.500%", false, true},
                                    {"キャラ2", "衣装2", "-", true, false},
                                    {"キャラ3", "衣装3", "33.333%", false, false},
                                    {"", "", "", false, false}};
    const auto byNumber = rows();
    for (int i = 0; i < 4; ++i) {
        // Adds the row number to the failure messages, which would otherwise not tell the four
        // rows apart.
        SCOPED_TRACE(i);
        const ScrollListItemGachaAppear& row = *byNumber.at(i);
        EXPECT_EQ(row.uiTextCharacterName->Text(), wanted[i].name);
        EXPECT_EQ(row.uiTextCostumeName->Text(), wanted[i].costume);
        EXPECT_EQ(row.uiTextRateValue->Text(), wanted[i].rate);
        EXPECT_EQ(shown(row.gameObjectSkillMax), wanted[i].skillMax);
        EXPECT_EQ(shown(row.gameObjectRateUp), wanted[i].rateUp);
    }

    frame()->Close();
    ASSERT_TRUE(TestSupport::StepFramesUntil([] { return frame() == nullptr; }));
    // Read only after the frame has gone; exactly 1 also rules out a callback that runs twice.
    EXPECT_EQ(closed, 1);
}

TEST_F(GachaAppearPopupTest, WithoutItsMembersNoPopupOpens) {
    EXPECT_EQ(GachaPopUpAppearController::Open(nullptr, nullptr), nullptr);
    // Checks the scene as well as the returned pointer, so a frame left behind without content
    // would fail.
    EXPECT_EQ(frame(), nullptr);
}

// The grades on show, as their rows read in the grid's order.
std::vector<std::string> gradeRows(const PointGachaPopUpAppearanceController& popup) {
    std::vector<std::string> shown;
    const auto& grid = popup.view->transGrid;
    for (int i = 0; i < grid->ChildCount(); ++i) {
        Engine::SceneObject* child = grid->GetChild(i)->GetSceneObject();
        // Children that are switched off or have no grade row are passed over.
        if (auto* row = child->GetComponent<ScrollListItemPointGachaAppear>(); row && child->ActiveSelf()) {
            // The parts are joined by single spaces, so a grade without items ends in one, as in
            // "B 66.66% " below.
            shown.push_back(row->textGrade->Text() + " " + row->textRateValue->Text() + " " + row->textItemName->Text());
        }
    }
    return shown;
}

TEST_F(GachaAppearPopupTest, APointDrawListsItsRareGradesAndTheTabsOnlyWhenBothKindsAreListed) {
    PointGachaPopUpAppearanceController::AppearData data;
    data.GachaName = "福引";
    // The two rates add up to 100000, or 100%, but each text is cut, so the rows read 33.33% and
    // 66.66%.
    data.appearListRare = {Grade{{{"ジュエル", 300}}, "A", 33333}, Grade{{}, "B", 66667}};
    int closed = 0;
    PointGachaPopUpAppearanceController* popup =
        PointGachaPopUpAppearanceController::Open([&closed] { ++closed; }, data);
    ASSERT_NE(popup, nullptr);
    // The title is the draw's own name followed by a fixed ending.
    EXPECT_EQ(frame()->TitleText(), "福引出現割合");
    EXPECT_EQ(popup->view->totalNumText->Text(), "2");
    EXPECT_EQ(gradeRows(*popup), (std::vector<std::string>{"A 33.33% ジュエル×300", "B 66.66% "}));
    EXPECT_FALSE(popup->view->objTab->ActiveSelf()) << "no normal grades";
    frame()->Close();
    ASSERT_TRUE(TestSupport::StepFramesUntil([] { return frame() == nullptr; }));
    EXPECT_EQ(closed, 1);

    // The rare grades stay as they were, so the tabs can only appear because of this new list.
    data.appearListNormal = {Grade{{{"ゴールド", 1000}, {"チケット", 2}}, "C", 100000}};
    popup = PointGachaPopUpAppearanceController::Open(nullptr, data);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->view->objTab->ActiveSelf());
    popup->RecreateAppearanceListNormal();
    EXPECT_EQ(gradeRows(*popup), (std::vector<std::string>{"C 100.00% ゴールド×1000\nチケット×2"}));
    // No frame is stepped between this call and the checks. If the row of grade C were still
    // active in the grid, three rows would be read where two are expected.
    popup->RecreateAppearanceListRare();
    EXPECT_EQ(popup->Shown().size(), 2u);
    EXPECT_EQ(gradeRows(*popup).size(), 2u) << "the rows of the tab left are gone at once";
}

}  // namespace GachaAppearPopupTests
}  // namespace
