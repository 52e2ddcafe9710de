#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "puzzle/skills/ISkillExecutor.h"
#include "puzzle/skills/SkillHolder.h"
#include "puzzle/skills/SkillPatternBuilder.h"
#include "puzzle/skills/SkillServices.h"
#include "puzzle/stage/PlacedBoardFixture.h"
#include "puzzle/stage/counters/ComboConductor.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"

namespace SkillTests {

// A placed board bound to the builder, whose erase effects, emphasis rings and scoring a run reports
// here. Its chain levels start at 1, 2 and 3 pieces, so an erase counted as one piece shows the plain
// effect and one of three or more a stronger one.
class SkillExecutorTestFixture : public StageTests::PlacedBoardFixture {
protected:
    using Kind = Brevant::Scenes::Puzzle::SkillDefine::ESkillType;
    using Effect = Brevant::Scenes::Puzzle::EffectManager::E_Effect;

    void SetUp() override {
        PlacedBoardFixture::SetUp();
        Board& board = NewBoard();
        auto table = std::make_shared<Brevant::Scenes::Puzzle::PuzzleParameter>(*Table());
        table->ChainLevelParams = {{0, 1, 0, 0},  {1, 2, 0, 0},  {2, 3, 0, 0},
                                   {3, 40, 0, 0}, {4, 50, 0, 0}, {5, 60, 0, 0}};
        board.puzzleParams = table;
        board.DeleteEfxFunc = [this](Effect effect, Engine::Vec3, bool) { effects.push_back(effect); };
        board.SkillEmphasisEfxFunc = [this](auto, Engine::Vec3 at, Engine::Transform*) {
            marks.push_back({at, frame});
        };
        Brevant::Scenes::Puzzle::SkillServices::Bind({[] {}});
        // A run starts inside a frame of the play, whose frame time its first step counts.
        Step();
    }

    // Builds the kind's executor from the definition and runs it to its end, a frame at a time, for at
    // most `limit` frames. Whether it ended.
    bool Run(Kind kind, const char* json, int limit = 2000) { return Finish(Start(kind, json), limit); }

    Brevant::Scenes::Puzzle::ISkillExecutor* Start(Kind kind, const char* json) {
        return Start(std::make_unique<Holder>(fromText(kind, json)));
    }

    // Builds the row's executor and starts its run.
    Brevant::Scenes::Puzzle::ISkillExecutor* Start(std::unique_ptr<Holder> row) {
        finished = false;
        holder = std::move(row);
        Brevant::Scenes::Puzzle::ISkillExecutor* executor =
            Brevant::Scenes::Puzzle::SkillPatternBuilder::Instance().CreateSkillExecutor(
                holder.get(),
                [this](int32_t, int32_t) {
                    ++scored;
                    comboOpenAtScore.push_back(Brevant::Scenes::Puzzle::ComboConductor::IsEnableAddCounter());
                },
                nullptr, [this] { finished = true; });
        if (executor) {
            executor->Execution();
        }
        return executor;
    }

    bool Finish(Brevant::Scenes::Puzzle::ISkillExecutor* executor, int limit = 2000) {
        for (int i = 0; executor && !finished && i < limit; ++i) {
            Step();
        }
        return finished;
    }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            Frames(1);
        }
    }

    int Members(int32_t member) const {
        return static_cast<int>(std::count_if(board_->Blocks().begin(), board_->Blocks().end(),
                                              [member](const Piece* p) { return p->MemberID() == member; }));
    }

    struct Mark {
        Engine::Vec3 at;
        int frame;
    };
    std::unique_ptr<Holder> holder;
    std::vector<Effect> effects;
    std::vector<Mark> marks;
    int frame = 0;
    int scored = 0;
    // Whether an erase's scoring could add to the combo.
    std::vector<bool> comboOpenAtScore;
    bool finished = false;
};

}  // namespace SkillTests
