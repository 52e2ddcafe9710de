/*
 * Drives the mission panel of the puzzle HUD with scripted missions and reads back its texts, slot
 * pictures, slider values and animator integer. Set-up gives the panel a Japanese message catalog
 * and puts the display in Mission mode; a test then sends a mission through Show, and later
 * changes of the same mission through the seam. Pictures are told apart by size alone, so an
 * expected 43 or 205 is the size of the sprite in that slot. The panel keeps its state between
 * calls, so the steps inside a test depend on their order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "foundation/text/MessageCatalog.h"
#include "puzzle/stage/missions/MissionItemBaseTower.h"

namespace {
namespace MissionPanel {

using namespace HudTests;
using Type = MissionItemBase::EActionType;
using GameMode = Brevant::Define::GameDefine::GameMode;
using Level = MissionItemBase::ClearLevel;

// A stage mission whose clear level and borders are set by the test.
class ScriptedMission : public MissionItemBase {
public:
    ScriptedMission(EActionType type, uint64_t target, uint64_t current, uint64_t lowerLimit = 0)
        : MissionItemBase(1, type, "mission", target, current, lowerLimit) {}
    // Returned as set, never worked out from the progress, so a test can move level and progress
    // separately, as with 600 of 900 at Second.
    ClearLevel CurrentLevel() const override { return level; }
    std::vector<uint64_t> ClearBorders() const override { return borders; }
    void SetProgress(uint64_t value) { _currentProgress = value; }

    ClearLevel level = ClearLevel::None;
    // Empty except in the tower test, the one that needs markers.
    std::vector<uint64_t> borders;
};

class MissionPanelTest : public HudFixture {
protected:
    // The base set-up has to run first, since the lines below write through the fixture's mission
    // and main pointers.
    void SetUp() override {
        HudFixture::SetUp();
        const std::filesystem::path file =
            std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming/locales/ja_JP/LC_MESSAGES/messages.mo";
        auto catalog = std::make_shared<const Solvane::Localize::MessageCatalog>(
            Solvane::Localize::MessageCatalog::FromFile(file));
        // The lambda holds its own shared pointer, so the catalog outlives SetUp and each call
        // gives the same one.
        mission->catalogSource = [catalog] { return catalog; };
        main->SetGameModeType(GameMode::Mission);
    }

    // What the stage shows at set-up and after each mission event.
    void Show(const MissionItemBase& item, std::vector<int32_t> members = {},
              std::vector<int32_t> targets = {}) {
        main->UpdateMissionDisp(&item, true, members, targets);
    }

    // One number per slot, in slot order: the size of the sprite when the slot is active, 0 when
    // it is switched off. Two faces in the first two slots read as {205, 206, 0, 0, 0, 0}.
    std::vector<float> ShownSlots() const {
        std::vector<float> shown;
        for (const auto& slot : mission->targetImages) {
            shown.push_back(slot->GetSceneObject()->ActiveSelf() ? SizeOf(slot->GetSprite()) : 0.0f);
        }
        return shown;
    }
};

TEST_F(MissionPanelTest, AScoreMissionShowsItsProgressWithThousandsSeparators) {
    // The target comes before the current value. 123,456 of 1,000,000 puts the slider at 0.123456;
    // the title writes the target without separators, while the counter groups both numbers.
    ScriptedMission item(Type::Score, 1'000'000, 123'456, 1'000'000);
    Show(item);
    EXPECT_EQ(TextOf(mission->_missionTitleText), "スコアを1000000点かせごう");
    EXPECT_EQ(TextOf(mission->_missionProgressText), "123,456 / 1,000,000");
    EXPECT_FLOAT_EQ(mission->sliderMain->Value(), 0.123456f);
    EXPECT_EQ(SizeOf(mission->sliderBarImage->GetSprite()), 50.0f) << "the bar of level 0";
    EXPECT_EQ(missionAnim->GetInteger("mission"), 0);
}

TEST_F(MissionPanelTest, TheCounterTextTakesTheUnitWordOfItsKind) {
    // Init is needed for the panel to take its catalog, and without it each row would give an
    // empty text. The Score mission passed here does not matter to the rows, as the kind is an
    // argument of getCounterSuffix.
    mission->Init(ScriptedMission(Type::Score, 1, 0), GameMode::Mission);
    struct Row {
        Type type;
        uint64_t current;
        uint64_t maximum;
        const char* text;
    };
    // Neither number is clamped: 4 of 2 and 3 of 0 are written as they stand. A kind without a
    // counter text gives the fixed UndefinedTypeText.
    for (const Row& row : {Row{Type::Gold, 1'500, 3'000, "1,500 / 3,000"},
                           {Type::Macaron, 0, 5, "0 / 5"},
                           {Type::EraseTarget, 12, 30, "12 / 30個"},
                           {Type::BombGold, 3, 0, "3 / 0個"},
                           {Type::ShowTime, 2, 3, "2 / 3回"},
                           {Type::ChainCount, 4, 2, "4 / 2回"},
                           {Type::None, 1, 2, UIMission::UndefinedTypeText}}) {
        EXPECT_EQ(mission->getCounterSuffix(row.current, row.maximum, row.type), row.text)
            << static_cast<int32_t>(row.type);
    }
}

TEST_F(MissionPanelTest, NoCounterTextIsMadeBeforeTheCatalogIsTaken) {
    // SetUp has already set catalogSource, but the panel reads it in Init, so the text is still
    // empty here.
    EXPECT_EQ(mission->getCounterSuffix(1, 2, Type::Score), "");
    // A null mission has to be accepted, and a real one before Init leaves the counter empty too.
    mission->UpdateMissionDisp(nullptr);
    ScriptedMission item(Type::Score, 10, 3);
    mission->UpdateMissionDisp(&item);
    EXPECT_EQ(TextOf(mission->_missionProgressText), "") << "nothing before Init";
}

TEST_F(MissionPanelTest, BombMissionsShowTheirBombPictures) {
    struct Row {
        Type type;
        std::vector<float> slots;
    };
    // A single bomb kind takes the first slot only; BombAll fills four slots in the order 40 to
    // 43.
    for (const Row& row : {Row{Type::BombTime, {43, 0, 0, 0, 0, 0}},
                           {Type::BombScore, {42, 0, 0, 0, 0, 0}},
                           {Type::BombGold, {41, 0, 0, 0, 0, 0}},
                           {Type::BombAll, {40, 41, 42, 43, 0, 0}}}) {
        // Slots are switched off by hand so that a row sees only the pictures its own mission
        // turned on.
        for (const auto& slot : mission->targetImages) {
            slot->GetSceneObject()->SetActive(false);
        }
        ScriptedMission item(row.type, 5, 0);
        Show(item);
        EXPECT_EQ(ShownSlots(), row.slots) << static_cast<int32_t>(row.type);
        EXPECT_EQ(TextOf(mission->_missionTitleText), "") << "its target is its picture";
    }
}

TEST_F(MissionPanelTest, MemberMissionsShowTheFacesTheyAskFor) {
    // EraseTarget takes its faces from the target ids and ignores the members, so three members
    // with no targets show nothing.
    ScriptedMission target(Type::EraseTarget, 10, 0);
    Show(target, {101, 102, 103}, {});
    EXPECT_EQ(ShownSlots(), (std::vector<float>{0, 0, 0, 0, 0, 0})) << "no target ids, no pictures";
    Show(target, {101, 102, 103}, {205, 206});
    EXPECT_EQ(ShownSlots(), (std::vector<float>{205, 206, 0, 0, 0, 0}));

    // The leader is the first member, 111, and the target id 205 is ignored. Only the first slot
    // is compared, because the slots were not cleared after the mission before.
    ScriptedMission leader(Type::EraseLeader, 10, 0);
    Show(leader, {111, 112, 113}, {205});
    EXPECT_EQ(ShownSlots()[0], 111.0f);

    // Seven members meet six slots: 121 to 126 are shown and 127 is dropped.
    ScriptedMission all(Type::EraseAll, 10, 0);
    Show(all, {121, 122, 123, 124, 125, 126, 127}, {});
    EXPECT_EQ(ShownSlots(), (std::vector<float>{121, 122, 123, 124, 125, 126}))
        << "a slot past the list is ignored";
}

TEST_F(MissionPanelTest, AMissingPictureKeepsTheSlotsPreviousOne) {
    mission->SetFreeImage(Picture(7.0f), 2);
    // This loader answers at once with no picture, and the 7 put into slot 2 before has to survive
    // that.
    mission->loadFacePicture = [](int32_t, HudPictures::Callback onLoad) { onLoad(nullptr); };
    mission->replaceFreeImage(101, 2);
    EXPECT_EQ(ShownSlots()[2], 7.0f);
    // Valid slots are 0 to 5; the indexes just outside at both ends change nothing.
    mission->SetFreeImage(Picture(8.0f), -1);
    mission->SetFreeImage(Picture(8.0f), 6);
    EXPECT_EQ(ShownSlots(), (std::vector<float>{0, 0, 7, 0, 0, 0}));
}

TEST_F(MissionPanelTest, AMacaronMissionShowsItsEventsPicture) {
    ScriptedMission item(Type::Macaron, 10, 0);
    Show(item);
    // Showing the mission asks for an event picture exactly once, with id 0; the explicit call
    // below then puts picture 77 into the same first slot.
    EXPECT_EQ(eventRequests, std::vector<int32_t>{0}) << "no tower mission chosen: no event";
    EXPECT_TRUE(mission->targetImages[0]->GetSceneObject()->ActiveSelf());
    mission->SetMacaronImage(77);
    EXPECT_EQ(ShownSlots()[0], 77.0f);
}

TEST_F(MissionPanelTest, AChainCountMissionIsDescribedByItsChainLevel) {
    // Levels from 2, 5, 8, 11, 15 and 20 pieces.
    mission->Init(ScriptedMission(Type::Score, 1, 0), GameMode::Mission);
    struct Row {
        uint64_t target;
        const char* text;
    };
    // The targets 8, 11 and 15 sit exactly on a border, which shows that a border belongs to the
    // level it opens. 4 is still below 5 and has no text, and 40 is past the last border and takes
    // the top level's text.
    for (const Row& row : {Row{4, ""},
                           {8, "小さなチェインをつなごう"},
                           {11, "中くらいのチェインをつなごう"},
                           {15, "大きなチェインをつなごう"},
                           {40, "特大のチェインをつなごう"}}) {
        EXPECT_EQ(mission->getDescription(Type::ChainCount, row.target), row.text) << row.target;
    }
    EXPECT_EQ(mission->getDescription(Type::Combo, 30), "30コンボをめざそう");
    EXPECT_EQ(mission->getDescription(Type::Macaron, 30), "");
}

TEST_F(MissionPanelTest, TheBarFollowsTheClearLevelAndAnEarlierClearFreezesAtTheLast) {
    ScriptedMission item(Type::Score, 900, 100);
    item.IsFirstClear = false;
    Show(item);
    // The bar picture is 50 at level None and 52 at Second.
    item.level = Level::Second;
    item.SetProgress(600);
    seam->UpdateMissionDisp(&item);
    EXPECT_EQ(SizeOf(mission->sliderBarImage->GetSprite()), 52.0f);
    EXPECT_EQ(TextOf(mission->_missionProgressText), "600 / 900");

    // With IsFirstClear false, reaching Third stops the counter: the progress is 950 by now, but
    // the text stays at 600. Setting the flag to true and sending the same mission again lets 950
    // through.
    item.level = Level::Third;
    item.SetProgress(950);
    seam->UpdateMissionDisp(&item);
    EXPECT_EQ(TextOf(mission->_missionProgressText), "600 / 900") << "cleared in an earlier play: frozen";

    item.IsFirstClear = true;
    seam->UpdateMissionDisp(&item);
    EXPECT_EQ(TextOf(mission->_missionProgressText), "950 / 900");
    EXPECT_EQ(missionAnim->GetInteger("mission"), 1) << "the cleared look";
    EXPECT_EQ(SizeOf(mission->sliderBarImage->GetSprite()), 52.0f) << "no bar picture past level 2";
}

TEST_F(MissionPanelTest, ATowerMissionShowsAMarkerPerBorderAndHidesItsGaugeOnceCleared) {
    // A reference into the DataManager singleton, which outlives this test; the list is emptied at
    // the end so that later tests don't find these two icons.
    auto& icons = Brevant::Core::Manager::DataManager::Instance().GetMissions().EventTower().spriteStepIcon;
    icons = {Picture(61.0f), Picture(62.0f)};
    main->SetGameModeType(GameMode::Tower);
    ScriptedMission item(Type::Gold, 400, 100);
    // Each marker stands at its border divided by the target: 100 / 400 is 0.25, and the last
    // border equals the target and gives 1.
    item.borders = {100, 200, 400};
    Show(item);
    EXPECT_TRUE(mission->objTowerGuage->ActiveSelf());
    EXPECT_FALSE(mission->_missionProgressText->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(mission->sliderStep[0]->Value(), 0.25f);
    EXPECT_FLOAT_EQ(mission->sliderStep[2]->Value(), 1.0f);
    EXPECT_EQ(SizeOf(mission->imageStepIcon[1]->GetSprite()), 62.0f);
    EXPECT_EQ(mission->imageStepIcon[2]->GetSprite(), nullptr) << "a border past the icons keeps its marker";
    EXPECT_EQ(TextOf(mission->textMissionProgressTower), "100 / 400");

    // The gauge goes away when the mission is at Third and counts as a first clear.
    item.level = Level::Third;
    item.IsFirstClear = true;
    seam->UpdateMissionDisp(&item);
    EXPECT_FALSE(mission->objTowerGuage->ActiveSelf());
    icons.clear();
}

TEST_F(MissionPanelTest, AGoalOfNothingShowsAFullGauge) {
    // With a target of 0 there is no ratio to take, and the gauge is expected full instead of
    // empty or undefined.
    ScriptedMission item(Type::Combo, 0, 0);
    Show(item);
    EXPECT_FLOAT_EQ(mission->sliderMain->Value(), 1.0f);
    EXPECT_EQ(TextOf(mission->_missionProgressText), "0 / 0");
}

TEST_F(MissionPanelTest, FreeTextsAndTheAreaSwitchesComeThroughTheDisplay) {
    seam->SetFreeTextForMissionArea("tap", TextAnchor::MiddleCenter, 28);
    EXPECT_EQ(TextOf(mission->_missionTitleText), "tap");
    EXPECT_EQ(mission->_missionTitleText->Style().size, 28);
    // The size also goes into the best-fit maximum, so both fields have to follow the argument.
    EXPECT_EQ(mission->_missionTitleText->Style().bestFitMaxSize, 28);
    seam->SetEventTexts("Macaron", "3/10", 24, true);
    EXPECT_EQ(mission->_missionTitleText->Style().alignment, Engine::TextAlignment::MidlineLeft);
    EXPECT_EQ(TextOf(mission->_missionProgressText), "3/10");
    EXPECT_EQ(mission->_missionProgressText->Style().alignment, Engine::TextAlignment::MidlineRight);
    EXPECT_EQ(missionAnim->GetInteger("mission"), 1);
    // The texts were written before any frame ran, so this frame would reveal a start-up step that
    // overwrites them.
    Frame();
    EXPECT_EQ(TextOf(mission->_missionTitleText), "Macaron") << "the first frame keeps what was written";
    main->HydeMissionArea();
    EXPECT_FALSE(mission->GetSceneObject()->ActiveSelf());
}

TEST_F(MissionPanelTest, TheMacaronBonusGaugeShowsItsFullMarkerAtExactlyItsMaximum) {
    seam->SetMacaronBonusMissionInit(10);
    main->SetActiveMacaronBonusMission(true);
    struct Row {
        int32_t destroyed;
        bool full;
    };
    // The rows run in order on one gauge: 4 comes after 10 and still finds the marker on. The
    // slider holds the count itself, not a share of the maximum, so 9 reads as 9.
    for (const Row& row : {Row{0, false}, {9, false}, {10, true}, {4, true}}) {
        seam->SetMacaronBonusMissionPogress(row.destroyed);
        EXPECT_EQ(macaronBonus->sliderGuage->Value(), static_cast<float>(row.destroyed));
        EXPECT_EQ(macaronBonus->objMax->ActiveSelf(), row.full)
            << row.destroyed << " of 10: once shown, it stays";
    }
}

}  // namespace MissionPanel
}  // namespace
