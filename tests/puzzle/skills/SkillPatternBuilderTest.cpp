/*
 * Checks how the builder turns a skill row into a run: the record filled from the definition,
 * target positions resolved to member ids, the executor chosen and wired for a kind, and the
 * pause, resume and end that SkillBase gives a run. The cases share one builder instance, which
 * keeps the kind and pickup type of the last row it read, so the order of calls inside a case
 * matters. Rejected definitions show up in two places, the logout callback bound in SetUp and the
 * captured log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "player/skills/EffectData.h"
#include "player/skills/ISkillDataHolder.h"
#include "puzzle/skills/ISkillExecutor.h"
#include "puzzle/skills/SkillBase.h"
#include "puzzle/skills/SkillBoardFixture.h"
#include "puzzle/skills/SkillHolder.h"
#include "puzzle/skills/SkillPatternBuilder.h"
#include "puzzle/skills/SkillServices.h"
#include "puzzle/skills/erase/SkillDelete.h"
#include "puzzle/skills/erase/SkillEraseLeader.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/timers/Timer.h"
#include "support/LogCapture.h"

namespace {
namespace SkillBuilderTests {

using namespace Brevant::Scenes::Puzzle;
using Brevant::App::ClientData::ISkillDataHolder;
using Kind = SkillDefine::ESkillType;
using SkillTests::fromText;
using SkillTests::Holder;

// An executor whose run waits `steps` frames on its timer, counting them, then ends.
class CountingExecutor : public SkillBase, public ISkillExecutor {
public:
    // Passes a factory and not a running coroutine, so runRoutine can go on with a paused routine
    // and call the factory just when a fresh one is needed.
    void Execution() override {
        runRoutine([this] { return skillExecution(); });
    }
    void Pause() override { stopRoutine(); }
    using SkillBase::getForceCraeteBombPositions;

    int32_t runs = 0;
    int32_t frames = 0;

private:
    // The count of runs goes up inside the body, so a resumed routine does not raise it.
    Engine::Routine skillExecution() {
        ++runs;
        // 0.1 s at 1/60 s an update is about six updates: three frames leave the wait unfinished,
        // twenty are more than enough.
        waitTimer.Set(0.1f, false);
        while (!waitTimer.Update(1.0f / 60.0f, true)) {
            ++frames;
            co_yield nullptr;
        }
        // Has to come last, since it reports the end through OnFinish and drops the routine.
        finishRun();
    }
};

class SkillPatternBuilderTest : public SkillTests::SkillBoardFixture {
protected:
    void SetUp() override {
        SkillBoardFixture::SetUp();
        // The callback just counts here, so a case can tell how many notices one row raised.
        SkillServices::Bind({[this] { ++logouts; }});
    }

    // Builds the record alone, without an executor. The record is returned by value, so a
    // temporary holder is enough for reading a field in the same expression.
    stSkillParam Param(const Holder& holder) {
        return SkillPatternBuilder::Instance().makeSkillParam(&holder);
    }

    int logouts = 0;
};

TEST_F(SkillPatternBuilderTest, TheRecordTakesTheDefinitionWithItsConversions) {
    // Causing range and skillTarget are left out on purpose of the expectations below: they show
    // the defaults. The lottery rate is a percentage, so 35 comes out as 0.35.
    const Holder holder =
        fromText(Kind::eToBombRandom,
                 R"({"pickupType":10,"skillRandomMin":2,"skillRandomMax":4,"lotteryRate":35,)"
                 R"("positionX":12,"positionY":-75.0,"pickupRangeSize":300,"forceBombType":3,)"
                 R"("sortType":9,"pickupWait":2.0,"multiRange":[{"x":1,"y":2,"range":3}]})",
                 "FFFF");
    const stSkillParam param = Param(holder);
    EXPECT_EQ(param.numMin, 2);
    EXPECT_EQ(param.numMax, 5) << "the upper bound becomes exclusive";
    EXPECT_FLOAT_EQ(param.rate, 0.35f);
    EXPECT_EQ(param.pivot, (Engine::Vec2{12, -75}));
    EXPECT_FLOAT_EQ(param.widthRange, 300);
    EXPECT_FLOAT_EQ(param.causingRange, 100) << "the definition's default";
    EXPECT_TRUE(param.isMakeBomb);
    EXPECT_EQ(param.forceBombType, BlockItem::E_BombType::eTime);
    EXPECT_EQ(param.sortType, PickupFilter::ESortType::eSortByX_ASC_Y_DSC);
    EXPECT_FLOAT_EQ(param.waitForPickUp, 2.0f);
    EXPECT_EQ(param.binaryMap, "FFFF") << "the board pattern comes from the row";
    ASSERT_EQ(param.mulRangeParam.size(), 1u);
    EXPECT_EQ(param.targetMember, std::vector<int32_t>{101}) << "skillTarget 0 is the leader";
    // Making the record also leaves the row's kind and pickup type on the builder, here pickupType
    // 10 as eBinaryMap.
    EXPECT_EQ(SkillPatternBuilder::Instance().skillType, Kind::eToBombRandom);
    EXPECT_EQ(SkillPatternBuilder::Instance().pickupType, PickUpBlockModule::EPickUpType::eBinaryMap);
}

TEST_F(SkillPatternBuilderTest, TargetListsNameUnitPositionsOrDrawFreeOnes) {
    struct Case {
        const char* json;
        std::vector<int32_t> expected;  // empty with `anyOrder` set: compared as a set
        bool anyOrder;
        int logouts;
    };
    // Positions count from 0 in the unit {101, 102, 103}, so 2 is 103. A multi list wins over
    // skillTarget and keeps its own order: [2,0] gives 103, then 101. Position 3 adds no target
    // and raises no notice, while an empty list or [0,1,2,3] gives nothing and one notice. In
    // [7,1] the 7 costs a notice but the 1 still yields 102.
    const Case cases[] = {
        {R"({"skillTarget":2})", {103}, false, 0},
        {R"({"skillTarget":3})", {}, false, 0},
        {R"({"skillTarget":2,"skillTargetMulti":[1]})", {102}, false, 0},
        {R"({"skillTargetMulti":[3]})", {}, false, 0},
        {R"({"skillTargetMulti":[-1,-1,-1]})", {101, 102, 103}, true, 0},
        {R"({"skillTargetMulti":[2,0]})", {103, 101}, false, 0},
        {R"({"skillTargetMulti":[]})", {}, false, 1},
        {R"({"skillTargetMulti":[0,1,2,3]})", {}, false, 1},
        {R"({"skillTargetMulti":[7,1]})", {102}, false, 1},
    };
    for (const Case& c : cases) {
        logouts = 0;
        TestSupport::LogCapture log;
        std::vector<int32_t> targets = Param(fromText(Kind::eDelete, c.json)).targetMember;
        // Three -1 entries draw the three positions in random order, so only the sorted result can
        // be compared.
        if (c.anyOrder) {
            std::sort(targets.begin(), targets.end());
        }
        EXPECT_EQ(targets, c.expected) << c.json;
        EXPECT_EQ(logouts, c.logouts) << c.json;
        EXPECT_EQ(log.Count("スキルJSONフォーマットエラー"), static_cast<size_t>(c.logouts)) << c.json;
    }
    // The draw is random, so it is repeated. With position 0 taken by the first entry, -1 may give
    // 102 or 103 but not 101.
    for (int round = 0; round < 10; ++round) {
        const std::vector<int32_t> leaderAndOne =
            Param(fromText(Kind::eDelete, R"({"skillTargetMulti":[0,-1]})")).targetMember;
        ASSERT_EQ(leaderAndOne.size(), 2u);
        EXPECT_EQ(leaderAndOne[0], 101);
        EXPECT_NE(leaderAndOne[1], 101) << "a drawn position is one no entry named before";
    }
}

TEST_F(SkillPatternBuilderTest, APositionTheUnitDoesNotHoldEndsTheListWithTheNotice) {
    // Shrinks the unit to the leader. Entry 0 gives 101, entry 2 finds nobody and stops the list
    // with one notice, and the -1 after it adds nothing.
    board->Init({101}, {}, false);
    const std::vector<int32_t> targets =
        Param(fromText(Kind::eDelete, R"({"skillTargetMulti":[0,2,-1]})")).targetMember;
    EXPECT_EQ(targets, std::vector<int32_t>{101});
    EXPECT_EQ(logouts, 1);
    EXPECT_TRUE(Param(fromText(Kind::eDelete, R"({"skillTarget":1})")).targetMember.empty());
}

TEST_F(SkillPatternBuilderTest, KindsPastTheBoardsBuildNothing) {
    SkillPatternBuilder& builder = SkillPatternBuilder::Instance();
    bool after = false;
    // Kind 17 is not handled by the builder either, so both must give null.
    for (const Kind kind : {Kind::eTimerGain, static_cast<Kind>(17)}) {
        const Holder holder = fromText(kind, "{}");
        EXPECT_EQ(builder.CreateSkillExecutor(&holder, nullptr, nullptr, [&after] { after = true; }),
                  nullptr);
    }
    // Opened after the loop, which has already built eTimerGain once, so the count of 1 belongs to
    // the single call below.
    TestSupport::LogCapture log;
    const Holder timerGain = fromText(Kind::eTimerGain, "{}");
    builder.CreateSkillExecutor(&timerGain, nullptr, nullptr, nullptr);
    EXPECT_EQ(log.Count("SkillType : 100 is NotExsists..."), 1u);

    // A row with no definition and a null row take the same path, hence two log entries for the
    // two calls.
    const Holder unread(Kind::eDelete, std::nullopt);
    EXPECT_EQ(builder.CreateSkillExecutor(&unread, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(builder.CreateSkillExecutor(nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(log.Count("スキルパラメータがnullです"), 2u);
    EXPECT_EQ(builder.skillType, Kind::eTimerGain) << "a skill without a definition leaves the last kind";
    // Lets a few frames pass, so an after-action put off to a later frame would be noticed too.
    Frames(5, 1.0f / 60.0f);
    EXPECT_FALSE(after) << "no executor, no after-action: the caller must not wait for one";
}

TEST_F(SkillPatternBuilderTest, EachKindGetsItsExecutorWiredAsItsRowSays) {
    SkillPatternBuilder& builder = SkillPatternBuilder::Instance();
    // Set on the builder before any executor is made, so the checks below show which kinds receive
    // these hooks and which are left without them.
    builder.ForceEnterFeverFunc = [] {};
    builder.GroupingFunc = [](const std::vector<int32_t>&) {};
    const auto score = [](int32_t, int32_t) {};
    const auto mission = [](const MissionMng::stMissionEventParam&) {};
    const Holder leader = fromText(Kind::eEraseLeader, "{}");
    // The cast gives null if another executor class was built, which the assertion catches before
    // the fields are read.
    auto* invalid =
        dynamic_cast<SkillEraseLeader*>(builder.CreateSkillExecutor(&leader, score, mission, [] {}));
    ASSERT_NE(invalid, nullptr);
    EXPECT_EQ(invalid->modeType, static_cast<int32_t>(SkillEraseLeader::EModeType::InvalidMember));
    EXPECT_TRUE(invalid->ScoreCalcFunc);
    EXPECT_FALSE(invalid->MissionExcFunc) << "the row leaves the mission report out";
    EXPECT_FALSE(invalid->GroupingFunc);
    EXPECT_EQ(invalid->target, board);
    const Holder distraction = fromText(Kind::eEraseLeadeDistraction, "{}");
    // Reuses the component that `invalid` points to and overwrites its mode, so the InvalidMember
    // check has to stand before this call.
    auto* autoErase =
        dynamic_cast<SkillEraseLeader*>(builder.CreateSkillExecutor(&distraction, score, mission, [] {}));
    EXPECT_EQ(autoErase, invalid) << "one component serves both kinds";
    EXPECT_EQ(autoErase->modeType, static_cast<int32_t>(SkillEraseLeader::EModeType::AutoErase));

    const Holder erase = fromText(Kind::eDelete, R"({"pickupType":2})");
    auto* deleting = dynamic_cast<SkillDelete*>(builder.CreateSkillExecutor(&erase, score, mission, [] {}));
    ASSERT_NE(deleting, nullptr);
    EXPECT_TRUE(deleting->MissionExcFunc);
    EXPECT_TRUE(deleting->GroupingFunc);
    EXPECT_TRUE(deleting->ForceEnterFeverFunc);
    EXPECT_EQ(deleting->pickUpType, PickUpBlockModule::EPickUpType::eRange);

    const Kind built[] = {Kind::eTypeChange,        Kind::eToBombRandom,        Kind::eBombToSupplyTarget,
                          Kind::ePhysicsStop,       Kind::eReCollect,           Kind::eEasyBombCreate,
                          Kind::eEasyChain,         Kind::eForceGrouping,       Kind::eCausingExplosion,
                          Kind::eAddCausingExpAttr, Kind::eRandomPointRange,    Kind::eChangeToMostType,
                          Kind::eDeleteMostType,    Kind::eChangeMostTypeTarget};
    // With an empty definition each of these kinds must still find an executor. Nothing is
    // executed, so the holder may go at the end of the pass.
    for (const Kind kind : built) {
        const Holder holder = fromText(kind, "{}");
        EXPECT_NE(builder.CreateSkillExecutor(&holder, score, mission, [] {}), nullptr)
            << static_cast<int32_t>(kind);
    }
}

TEST_F(SkillPatternBuilderTest, APausedRunGoesOnWhereItStoodAndTheExecutorIsReused) {
    SkillPatternBuilder& builder = SkillPatternBuilder::Instance();
    CountingExecutor& executor = builder.ExecutorOf<CountingExecutor>();
    EXPECT_EQ(&builder.ExecutorOf<CountingExecutor>(), &executor) << "one component per executor class";
    int finished = 0;
    executor.OnFinish = [&finished] { ++finished; };
    executor.MissionExcFunc = [](const MissionMng::stMissionEventParam&) {};

    executor.Execution();
    Frames(3, 1.0f / 60.0f);
    const int32_t before = executor.frames;
    // Makes sure the pause falls inside the wait; with no frame counted the comparison below would
    // prove nothing.
    ASSERT_GT(before, 0);
    executor.Pause();
    // Twenty frames are longer than the whole wait, so a run that was still going would have ended
    // here.
    Frames(20, 1.0f / 60.0f);
    EXPECT_EQ(executor.frames, before) << "a paused wait does not advance";
    executor.Execution();
    Frames(20, 1.0f / 60.0f);
    EXPECT_EQ(executor.runs, 1) << "the resume went on with the same run";
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(executor.enumurator) << "the end of a run forgets its routine";
    EXPECT_FALSE(executor.OnFinish);
    EXPECT_TRUE(executor.MissionExcFunc) << "the mission report stays wired";

    // OnFinish was cleared with the first run, so this one ends without calling it; a caller has
    // to set it again for each use.
    executor.Execution();
    Frames(20, 1.0f / 60.0f);
    EXPECT_EQ(executor.runs, 2) << "the next use starts a fresh run";
}

TEST_F(SkillPatternBuilderTest, ForcedBombSpotsAreDistinctAndConsumeTheErasedPieces) {
    // Both pieces are moved to (40, 40), so of the three spots asked for only one can be given,
    // and both pieces still leave the list.
    std::vector<BlockItem*> erased{board->Blocks()[0], board->Blocks()[1]};
    erased[0]->SetPos(40, 40);
    erased[1]->SetPos(40, 40);
    EXPECT_EQ(CountingExecutor::getForceCraeteBombPositions(erased, 3),
              (std::vector<Engine::Vec3>{{40, 40, 0}}))
        << "two pieces on one spot give one bomb spot";
    EXPECT_TRUE(erased.empty());

    // A copy of ten piece pointers, as the call removes entries from the list it is given. The
    // pieces stand at x 0, 10, up to 90, all distinct, so three draws give three spots and 10 - 3
    // = 7 stay.
    std::vector<BlockItem*> many(board->Blocks().begin(), board->Blocks().begin() + 10);
    for (size_t i = 0; i < many.size(); ++i) {
        many[i]->SetPos(10.0f * static_cast<float>(i), 0);
    }
    EXPECT_EQ(CountingExecutor::getForceCraeteBombPositions(many, 3).size(), 3u);
    EXPECT_EQ(many.size(), 7u) << "only the drawn pieces leave the list";
    // Asking for zero spots gives an empty result even with pieces left to draw from.
    EXPECT_TRUE(CountingExecutor::getForceCraeteBombPositions(many, 0).empty());
}

}  // namespace SkillBuilderTests
}  // namespace
