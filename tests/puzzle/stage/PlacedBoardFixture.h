#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"
#include "foundation/random/XORShiftRandom.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"

namespace StageTests {

// A board without a first fill on which a test lays out its own pieces, held in place, and links them
// into groups; its balance table has the sample chain levels and one bomb row.
class PlacedBoardFixture : public StageFixture {
protected:
    using Board = Brevant::Scenes::Puzzle::BlockManagerWithTap;
    using Piece = Brevant::Scenes::Puzzle::BlockItem;

    // Pieces of a row are this far apart: within link range, never touching the next row.
    static constexpr float Spacing = 60.0f;

    // `fill` pieces of the first fill; none unless asked. Without `setUp` the board is left for its play's
    // model to set up.
    Board& NewBoard(int64_t seed = 1700000000, int32_t fill = 0,
                    const Brevant::App::ClientData::ISkillDataHolder* leaderSkill = nullptr,
                    bool setUp = true) {
        SetServerSeconds(seed);
        Brevant::Scenes::Puzzle::XORShiftRandom::SetSeed();
        Brevant::Scenes::Puzzle::PuzzleOptions::Current().SetCreateBlockNum(fill);
        auto* node = Engine::SceneObject::Create("board");
        board_ = node->AddComponent<Board>();
        board_->_BlockPrefab = {DrawnPieceTemplate("Block"), DrawnPieceTemplate("Bomb"),
                                DrawnPieceTemplate("Macaron")};
        board_->_targetParent = node->GetTransform();
        if (setUp) {
            board_->Init({101, 102, 103}, {}, false, leaderSkill);
        }
        board_->puzzleParams = Table();
        return *board_;
    }

    static std::shared_ptr<const Brevant::Scenes::Puzzle::PuzzleParameter> Table() {
        auto table = std::make_shared<Brevant::Scenes::Puzzle::PuzzleParameter>();
        table->ChainLevelParams = {{0, 2, 0, 0},  {1, 5, 0, 0},  {2, 8, 0, 0},
                                   {3, 11, 0, 0}, {4, 15, 0, 0}, {5, 20, 0, 0}};
        table->BombParams = {{40, 30, 20, 5}};
        return table;
    }

    // Holds a piece where it stands: no gravity moves it, and point queries still find it.
    static Piece* Hold(Piece* piece) {
        piece->Body()->SetType(Engine::BodyType::Static);
        return piece;
    }

    // `count` pieces of the member from (x, y) to the right, linked into one chain.
    std::vector<Piece*> Row(int32_t member, int count, float x, float y) {
        std::vector<Piece*> row;
        for (int i = 0; i < count; ++i) {
            row.push_back(Hold(board_->CreateBlock(member, {x + Spacing * static_cast<float>(i), y})));
        }
        board_->GroupGroup({});
        return row;
    }

    Piece* Bomb(float x, float y) {
        return Hold(board_->CreateBomb(Engine::Vec2{x, y}, Piece::E_BombType::eNormal, false));
    }

    bool OnBoard(const Piece* piece) const {
        const auto& blocks = board_->Blocks();
        return std::find(blocks.begin(), blocks.end(), piece) != blocks.end();
    }

    int Count(bool (Piece::*kind)() const) const {
        return static_cast<int>(std::count_if(board_->Blocks().begin(), board_->Blocks().end(),
                                              [kind](const Piece* piece) { return (piece->*kind)(); }));
    }

    // Two seconds of frames: every ripple of these boards has run by then.
    static void Settle() { Frames(200, 0.01f); }

    Board* board_ = nullptr;
};

}  // namespace StageTests
