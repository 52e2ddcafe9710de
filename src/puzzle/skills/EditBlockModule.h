#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "puzzle/stage/board/BlockItem.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class BlockManagerWithTap;

// How the skills change the board's pieces, bound to one board: the bombs and refills after an erase,
// conversions to another member, pieces turned into bombs, and pieces that link with any member.
class EditBlockModule {
public:
    explicit EditBlockModule(BlockManagerWithTap* target) : target(target) {}

    // As many new pieces as were erased: the erase's own bomb at `toBombPos` when asked and the erase
    // is large enough (of `makeBombType`, or as a chain of that size leaves for eNon), a forced bomb at
    // each of `forceBombPosList` past its first entry unless `forceBombType` is eMax (a random kind
    // for eNon), and a refill for every erased piece left over.
    void AddToBlock(int32_t deletedNum, Engine::Vec3 toBombPos, bool isBombCreate,
                    BlockItem::E_BombType makeBombType, BlockItem::E_BombType forceBombType,
                    const std::vector<Engine::Vec3>& forceBombPosList) const;
    // Converts the pieces still on the board to `toMember` and re-links their groups. The extra
    // pictures mark compatible pieces only.
    void ChangeBlockType(const std::vector<BlockItem*>& items, int32_t toMember, bool isHighScoreType,
                         bool hasCausingAttr, bool isBombCausing, bool isCompatible, int32_t skillValue,
                         const std::shared_ptr<Engine::Sprite>& extraSprite,
                         const std::shared_ptr<Engine::Sprite>& extraOutlineSprite) const;
    // A bomb in the piece's place; a bomb is left alone.
    void ChangeBlockToBomb(BlockItem& item, BlockItem::E_BombType bombType, bool isBig) const;
    // Bombs in the places of `num` pieces of the list drawn with the puzzle generator, never of a bomb;
    // fewer when the list holds fewer other pieces.
    void ChangeBlockToBomb(const std::vector<BlockItem*>& items, int32_t num, BlockItem::E_BombType bombType,
                           bool isBig) const;
    // Each piece still on the board stands in a group of its own and links with any member; the
    // induced-explosion attribute goes. The first piece no longer on the board ends the pass.
    void ForceChainGroups(const std::vector<BlockItem*>& items) const;

    BlockManagerWithTap* target;

private:
    BlockItem* onBoard(const BlockItem& item) const;
    void refill(int32_t count) const;
    void retireAsBomb(BlockItem& item) const;
};

}  // namespace Brevant::Scenes::Puzzle
