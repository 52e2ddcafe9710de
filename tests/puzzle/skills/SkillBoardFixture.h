#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/random/XORShiftRandom.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"

namespace SkillTests {

// A full board of the members 101, 102 and 103 (leader first) with the generator seeded, as a play
// sets one up.
class SkillBoardFixture : public StageTests::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        SetServerSeconds(1700000000);
        Brevant::Scenes::Puzzle::XORShiftRandom::SetSeed();
        auto* node = Engine::SceneObject::Create("board");
        board = node->AddComponent<Brevant::Scenes::Puzzle::BlockManagerWithTap>();
        board->_BlockPrefab = {DrawnPieceTemplate("Block"), DrawnPieceTemplate("Bomb"),
                               DrawnPieceTemplate("Macaron")};
        board->_targetParent = node->GetTransform();
        board->Init({101, 102, 103}, {}, false);
    }

    Brevant::Scenes::Puzzle::BlockManagerWithTap* board = nullptr;
};

}  // namespace SkillTests
