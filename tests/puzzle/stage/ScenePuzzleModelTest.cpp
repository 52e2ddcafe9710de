/*
 * Plays out the puzzle scene's rules on a real board: chain, combo and bomb scoring, the showtime
 * and skill gauges, items, missions, the last bonus, the encore and the request sent when a play
 * ends. The fixture binds a fresh model to a board with small known tables, and the model's two
 * callbacks fill the vectors that the tests read back. Calls go in through the model or its parts,
 * and where an effect takes time the board has to be stepped with Update_ or Frames before it can
 * be checked. Missions, options, card skills and the random seed live outside the model, so tests
 * that replay or loop restart the session or dispose the model between plays. A conductor that
 * keeps the result callbacks stands in for the mode, and a derived fixture adds a camera and
 * canvas to drive real touches.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/device/Vibration.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "foundation/random/XORShiftRandom.h"
#include "player/DataManager.h"
#include "player/missions/MusicMission.h"
#include "player/result/Missions.h"
#include "player/stages/Music.h"
#include "player/tutorial/Tutorial.h"
#include "puzzle/skills/CardSkillManager.h"
#include "puzzle/skills/SkillHolder.h"
#include "puzzle/stage/PlacedBoardFixture.h"
#include "puzzle/stage/PuzzleEncoreRule.h"
#include "puzzle/stage/ScenePuzzleModel.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/missions/MissionMng.h"
#include "puzzle/stage/modes/GameModeConductorImpl.h"
#include "puzzle/stage/modes/ScenePuzzleModeConductor.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"

namespace {
namespace ScenePuzzleModelTests {

using namespace Brevant::Scenes::Puzzle;
using Model = ScenePuzzleModel;
using EActionType = MissionBase::EActionType;
using Event = MissionMng::stMissionEventParam;
using PopUp = ScoreConductor::stAdditionalScoreParam;

// A model bound to a placed board whose chain row 5 scores 300 and pays 4 coins, recording its score
// pop-ups and mission events.
class ScenePuzzleModelTest : public StageTests::PlacedBoardFixture {
protected:
    // `before` sets the play's inputs the scene fills before Init.
    Model& NewModel(std::vector<PuzzleDefine::EPuzzleItem> items = {},
                    const std::function<void(Model&)>& before = nullptr) {
        Board& board = NewBoard();
        // Copying the table lets the rows below be replaced for this board alone, without touching
        // the one the fixture hands out.
        auto table = std::make_shared<PuzzleParameter>(*Table());
        // Each row is the chain length, the score, the coins, then one value used by
        // calcChainFeverBonus and one used by calcCenterChainSkillBonus. Many expected numbers
        // below derive from row 5, so changing it changes the scores of most five-piece tests.
        table->ChainPrams = {{0, 0, 0, 0, 0},   {1, 10, 0, 1, 0},  {2, 50, 1, 2, 1},
                             {3, 100, 2, 3, 1}, {4, 200, 3, 4, 2}, {5, 300, 4, 5, 2}};
        // One row of bomb effects: 5 seconds for a time bomb, 20 coins for a coin bomb and a score
        // rate of 1.5 for a score bomb.
        table->BombEfxParams = {{5.0f, 20, 1.5f}};
        board.puzzleParams = table;
        // The new model is built before the assignment destroys the old one, so for a moment both
        // exist. Tests that must not have two at once reset model_ or call Dispose first.
        model_ = std::make_unique<Model>();
        model_->Items = std::move(items);
        model_->ScoreDirectionEfxFunc = [this](const PopUp& popUp) { popUps.push_back(popUp); };
        model_->MissionExcFunc = [this](const Event& event) { events.push_back(event); };
        // Runs after the items and callbacks are set but before Init, so whatever Init reads, such
        // as the mission, the game mode or the special skill, has to be put in here and not on the
        // returned model.
        if (before) {
            before(*model_);
        }
        model_->Init(&board);
        return *model_;
    }

    std::vector<Piece*> Pieces(int32_t member, int count) {
        std::vector<Piece*> pieces;
        for (int i = 0; i < count; ++i) {
            // The pieces stand in one line at height 0, Spacing apart, and are made straight on
            // the board with no step run, so their places depend only on the count.
            pieces.push_back(Hold(board_->CreateBlock(member, {Spacing * static_cast<float>(i), 0.0f})));
        }
        return pieces;
    }

    // The combo at `combo` with its window open.
    void SetCombo(int32_t combo) {
        // The next scoring call adds its own step on top: after SetCombo(3) a score is worked out
        // at combo 4. Resetting the timer after the count keeps that next step from starting over
        // at 1.
        model_->ComboCounter().AddCombCount(combo);
        model_->ComboCounter().ResetComboTimer();
    }

    // Keeps the order in which the events arrived, so tests can check both how many were raised
    // and in what sequence.
    std::vector<uint64_t> Values(EActionType type) const {
        std::vector<uint64_t> values;
        for (const Event& event : events) {
            if (event.type == type) {
                values.push_back(event.value);
            }
        }
        return values;
    }

    std::unique_ptr<Model> model_;
    // NewModel does not empty these two vectors. A test that makes several models in one body and
    // compares events has to clear them itself.
    std::vector<PopUp> popUps;
    std::vector<Event> events;
};

TEST_F(ScenePuzzleModelTest, FivePiecesAtComboThreeScoreTheChainRowAtTheComboRate) {
    Model& model = NewModel();
    const auto pieces = Pieces(101, 5);
    SetCombo(3);
    // Seeding after the pieces are made leaves out any draws of the setup, so the seed compared at
    // the end reflects the scoring call alone.
    XORShiftRandom::SetSeed();
    const int32_t coinsBefore = model.GetGold();

    model.Scoring().CalcScore(Model::E_ScoreCalcType::eNormal, {1.0f, 2.0f, 0.0f}, pieces, Piece::E_BombType::eMax,
                    1.0f, 0, 0);

    // Five pieces give 500 and row 5 adds 300. The combo first grows from 3 to 4, whose rate is
    // 1.13, so 800 * 1.13 = 904.
    EXPECT_EQ(model.GetScore(), 904u);
    EXPECT_EQ(model.GetComboCount(), 4);
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0].score, 904u);
    // The chain's share of the score carries the combo rate, 300 * 1.13 = 339, while chainBonus
    // below stays the bare table value of 300.
    EXPECT_EQ(popUps[0].scoreChain, 339u);
    EXPECT_EQ(popUps[0].chainBonus, 300u);
    EXPECT_EQ(popUps[0].delCount, 5);
    EXPECT_EQ(model.GetGold() - coinsBefore, 4);
    EXPECT_EQ(Values(EActionType::Score), std::vector<uint64_t>{904});
    // The coin roll of 0 to 0 still draws once.
    const uint32_t after = XORShiftRandom::seed();
    // Replays the expected draws from the same starting seed. Equal seeds mean that scoring drew
    // exactly as often, which matters because one draw more or less would shift every later random
    // result of a play.
    XORShiftRandom::SetSeed();
    XORShiftRandom::GetRandom(0, 0);
    EXPECT_EQ(after, XORShiftRandom::seed());
}

// During showtime each part of the score is three times the normal one: 904 becomes 2712, 339
// becomes 1017 and the bare 300 becomes 900. The sum is held in a separate fever score, and the
// play's own score stays 0 until AddFeverScoreToScore moves it over.
TEST_F(ScenePuzzleModelTest, ShowtimeTriplesIntoTheShowtimeScoreUntilItEnds) {
    Model& model = NewModel();
    const auto pieces = Pieces(101, 5);
    SetCombo(3);
    model.Fever().ForcedFever();
    ASSERT_TRUE(model.IsFeverMode());

    model.Scoring().CalcScore(Model::E_ScoreCalcType::eNormal, {}, pieces, Piece::E_BombType::eMax, 1.0f, 0, 0);

    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0].score, 2712u);
    EXPECT_EQ(popUps[0].scoreChain, 1017u);
    EXPECT_EQ(popUps[0].chainBonus, 900u);
    EXPECT_TRUE(popUps[0].isFever);
    EXPECT_EQ(model.GetFeverScore(), 2712u);
    EXPECT_EQ(model.GetScore(), 0u);
    model.Ending().AddFeverScoreToScore();
    EXPECT_EQ(model.GetScore(), 2712u);
}

TEST_F(ScenePuzzleModelTest, TheLastBonusNeverTriplesAndGrowsTheComboByOne) {
    Model& model = NewModel();
    const auto pieces = Pieces(101, 5);
    // Showtime and the all-combo flag are both switched on to show that neither changes a
    // last-bonus score: the combo goes from 0 to 1, whose rate is 1.0, and 500 + 300 stays 800.
    model.Fever().ForcedFever();
    AppData::SetIsAllCombo(true);

    model.Scoring().CalcScore(Model::E_ScoreCalcType::eLastBonus, {}, pieces, Piece::E_BombType::eMax, 1.0f, 0, 0);

    EXPECT_EQ(model.GetComboCount(), 1);
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0].score, 800u);
}

TEST_F(ScenePuzzleModelTest, AScoreBombCountsOneMorePieceAndMultipliesOnce) {
    Model& model = NewModel();
    auto pieces = Pieces(101, 4);
    // Two pieces of another member join the four, so the count of six spans both kinds.
    pieces.push_back(Hold(board_->CreateBlock(102, {0.0f, 300.0f})));
    pieces.push_back(Hold(board_->CreateBlock(102, {60.0f, 300.0f})));
    SetCombo(3);

    // Six pieces of base 600 and the bomb make seven, beyond the table: its last row's 300 at 1.5.
    model.Scoring().CalcScore(Model::E_ScoreCalcType::eNormal, {}, pieces, Piece::E_BombType::eScore, 1.5f, 0, 0);

    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0].delCount, 7);
    // Base and chain bonus are added first and the rate is applied once to the sum: (600 + 300) *
    // 1.5 = 1350. The combo 4 rate of 1.13 makes that 1525.5, and the fraction is dropped.
    EXPECT_EQ(popUps[0].score, 1525u);
    // The 1.5 was passed in as an argument. The model's own rate stays at 1.0, as only
    // exBombEffect is seen to raise it.
    EXPECT_FLOAT_EQ(model.BombBonusRate(), 1.0f);
}

TEST_F(ScenePuzzleModelTest, ComboRatesStepAtTheirBounds) {
    // Combos 0 and 1 have no bonus. From 2 on the rate is 1.09 plus 0.01 for each combo, so 48
    // gives 1.57, and it stops growing at 49 with 1.58, which 300 still has.
    const std::vector<std::pair<int32_t, float>> table{{0, 1.0f},   {1, 1.0f},   {2, 1.11f},
                                                       {48, 1.57f}, {49, 1.58f}, {300, 1.58f}};
    for (const auto& [combo, rate] : table) {
        EXPECT_FLOAT_EQ(BlockMngBase::GetComboRate(combo), rate) << combo;
    }
}

TEST_F(ScenePuzzleModelTest, AComboMissionHearsEveryComboStep) {
    Model& model = NewModel();
    // The key and the registered mission share the id 7, which ties the mission to the music being
    // played.
    MissionMng::SetMusicMissionKey(7);
    MissionMng::Instance().RegisterMissionData(
        std::make_shared<MissionItemBase>(7, EActionType::Combo, "combo", 20, 0, 0));

    model.Scoring().Combo(1, false);
    model.Scoring().Combo(1, false);

    // Each step sends the combo reached, not the amount added, so two steps of 1 arrive as 1 and
    // then 2.
    EXPECT_EQ(Values(EActionType::Combo), (std::vector<uint64_t>{1, 2}));
}

TEST_F(ScenePuzzleModelTest, GroupsAreCutByTheirGroupOfOriginLargestFirst) {
    NewModel();
    // The rows lie 400 apart in height and the bomb another 400 away, so the board cannot join
    // them into one group.
    auto small = Row(101, 2, 0.0f, 0.0f);
    auto large = Row(102, 3, 0.0f, 400.0f);
    Piece* bomb = Bomb(0.0f, 800.0f);
    // A board step lets each piece take its group's id.
    board_->Update_(0.01f);
    // The groups are mixed on purpose: pieces must be gathered by their group and not by standing
    // next to each other in the list.
    std::vector<Piece*> list{small[0], large[0], bomb, small[1], large[1], large[2]};

    const auto groups = PlayScoring::getScoreResultGroups(list);

    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].Count, 3);
    EXPECT_EQ(groups[0].MemberMstId, 102);
    // Inside a group the pieces keep the order they had in the list.
    EXPECT_EQ(groups[0].Elements, (std::vector<Piece*>{large[0], large[1], large[2]}));
    EXPECT_EQ(groups[1].Count, 2);
    EXPECT_TRUE(groups[2].IsBomb());
    EXPECT_EQ(groups[2].Count, 1);
}

TEST_F(ScenePuzzleModelTest, ABombGroupRaisesNoChainEventAndCountsNoChain) {
    Model& model = NewModel();
    MissionMng::SetMusicMissionKey(9);
    MissionMng::Instance().RegisterMissionData(
        std::make_shared<MissionItemBase>(9, EActionType::Chain, "chain", 20, 0, 0));
    auto pieces = Row(101, 3, 0.0f, 0.0f);
    Piece* bomb = Bomb(0.0f, 800.0f);
    board_->Update_(0.01f);
    // The bomb comes first in the list, so it would be the first to raise an event if bombs were
    // not left out.
    std::vector<Piece*> list{bomb, pieces[0], pieces[1], pieces[2]};

    model.Scoring().CalcScore(Model::E_ScoreCalcType::eNormal, {}, list, Piece::E_BombType::eMax, 1.0f, 0, 0);

    // Only the group of three is reported and counted. The table maps a chain length to how often
    // it occurred, hence one entry of 3 with count 1.
    EXPECT_EQ(Values(EActionType::Chain), std::vector<uint64_t>{3});
    EXPECT_EQ(model.GetChainCounts(), (ChainConductor::Table{{3, 1}}));
}

// The mission's limitation text decides which characters count, and each matching group sends one
// event with its size. In the second case the text lists 8 before 7, yet the events are 3 and then
// 2, since groups are handled largest first. A rule under another key than Target yields no events
// at all.
TEST_F(ScenePuzzleModelTest, AnEraseTargetMissionCountsOnlyTheGroupsOfItsTargetCharacters) {
    struct Case {
        const char* name;
        const char* limitation;
        std::vector<uint64_t> counted;
    };
    for (const Case& c : std::vector<Case>{
             {"character 7 is a target", R"({"Target":{"Personal":[7]}})", {3}},
             {"both characters are targets", R"({"Target":{"Personal":[8,7]}})", {3, 2}},
             {"a leader rule names no targets", R"({"Leader":{"Personal":[7]}})", {}},
         }) {
        SCOPED_TRACE(c.name);
        // Missions are registered outside the model, so each case begins with a new session, and
        // the events of the case before are dropped by hand.
        RestartSession();
        events.clear();
        Brevant::Data::TypeMap::MasterData::MissionStageMst row;
        row.missionStageMstId = 9;
        row.stageId = 101;
        row.missionId = 9;
        row.limitationType = c.limitation;
        row.actionTarget = R"({"value":{"eraseTarget":30}})";
        const auto mission = Brevant::App::ClientData::Mission::MusicMission::FromMst(row);
        // The mission has to be on the model before Init runs, so it goes in through the callback.
        // That callback is run inside NewModel, so holding the mission by reference is fine.
        Model& model = NewModel({}, [&mission](Model& m) {
            m.Missions = Brevant::App::GameResult::Missions(mission, nullptr, nullptr, false);
        });
        MissionMng::SetMusicMissionKey(9);
        MissionMng::Instance().RegisterMissionData(
            std::make_shared<MissionItemBase>(9, EActionType::EraseTarget, "target", 30, 0, 0));
        // This hook is shared by all pieces and is cleared when the model is disposed, so every
        // case sets it again. It makes member 101 character 7 and every other member character 8.
        Piece::MemberPersonal() = [](int32_t memberId) { return memberId == 101 ? 7 : 8; };
        auto sevens = Row(101, 3, 0.0f, 0.0f);
        auto eights = Row(102, 2, 0.0f, 400.0f);
        board_->Update_(0.01f);
        EXPECT_EQ(sevens[0]->PersonalID(), 7);
        // Three pieces of character 7 are mixed with two of character 8, so the counts of 3 and 2
        // come from the grouping.
        std::vector<Piece*> list{sevens[0], eights[0], sevens[1], eights[1], sevens[2]};

        model.Scoring().CalcScore(Model::E_ScoreCalcType::eNormal, {}, list, Piece::E_BombType::eMax, 1.0f, 0, 0);

        EXPECT_EQ(Values(EActionType::EraseTarget), c.counted);
        // Dispose has to come before the reset here, because the next line checks what Dispose
        // itself clears.
        model.Dispose();
        EXPECT_FALSE(Piece::MemberPersonal()) << "the play's members leave with it";
        model_.reset();
    }
}

TEST_F(ScenePuzzleModelTest, FeverBonusFollowsTheChainRowsAndTheLastRowBeyondThem) {
    Model& model = NewModel();
    // Within the table the bonus comes to twice the row's fourth value: row 3 has 3 and gives 6.
    // Past the last row it is that row's 5 plus a fixed 45, so 6 and 9 pieces both give 50.
    const std::vector<std::pair<int32_t, int32_t>> table{{0, 0},  {1, 2},      {3, 6},
                                                         {5, 10}, {6, 45 + 5}, {9, 45 + 5}};
    for (const auto& [count, bonus] : table) {
        EXPECT_EQ(model.Scoring().calcChainFeverBonus(count), bonus) << count;
    }
    EXPECT_EQ(model.Scoring().calcCenterChainSkillBonus(0), 0);
    // The row's fifth value times 1000: row 2 has 1 and gives 1000. A chain of 20 takes the last
    // row, whose 2 gives 2000.
    EXPECT_EQ(model.Scoring().calcCenterChainSkillBonus(2), 1000);
    EXPECT_EQ(model.Scoring().calcCenterChainSkillBonus(20), 2000);
}

TEST_F(ScenePuzzleModelTest, AnEmptyChainTableGivesNoBonus) {
    Model& model = NewModel();
    // The table is swapped on the board after Init, and the model sees it at once, so it reads the
    // board's parameters at each call and keeps no copy. Without rows there is no last row to fall
    // back on, and both bonuses are 0.
    board_->puzzleParams = std::make_shared<PuzzleParameter>();
    EXPECT_EQ(model.Scoring().calcChainFeverBonus(5), 0);
    EXPECT_EQ(model.Scoring().calcCenterChainSkillBonus(5), 0);
}

// Each bomb kind changes one thing, with the amounts of the fixture's effect row: the clock's
// maximum grows by 5, the coins by 20, and the score rate becomes 1.5. The eMax value stands for
// no bomb and leaves the coins as they were.
TEST_F(ScenePuzzleModelTest, ExplodedBombsTakeTheirEffects) {
    Model& model = NewModel();
    const float before = model.Timer().Max();
    model.Scoring().exBombEffect(Piece::E_BombType::eTime);
    EXPECT_FLOAT_EQ(model.Timer().Max(), before + 5.0f);
    model.Scoring().exBombEffect(Piece::E_BombType::eCoin);
    EXPECT_EQ(model.GetGold(), 20);
    model.Scoring().exBombEffect(Piece::E_BombType::eScore);
    EXPECT_FLOAT_EQ(model.BombBonusRate(), 1.5f);
    model.Scoring().exBombEffect(Piece::E_BombType::eMax);
    EXPECT_EQ(model.GetGold(), 20);
}

TEST_F(ScenePuzzleModelTest, TheBombItemAndTheTimeItemChangeThePlay) {
    NewModel({PuzzleDefine::EPuzzleItem::eBombUp, PuzzleDefine::EPuzzleItem::eTimePlus});
    // The bomb item lowers the pieces needed for a bomb by one. The number sits in the shared
    // options and not in the model, so it has to be put back when the play ends.
    EXPECT_EQ(PuzzleOptions::Current().EnableBombCreateNum(), 10);
    EXPECT_FLOAT_EQ(model_->Timer().Max(), 65.0f);
}

TEST_F(ScenePuzzleModelTest, ScoreAttackEncoreStartsAtSeventyPercentOfTheWeeklyHigh) {
    using P = Model::EDispPattern;
    // The bound is inclusive: with a weekly high of 1000, 700 is enough and 699 is not. With the
    // item the score counts with a tenth more, so 637 + 63 = 700 just reaches it. A weekly high of
    // 0 never starts an encore, however high the score.
    const std::vector<std::tuple<bool, uint64_t, uint64_t, P>> table{
        {false, 1000, 700, P::eOverWeeklyHighScore},
        {false, 1000, 699, P::eNon},
        {true, 1000, 637, P::eOverWeeklyHighScore},
        {false, 0, 5000, P::eNon},
    };
    for (const auto& [item, weekly, score, pattern] : table) {
        EXPECT_EQ(PuzzleEncoreRule::ScoreAttack(item, weekly, score), pattern) << score;
    }
}

TEST_F(ScenePuzzleModelTest, TheEncoreAddsTenSecondsAndAllowsANewLastBonus) {
    Model& model = NewModel();
    const float before = model.Timer().Max();
    // False means the bonus is still running, so this call has started one. After the encore the
    // call has to answer false again, which shows that a new bonus began and the first was not
    // taken as the finished one.
    EXPECT_FALSE(model.Ending().LastBonusExec(nullptr, nullptr));
    model.Ending().EncoreSetting();
    EXPECT_FLOAT_EQ(model.Timer().Max(), before + 10.0f);
    EXPECT_TRUE(model.UsedEncore);
    EXPECT_FALSE(model.Ending().LastBonusExec(nullptr, nullptr));
}

TEST_F(ScenePuzzleModelTest, TheSpecialSkillCountsAUseEvenWithoutACard) {
    Model& model = NewModel();
    int ended = 0;
    // With no card there is nothing to wait for, so the end callback runs before OnSpecialSkill
    // returns. A caller must be ready for that.
    model.OnSpecialSkill([&ended] { ++ended; });
    EXPECT_EQ(model.SpSkillUseCount, 1);
    EXPECT_EQ(ended, 1);
}

// The time-gain kind has no executor on the board; its seconds go onto the clock, which then has that
// much more left, and the skill's end comes at once.
TEST_F(ScenePuzzleModelTest, TheTimeGainSkillPutsItsSecondsOnTheClock) {
    const SkillTests::Holder gain =
        SkillTests::fromText(SkillDefine::ESkillType::eTimerGain, R"({"skillTime":5})");
    // The model holds only a pointer to the skill, so the holder is made first and has to live
    // until the skill has been used.
    Model& model = NewModel({}, [&gain](Model& model) { model.SpecialSkill = &gain; });
    // Past gives the time that is left, not the time gone by, which is why it rises when seconds
    // are gained.
    const float left = model.Timer().Past();
    int ended = 0;
    model.OnSpecialSkill([&ended] { ++ended; });
    EXPECT_FLOAT_EQ(model.Timer().Past(), left + 5.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(model.SpSkillUseCount, 1);
}

TEST_F(ScenePuzzleModelTest, TheBoostScoreIsTenPercentWithTheScoreItemOnly) {
    Model& plain = NewModel();
    plain.Scoring().CalcScore(Model::E_ScoreCalcType::eNormal, {}, Pieces(101, 5), Piece::E_BombType::eMax, 1.0f, 0, 0);
    // The boost is worked out from the score when asked for and is not kept. Adding the item after
    // scoring therefore turns 0 into a tenth of the 800 scored, which is 80.
    EXPECT_EQ(plain.Ending().GetBoostScore(), 0u);
    plain.Items = {PuzzleDefine::EPuzzleItem::eScoreUp};
    EXPECT_EQ(plain.Ending().GetBoostScore(), plain.GetScore() / 10);
}

// Each case sends one card bonus and compares all five counters from before and after, except that
// the meter is checked on its own at the end. A bonus that landed on a wrong counter as well would
// show up as a difference there.
TEST_F(ScenePuzzleModelTest, EachCardSkillBonusLandsOnItsCounter) {
    struct Reading {
        uint64_t score;
        int32_t gold;
        float rest;
        int64_t gauge;
        float meter;
    };
    const auto read = [](Model& model) {
        return Reading{model.GetScore(), model.GetGold(), model.GameTimerPastTime(), model.Skill().SkillCounter(),
                       model.Fever().FeverCount()};
    };
    struct Case {
        const char* name;
        std::function<void(CardSkillManager&)> grant;
        Reading added;
    };
    for (const Case& c : {
             Case{"score", [](CardSkillManager& m) { m.OnScorePlus.Dispatch(5000); }, {5000, 0, 0.0f, 0, 0.0f}},
             // The coin counter keeps the low 32 bits of a bonus.
             Case{"gold", [](CardSkillManager& m) { m.OnGoldPlus.Dispatch((int64_t{1} << 32) + 7); },
                  {0, 7, 0.0f, 0, 0.0f}},
             Case{"time", [](CardSkillManager& m) { m.OnTimePlus.Dispatch(2500); }, {0, 0, 2.5f, 0, 0.0f}},
             Case{"skill", [](CardSkillManager& m) { m.OnSkillPlus.Dispatch(3000); }, {0, 0, 0.0f, 3000, 0.0f}},
         }) {
        Model& model = NewModel();
        model.Skill().Init(nullptr, 10);
        SkillConductor::SetIsEnableAddGuage(true);
        // Taken after the gauge is set up, so only the bonus can make a difference between the two
        // readings.
        const Reading before = read(model);
        c.grant(*CardSkillManager::Instance());
        const Reading after = read(model);
        EXPECT_EQ(after.score - before.score, c.added.score) << c.name;
        EXPECT_EQ(after.gold - before.gold, c.added.gold) << c.name;
        EXPECT_FLOAT_EQ(after.rest - before.rest, c.added.rest) << c.name;
        EXPECT_EQ(after.gauge - before.gauge, c.added.gauge) << c.name;
        // Disposing lets go of the card skills, so the next case's model is the only one to hear
        // its bonus.
        model.Dispose();
    }
    Model& model = NewModel();
    CardSkillManager::Instance()->OnShowtimePlus.Dispatch(100);
    EXPECT_GT(model.Fever().FeverCount(), 0.0f) << "a tenth of the meter";
}

TEST_F(ScenePuzzleModelTest, ADroppedModelNoLongerHearsTheCardSkills) {
    NewModel();
    // The first model is destroyed while the shared manager lives on. Had it stayed subscribed,
    // the dispatch below would call into an object that no longer exists.
    model_.reset();
    Model& next = NewModel();
    CardSkillManager::Instance()->OnScorePlus.Dispatch(700);
    EXPECT_EQ(next.GetScore(), 700u);
    next.Dispose();
    // The manager leaves only after Dispose and one more frame, so its absence cannot be checked
    // right after Dispose.
    Frames(1);
    EXPECT_FALSE(CardSkillManager::Instance());
    // The end of a play has to work without the card skill manager and then yields an empty log.
    next.Ending().OnPlayEnd();
    EXPECT_EQ(next.Ending().GenerateCardLogDataList().size(), 0u);
}

TEST_F(ScenePuzzleModelTest, LeaderPiecesWorthNothingAddNothingToTheGauge) {
    Model& model = NewModel();
    model.Skill().Init(nullptr, 10);
    auto pieces = Pieces(101, 3);
    model.Scoring().addSkillGuage(pieces);
    const int64_t withValue = model.Skill().SkillCounter();
    // Guards the comparison below: if the pieces had added nothing the first time, an unchanged
    // gauge would prove nothing.
    ASSERT_GT(withValue, 0);
    for (Piece* piece : pieces) {
        // The pieces stay the leader's, member 101, and only their worth is set to 0, so the worth
        // alone decides that nothing is added.
        piece->ChangeType(101, false, 0, false);
    }
    model.Scoring().addSkillGuage(pieces);
    EXPECT_EQ(model.Skill().SkillCounter(), withValue);
}

TEST_F(ScenePuzzleModelTest, ATapScoresThePiecesWholeGroupUntilTheClockRunsOut) {
    Model& model = NewModel();
    const auto row = Row(101, 5, 0.0f, 0.0f);

    // The middle piece is tapped, so the group has to be found in both directions. At combo 1 the
    // five pieces score 500 + 300 = 800.
    model.tapBlock(row[2]);

    EXPECT_EQ(board_->GetDeleteList().size(), 5u);
    EXPECT_EQ(model.GetScore(), 800u);
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0].delCount, 5);
    // tapBlock puts the group on the board's delete list. Emptying it by hand means the next tap
    // starts from a clean list.
    board_->GetDeleteList().clear();
    // With no time left, neither a real piece nor a null one scores, and no pop-up is raised.
    model.Timer().Set(0.0f, true);
    model.tapBlock(row[3]);
    model.tapBlock(nullptr);
    EXPECT_EQ(model.GetScore(), 800u);
    EXPECT_EQ(popUps.size(), 1u);
}

TEST_F(ScenePuzzleModelTest, TheLastBonusExplodesTheBombsInListOrderThenEnds) {
    Model& model = NewModel();
    // A gauge short of full, so that no leader erase follows the bombs.
    model.Skill().Init(nullptr, 10);
    Bomb(0.0f, 0.0f);
    Bomb(600.0f, 0.0f);
    std::vector<Engine::Vec3> expected;
    // The positions are copied before the bonus begins, since the bombs are gone from the array by
    // the time they are compared.
    for (const Piece* bomb : board_->Bombs().GetBombArray()) {
        expected.push_back(bomb->Position());
    }
    ASSERT_TRUE(model.Ending().IsNeedLastBonusExec());
    std::vector<Engine::Vec3> effects;
    const auto onEffect = [&effects](Engine::Vec3 at) { effects.push_back(at); };

    // LastBonusExec is polled: the first call starts the bonus, later ones tell whether it is
    // over. Two bombs need 2.8 s. After 130 frames, 1.3 s, the first is still going, and after 200
    // more, 3.3 s in all, the answer is true.
    EXPECT_FALSE(model.Ending().LastBonusExec(onEffect, nullptr));
    // Each bomb takes 0.2 s + 0.2 s + 1.0 s.
    Frames(130, 0.01f);
    EXPECT_FALSE(model.Ending().LastBonusExec(onEffect, nullptr));
    Frames(200, 0.01f);

    EXPECT_TRUE(model.Ending().LastBonusExec(onEffect, nullptr));
    EXPECT_EQ(effects, expected);
    EXPECT_TRUE(board_->Bombs().GetBombArray().empty());
}

TEST_F(ScenePuzzleModelTest, AFullGaugeAtTimeUpErasesTheLeadersPiecesAfterTheBombs) {
    Model& model = NewModel();
    model.Skill().Init(nullptr, 1);
    // A gauge set up with 1 is full at 1000, so this single addition makes the skill ready before
    // the bonus starts.
    model.Scoring().addSkillCounter(1000, SkillConductor::AddMethodOption::None);
    ASSERT_TRUE(model.IsSkillEnable());
    Row(101, 2, -300.0f, 0.0f);
    Row(102, 2, -300.0f, 400.0f);
    int skillEffects = 0;

    // The skill effect is handed the erase as a function and has to call it, as the pieces go only
    // then. The later calls pass no handlers, so the one effect counted must come from the handler
    // given here.
    EXPECT_FALSE(model.Ending().LastBonusExec(nullptr, [&skillEffects](std::function<void()> erase) {
        ++skillEffects;
        erase();
    }));
    Frames(300, 0.01f);
    EXPECT_FALSE(model.Ending().LastBonusExec(nullptr, nullptr));
    Frames(150, 0.01f);

    EXPECT_TRUE(model.Ending().LastBonusExec(nullptr, nullptr));
    EXPECT_EQ(skillEffects, 1);
    EXPECT_FALSE(model.IsSkillEnable());
    // The gauge is used up, but this automatic erase is not counted as a skill use by the player.
    EXPECT_EQ(model.GetSkillCount(), 0);
    ASSERT_FALSE(popUps.empty());
    // Two pieces of each member are on the board, and the last score covers two, so only the
    // leader's 101 were taken.
    EXPECT_EQ(popUps.back().delCount, 2);
}

TEST_F(ScenePuzzleModelTest, OneSeedAndOneTapListGiveTheSamePlayTwice) {
    const auto play = [this] {
        Model& model = NewModel();
        const auto rows = std::vector<std::vector<Piece*>>{
            Row(101, 5, -300.0f, 0.0f), Row(102, 3, -300.0f, 400.0f), Row(101, 4, -300.0f, 800.0f)};
        for (const auto& row : rows) {
            model.tapBlock(row[0]);
            board_->GetDeleteList().clear();
            // The last two arguments are the bounds of the coin roll. With 1 to 9 the coins depend
            // on the random numbers, so the replay would differ if the seed did not match.
            model.Scoring().CalcScore(Model::E_ScoreCalcType::eNormal, {}, row, Piece::E_BombType::eMax, 1.0f, 1, 9);
        }
        // The seed is part of the comparison, so the two plays must also have drawn equally often,
        // even where the visible totals agree.
        return std::make_tuple(model.GetScore(), model.GetGold(), model.GetComboCount(),
                               model.GetChainCounts(), XORShiftRandom::seed());
    };
    const auto first = play();
    // The old model goes before the session restarts, so the second play begins with nothing left
    // of the first.
    model_.reset();
    RestartSession();
    const auto second = play();
    EXPECT_EQ(first, second);
    EXPECT_GT(std::get<1>(first), 0);
}

TEST_F(ScenePuzzleModelTest, TheGaugeVibratesTheDeviceOnceWhenItFills) {
    Model& model = NewModel();
    model.Skill().Init(nullptr, 1);
    const int before = Engine::Vibration::PulseCount();

    // The gauge is full at 1000. At 999 there is no pulse, and the one missing point gives exactly
    // one.
    model.Scoring().addSkillCounter(999, SkillConductor::AddMethodOption::None);
    EXPECT_EQ(Engine::Vibration::PulseCount(), before);
    model.Scoring().addSkillCounter(1, SkillConductor::AddMethodOption::None);

    EXPECT_TRUE(model.IsSkillEnable());
    EXPECT_EQ(Engine::Vibration::PulseCount(), before + 1);
}

TEST_F(ScenePuzzleModelTest, AutoErasedPiecesAreScoredOneByOne) {
    Model& model = NewModel();
    const auto pieces = Pieces(101, 3);
    for (Piece* piece : pieces) {
        board_->DeleteAppointRegister(*piece);
    }
    // All three pieces are on the delete list, but only the first and third are marked as
    // auto-erased, so the second must be passed over.
    pieces[0]->SetAutoDeleted(true);
    pieces[2]->SetAutoDeleted(true);

    model.Scoring().onCalcScoreDissapearAllTargetBlock();

    ASSERT_EQ(popUps.size(), 2u);
    EXPECT_EQ(popUps[0].delCount, 1);
    EXPECT_EQ(popUps[1].delCount, 1);
    EXPECT_FALSE(pieces[0]->AutoDeleted());
    EXPECT_FALSE(pieces[2]->AutoDeleted());
    // Each marked piece is scored by itself, giving two pop-ups of one piece and two combo steps,
    // and its mark is cleared once it has been scored.
    EXPECT_EQ(model.GetComboCount(), 2);
}

// A mode that reports the play's common part and holds the scene's result callbacks for the test to
// answer.
class HeldEndConductor : public GameModeConductorImpl {
public:
    bool IsOnePlayMission() const override { return false; }
    bool IsNeedUpdateProgress() const override { return false; }
    void ExecuteEncore(OnEncore, std::function<void()>, std::function<void()>) override {}
    void RequestResult(OnResult onSuccess, OnFailure onFailure) override {
        // Nothing is answered here. The count shows that a request was made, and the test later
        // calls success or failure to pick the outcome. A second request replaces the callbacks of
        // the first.
        ++requests;
        success = std::move(onSuccess);
        failure = std::move(onFailure);
    }
    GameEndRequest Common() const { return createBaseRequest<GameEndRequest>(); }

    int requests = 0;
    OnResult success;
    OnFailure failure;
};

// The parts of an end request two plays are compared by.
auto EndValues(const Brevant::Data::TypeMap::Game::GameEndRequest& sent) {
    // Chains become plain pairs so that the whole result can be compared with ==. The order of the
    // tuple matters, because the replay test reads its elements by index.
    std::vector<std::pair<int32_t, int32_t>> chains;
    for (const auto& entry : sent.chainCount) {
        chains.emplace_back(entry.chain, entry.count);
    }
    return std::make_tuple(sent.memberList, sent.eraseList, sent.eraseAll, sent.eraseLeader, sent.score, sent.gold,
                           sent.chain, sent.combo, chains, sent.bombAll);
}

TEST_F(ScenePuzzleModelTest, APlayWithoutBombsOrChainsSendsZerosAndEmptyLists) {
    Model& model = NewModel();
    HeldEndConductor conductor;
    conductor.Init(&model, board_);

    const auto sent = conductor.Common();

    EXPECT_EQ(sent.memberList, (std::vector<int32_t>{101, 102, 103}));
    // The erase list runs parallel to the member list, and a member with nothing erased keeps a 0
    // in its place. The dictionary below also holds an entry for each member.
    EXPECT_EQ(sent.eraseList, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(std::tie(sent.bombAll, sent.bombTime, sent.bombGold, sent.bombScore), std::make_tuple(0, 0, 0, 0));
    EXPECT_TRUE(sent.chainCount.empty());
    EXPECT_TRUE(sent.cardList.empty()) << "a play without a team has no cards";
    EXPECT_EQ(std::tie(sent.eraseTarget, sent.teamNo, sent.isEncore, sent.cardSpecialSkill),
              std::make_tuple(0, 0, 0, 0));
    EXPECT_EQ(sent.clientVersion, "master-7");
    EXPECT_EQ(conductor.createEraseDict(), (std::map<int32_t, int32_t>{{101, 0}, {102, 0}, {103, 0}}));
}

TEST_F(ScenePuzzleModelTest, OneSeedAndOneTapListGiveTheSameEndRequestTwice) {
    const auto play = [this] {
        Model& model = NewModel();
        const auto rows = std::vector<std::vector<Piece*>>{Row(101, 5, -300.0f, 0.0f), Row(102, 3, -300.0f, 400.0f),
                                                           Row(101, 4, -300.0f, 800.0f)};
        for (const auto& row : rows) {
            model.tapBlock(row[0]);
            board_->GetDeleteList().clear();
        }
        // The ripples count each piece as it goes.
        Frames(200, 0.01f);
        model.Ending().EncoreSetting();
        // A null end callback is allowed here, and the use is still counted.
        model.OnSpecialSkill(nullptr);
        HeldEndConductor conductor;
        conductor.Init(&model, board_);
        const auto sent = conductor.Common();
        EXPECT_EQ(sent.isEncore, 1);
        EXPECT_EQ(sent.cardSpecialSkill, 1);
        // Member 101 has rows of 5 and 4, which makes 9, and 102 has one row of 3. Member 103 was
        // never on the board and still appears, with 0.
        EXPECT_EQ(conductor.createEraseDict(), (std::map<int32_t, int32_t>{{101, 9}, {102, 3}, {103, 0}}));
        return EndValues(sent);
    };
    const auto first = play();
    model_.reset();
    RestartSession();
    const auto second = play();
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::get<1>(first), (std::vector<int32_t>{9, 3, 0}));
    EXPECT_EQ(std::get<2>(first), 12) << "every member's pieces";
    EXPECT_EQ(std::get<3>(first), 9) << "the leader's are the first";
    EXPECT_GT(std::get<4>(first), 0u);
}

TEST_F(ScenePuzzleModelTest, TheResultHandOverScoresThePlayOrReportsTheFailedEnd) {
    Model& model = NewModel({PuzzleDefine::EPuzzleItem::eScoreUp, PuzzleDefine::EPuzzleItem::eBombUp});
    for (const auto& row : {Row(101, 5, -300.0f, 0.0f), Row(102, 4, -300.0f, 400.0f)}) {
        model.tapBlock(row[0]);
        board_->GetDeleteList().clear();
    }
    ASSERT_EQ(PuzzleOptions::Current().EnableBombCreateNum(), BlockDefine::BombCreateChain - 1);
    ScenePuzzleModeConductor modes(&model, board_);
    auto held = std::make_unique<HeldEndConductor>();
    // The reference is taken before ownership moves to modes. Moving the pointer leaves the object
    // where it is, so the reference stays valid as long as modes keeps it.
    HeldEndConductor& conductor = *held;
    conductor.Init(&model, board_);
    modes.conductorImpl = std::move(held);
    model.modeConductor = &modes;
    int results = 0;
    int failures = 0;
    std::optional<Brevant::App::GameResult::Score> scored;
    const auto onResult = [&](std::shared_ptr<Brevant::App::GameResult::GameResult>,
                              const Brevant::App::GameResult::Score& score) {
        ++results;
        scored = score;
    };

    // The bomb option is put back as soon as the result is sent, before any answer arrives, so a
    // failed request cannot leave it lowered.
    model.Ending().TransmitGameResult(onResult, [&failures] { ++failures; });
    ASSERT_EQ(conductor.requests, 1);
    EXPECT_EQ(PuzzleOptions::Current().EnableBombCreateNum(), BlockDefine::BombCreateChain)
        << "the bomb item's lowered count is put back";
    conductor.success(Brevant::App::GameResult::Reply{}, nullptr);
    ASSERT_EQ(results, 1);
    // The score item gives a tenth of the score as a bonus, and it is handed over apart from the
    // score itself.
    EXPECT_EQ(scored->ItemBonus, model.GetScore() / 10);
    EXPECT_EQ(scored->Gold, model.GetGold());

    // A second transmit sends a new request, which is answered with the failure. Results stay at
    // 1, so the earlier success is not reported again.
    model.Ending().TransmitGameResult(onResult, [&failures] { ++failures; });
    conductor.failure();
    EXPECT_EQ(std::make_pair(results, failures), std::make_pair(1, 1)) << "a failed end scores nothing";

    // Besides setting up the last check, this takes away the model's pointer to modes, a local
    // object that ends with this test.
    model.modeConductor = nullptr;
    model.Ending().TransmitGameResult(onResult, [&failures] { ++failures; });
    EXPECT_EQ(failures, 2) << "a play without a conductor fails at once";
}

// Each case gives a saved progress towards a target of 10 and names the progress at which tracking
// starts. A total mission goes on from 4, a one-play mission begins at 0, and one already complete
// starts at 10, with 12 cut to the target, even if it is a one-play mission. With the beginner
// tutorial unfinished, or in score attack, nothing is registered.
TEST_F(ScenePuzzleModelTest, TheStageMissionIsTrackedFromWhereItsPeriodLetsItStart) {
    using Period = Brevant::App::ClientData::Mission::MissionWraper::PeriodType;
    struct Case {
        const char* name;
        Period period;
        int64_t progress;
        bool tutorialOver;
        Brevant::Define::GameDefine::GameMode mode;
        std::optional<uint64_t> tracked;  // none: nothing registered
    };
    using Mode = Brevant::Define::GameDefine::GameMode;
    const std::vector<Case> cases = {
        {"a cumulative mission goes on", Period::Total, 4, true, Mode::Mission, 4},
        {"a one-play mission starts over", Period::Play, 4, true, Mode::Mission, 0},
        {"a complete mission stays complete", Period::Play, 12, true, Mode::Mission, 10},
        {"no mission during the beginner tutorial", Period::Total, 4, false, Mode::Mission, std::nullopt},
        {"the score attack tracks none", Period::Total, 4, true, Mode::ScoreAttack, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartSession();
        // Init decides whether to register the mission, so the tutorial state has to be set before
        // NewModel.
        tutorialEnded = c.tutorialOver;
        Brevant::Data::TypeMap::MasterData::MissionStageMst row;
        row.missionStageMstId = 31;
        row.stageId = 101;
        row.missionId = 31;
        row.periodCount = static_cast<int32_t>(c.period);
        // The key names the kind of action and its number the target, which is why the tracked
        // mission is of type Score with a maximum of 10.
        row.actionTarget = R"({"value":{"score":10}})";
        auto mission = Brevant::App::ClientData::Mission::MusicMission::FromMst(row);
        ASSERT_NE(mission, nullptr);
        mission->SetProgressCurrent(c.progress);
        NewModel({}, [&](Model& model) {
            model.GameMode = c.mode;
            Brevant::Data::TypeMap::MasterData::StageMst stage;
            stage.stageMstId = 101;
            model.Music = std::make_shared<Brevant::App::ClientData::Music>(stage);
            model.Missions = Brevant::App::GameResult::Missions(mission, nullptr, nullptr, false);
        });
        const auto tracked = MissionMng::Instance().GetMissionData(31);
        // Stops the case here on a mismatch, so the progress checks below run only where a mission
        // is expected.
        ASSERT_EQ(tracked != nullptr, c.tracked.has_value());
        if (tracked) {
            EXPECT_EQ(MissionMng::MusicMissionKey(), 31u);
            EXPECT_EQ(tracked->CurrentProgress(), *c.tracked);
            EXPECT_EQ(tracked->ProgressMax(), 10u);
            EXPECT_EQ(tracked->Type(), EActionType::Score);
        }
        model_.reset();
    }
}

TEST_F(ScenePuzzleModelTest, TheTutorialStageReportsAsTheTutorialsMissionStageKeepingItsMission) {
    Model& model = NewModel();
    Brevant::Data::TypeMap::MasterData::StageMst stage;
    stage.stageMstId = 101;
    model.Music = std::make_shared<Brevant::App::ClientData::Music>(stage);
    model.Music->SetMusicMissionId(7);
    auto& tutorial = Brevant::Core::Manager::DataManager::Instance().Tutorial();
    // The ordinary case has to run first: the tutorial case changes the id on the model's music,
    // and it would still be changed for a case after it.
    for (const bool playing : {false, true}) {
        SCOPED_TRACE(playing);
        tutorial.IsTutorialStagePlaying = playing;
        // There is no mode conductor here, so the request fails at once, and the missing callbacks
        // are accepted. The id is changed all the same, so that happens regardless of an answer.
        model.Ending().TransmitGameResult(nullptr, nullptr);
        EXPECT_EQ(model.Music->Id(), playing ? Brevant::App::ClientData::Tutorial::TutorialMissionStageId : 101);
        EXPECT_EQ(model.Music->MusicMissionId(), 7);
    }
}

TEST_F(ScenePuzzleModelTest, AModeWithoutAnImplementationEndsEveryRequestInItsFailure) {
    Model& model = NewModel();
    // The conductor takes its mode from the model when it is built, so the mode is set first, and
    // the maker is cleared before construction for the same reason.
    model.GameMode = Brevant::Define::GameDefine::GameMode::Tower;
    ScenePuzzleModeConductor::BindImplMaker(nullptr);
    ScenePuzzleModeConductor modes(&model, board_);
    ASSERT_EQ(modes.conductorImpl, nullptr);
    EXPECT_EQ(modes.currentMode, Brevant::Define::GameDefine::GameMode::Tower);

    int executed = 0;
    int cancelled = 0;
    int errors = 0;
    int failures = 0;
    modes.ExecuteEncore([&executed](const auto&) { ++executed; }, [&cancelled] { ++cancelled; },
                        [&errors] { ++errors; });
    modes.RequestResult([](const auto&, auto) { FAIL() << "no success without a server"; },
                        [&failures] { ++failures; });
    // Without an implementation the encore request ends in its error callback, not in the cancel
    // one, and the result request ends in its failure. Each is called once, so a waiting scene is
    // not left hanging.
    EXPECT_EQ(std::make_tuple(executed, cancelled, errors, failures), std::make_tuple(0, 0, 1, 1));
    EXPECT_FALSE(modes.IsOnePlayMission());
    EXPECT_FALSE(modes.IsNeedUpdateProgress());
}

// The model's board seen through a camera over a canvas that covers it, so that touches reach it.
class ScenePuzzleModelTapTest : public ScenePuzzleModelTest {
protected:
    Model& NewSeenModel() {
        Model& model = NewModel();
        auto* eye = Engine::SceneObject::Create("camera");
        eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera_ = eye->AddComponent<Engine::Camera>();
        camera_->SetOrthographicSize(1000.0f);
        auto* canvas = Engine::SceneObject::Create("canvas")->AddComponent<Engine::LayoutRect>();
        canvas->SetSize(1000.0f, 2000.0f);
        // Canvas and camera are given to the board before the tap manager is set up and before any
        // touch is sent.
        board_->puzzleCnavasRect = canvas;
        board_->canvasCamera = camera_;
        PuzzleTapManager::Instance().Init();
        return model;
    }

    void Touch(void (*inject)(int, float, float), int finger, Engine::Vec3 world) {
        // Injected touches are in screen coordinates while the tests think in board positions, so
        // the point is converted first. One frame then lets the input take up the change before
        // the model is updated.
        const Engine::Vec3 at = camera_->WorldToScreenPoint(world);
        inject(finger, at.x, at.y);
        Frames(1);
    }

    // Frames with the gate stepped until its tap cool-down is over.
    static void CoolDown() {
        // Frames does not step the gate, so it is updated here with the frame's own delta. The
        // limit of 200 ends the loop even if the cool-down never does.
        for (int i = 0; i < 200 && PuzzleTapManager::Instance().IsCoolTime(); ++i) {
            Frames(1);
            PuzzleTapManager::Instance().OnUpdate(FrameTime::Current().delta);
        }
    }

    Engine::Camera* camera_ = nullptr;
};

TEST_F(ScenePuzzleModelTapTest, AFingerThatHitAPieceBlocksTapsUntilItIsLifted) {
    Model& model = NewSeenModel();
    // The erase takes the tapped pieces away, so the touches keep only where they were.
    const Engine::Vec3 first{-200.0f, 0.0f, 0.0f};
    const Engine::Vec3 second{-200.0f, 400.0f, 0.0f};
    Row(101, 3, first.x, first.y);
    Row(102, 3, second.x, second.y);
    CoolDown();

    Touch(Engine::Input::InjectTouchDown, 1, first);
    model.OnUpdate(FrameTime::Current(), true);
    ASSERT_EQ(popUps.size(), 1u);

    // The cool-down is run out before the second finger comes down, so only the first finger,
    // still held, can be what stops this tap.
    CoolDown();
    Touch(Engine::Input::InjectTouchDown, 2, second);
    model.OnUpdate(FrameTime::Current(), true);
    EXPECT_EQ(popUps.size(), 1u);

    // Lifting frees the lock for the next frame; the second finger then taps anew.
    Touch(Engine::Input::InjectTouchUp, 1, first);
    model.OnUpdate(FrameTime::Current(), true);
    Touch(Engine::Input::InjectTouchUp, 2, second);
    model.OnUpdate(FrameTime::Current(), true);
    CoolDown();
    Touch(Engine::Input::InjectTouchDown, 2, second);
    model.OnUpdate(FrameTime::Current(), true);
    EXPECT_EQ(popUps.size(), 2u);
}

}  // namespace ScenePuzzleModelTests
}  // namespace
