#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "player/skills/SupportSkill.h"
#include "puzzle/stage/board/BlockItem.h"

namespace Brevant::Scenes::Puzzle {

class BlockManagerWithTap;
class SupportSkillManager;

// The board change of a support skill: with the board held still, a drawn number of free pieces is
// picked, held reserved and lit, then erased and refilled, turned into the leader's pieces, or turned
// into bombs. It runs on the global routine host but ends with the board or the manager, never touching
// either once gone; the routines of one event share the manager's wait timer, and the last one to end
// lets the board move again and calls its completion.
class SupportSkillBoardRoutine {
public:
    enum class Kind : int32_t { Erase = 0, Convert = 1, Bomb = 2 };
    struct Request {
        Kind kind = Kind::Erase;
        int32_t countMin = 0;
        int32_t countMax = 0;
        BlockItem::E_BombType bombType = BlockItem::E_BombType::eNormal;
        App::ClientData::SupportSkill::AttributeType attribute =
            App::ClientData::SupportSkill::AttributeType::Default;
        int32_t skillValue = 1000;
    };

    static constexpr float StartWait = 0.5f;
    static constexpr float PickedWait = 1.35f;
    static constexpr float RefillWait = 0.5f;

    static void Start(const std::shared_ptr<SupportSkillManager>& manager, const Request& request,
                      std::function<void()> onComplete);

private:
    static Engine::Routine run(std::weak_ptr<SupportSkillManager> manager, Request request,
                               std::function<void()> onComplete);
    static std::vector<BlockItem*> pick(BlockManagerWithTap& board, const Request& request);
    static void change(SupportSkillManager& manager, const Request& request,
                       const std::vector<BlockItem*>& picked);
    // The picked pieces still on the board, back to their plain state.
    static std::vector<BlockItem*> release(const BlockManagerWithTap& board,
                                           const std::vector<BlockItem*>& picked);
};

}  // namespace Brevant::Scenes::Puzzle
