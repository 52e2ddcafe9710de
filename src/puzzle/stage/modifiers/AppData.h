#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/defines/SkillDefine.h"
#include "puzzle/stage/board/BlockItem.h"

namespace Engine {
class Sprite;
class Template;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// The flags and rates that change how a play behaves while a skill is in force. Writers set a value
// when their effect starts and restore it when it ends; readers take the value at each use, so a change
// shows at the next spawn, link test, tap, score or counter addition. Reset at the start of every play,
// so that an effect still running when a play ended does not carry over. Main thread only.
class AppData {
public:
    // Every value to its after-reset value, in the order the play's set-up relies on; the pause flag,
    // the preview flag and the four effect references keep theirs.
    static void Reset();

    static bool EnableHilightBlock();
    static void SetEnableHilightBlock(bool value);
    static float CausingRangeRadius();
    static void SetCausingRangeRadius(float value);
    static bool CausingBomb();
    static void SetCausingBomb(bool value);
    static std::vector<int32_t>& InvalidMemberId();
    static std::vector<int32_t>& AutoEraseMemberId();
    static bool EnableRepeatTap();
    static void SetEnableRepeatTap(bool value);
    static bool IsPause();
    static void SetIsPause(bool value);
    static float ComboTimeRiseRate();
    static void SetComboTimeRiseRate(float value);
    static float ScoreRiseRate();
    static void SetScoreRiseRate(float value);
    // Per mille.
    static int32_t CoinRiseRate();
    static void SetCoinRiseRate(int32_t value);
    static float FeverRiseRate();
    static void SetFeverRiseRate(float value);
    static float SkillRiseRate();
    static void SetSkillRiseRate(float value);
    static float BombExpandArea();
    static void SetBombExpandArea(float value);
    static BlockItem::E_BombType ChargeBombType();
    static void SetChargeBombType(BlockItem::E_BombType value);
    static float LeaderUpRate();
    static void SetLeaderUpRate(float value);
    static bool AutoEraseLeader();
    static void SetAutoEraseLeader(bool value);
    static float BombLotteryRate();
    static void SetBombLotteryRate(float value);
    static float ExpConnectDistance();
    static void SetExpConnectDistance(float value);
    static float ChainDistExpRate();
    static void SetChainDistExpRate(float value);
    static bool AfterDelete();
    static void SetAfterDelete(bool value);
    static bool SelfEncore();
    static void SetSelfEncore(bool value);
    static bool IsSkillViewerMode();
    static void SetIsSkillViewerMode(bool value);
    static SkillDefine::ESkillType viewerSkillType();
    static void SetviewerSkillType(SkillDefine::ESkillType value);
    // Borrowed from the effect manager's objects; never owned here.
    static const std::shared_ptr<Engine::Sprite>& ExtraSprite();
    static void SetExtraSprite(std::shared_ptr<Engine::Sprite> value);
    static const std::shared_ptr<Engine::Sprite>& ExtraOutlineSprite();
    static void SetExtraOutlineSprite(std::shared_ptr<Engine::Sprite> value);
    static const Engine::Template* ExtraPickupEfx();
    static void SetExtraPickupEfx(const Engine::Template* value);
    static const Engine::Template* ExtraDeleteEfx();
    static void SetExtraDeleteEfx(const Engine::Template* value);
    static bool IsAllCombo();
    static void SetIsAllCombo(bool value);
    static bool EnableAddBlock();
    static void SetEnableAddBlock(bool value);
    static bool IsCausingExplosion();
    static void SetIsCausingExplosion(bool value);
};

}  // namespace Brevant::Scenes::Puzzle
