#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "puzzle/skills/SampleSkillRows.h"
#include "puzzle/skills/SkillExecutorTestFixture.h"
#include "puzzle/view/EffectSkillEssany.h"

namespace {
namespace SampleSkillRunsTests {

using namespace Brevant::Scenes::Puzzle;
using Brevant::Data::TypeMap::MasterData::CardSpecialSkillMst;
using Brevant::Data::TypeMap::MasterData::SkillActiveMst;

// One run of a skill row of the sample master on the three rows of the board (the leader 101 at
// y -300, 102 at y 0, 103 at y 300), seeded as a play is: what it erased and scored and the board it
// left.
class SampleSkillRunsTest : public SkillTests::SkillExecutorTestFixture,
                            public ::testing::WithParamInterface<int32_t> {
protected:
    struct Outcome {
        bool ended;
        size_t erased;
        int scored;
        std::vector<std::tuple<int32_t, bool, int, int>> board;
        bool operator==(const Outcome&) const = default;
    };

    template <class MasterRow>
    Outcome RunRow(const MasterRow& row, int32_t rowId) {
        Row(101, 10, -300.0f, -300.0f);
        Row(102, 10, -300.0f, 0.0f);
        Row(103, 10, -300.0f, 300.0f);
        EffectSkillEssany::StartLoop();
        const auto kind = static_cast<Kind>(row.type);
        Brevant::Scenes::Puzzle::ISkillExecutor* run = Start(std::make_unique<SkillTests::Holder>(
            kind, EffectData::Parse(row.effectData, rowId), row.binaryMap));
        Outcome outcome{Finish(run, 3000), board_->GetDeleteList().size(), scored, {}};
        for (const Piece* piece : board_->Blocks()) {
            const Engine::Vec3 at = piece->LocalPosition();
            outcome.board.emplace_back(piece->MemberID(), piece->IsBomb(),
                                       static_cast<int>(std::lround(at.x)),
                                       static_cast<int>(std::lround(at.y)));
        }
        return outcome;
    }

    // The same row once more, from a new session seeded alike.
    template <class MasterRow>
    void ExpectRepeatable(const MasterRow& row, int32_t rowId) {
        const Outcome first = RunRow(row, rowId);
        EXPECT_TRUE(first.ended) << "kind " << row.type;
        RestartSession();
        effects.clear();
        marks.clear();
        scored = 0;
        frame = 0;
        SetUp();
        const Outcome second = RunRow(row, rowId);
        EXPECT_EQ(first, second) << "kind " << row.type;
    }
};

TEST_P(SampleSkillRunsTest, EachActiveKindsSampleRowRunsToItsEndAndRepeatsOnTheSameSeed) {
    const SkillActiveMst row = SkillTests::FirstOfKind(GetParam(), &SkillActiveMst::skillLevel);
    ExpectRepeatable(row, row.skillActiveMstId);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SampleSkillRunsTest, ::testing::Range(0, 17));

TEST_F(SampleSkillRunsTest, TheSampleCardsSpecialSkillRunsToItsEnd) {
    // The first row of its kind is the card's own; the samples of every kind come after it.
    const CardSpecialSkillMst row = SkillTests::FirstOfKind(1, &CardSpecialSkillMst::skillLevel);
    EXPECT_GT(row.coolTime, 0);
    ExpectRepeatable(row, row.cardSpecialSkillMstId);
}

}  // namespace SampleSkillRunsTests
}  // namespace
