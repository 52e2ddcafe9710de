#pragma once

#include <cstdint>

#include "foundation/defines/GameDefine.h"

namespace Brevant::Scenes::Puzzle {

// The board's and the pieces' compile-time defaults, in board units and seconds.
class BlockDefine {
public:
    static constexpr float BlockImageScale = 49.5f;
    static constexpr float BombImageScale = 97.2f;
    static constexpr float BlockCollRadius = 52.5f;
    static constexpr float BlockLineLengthFactor = 0.1f;
    static constexpr float BlockDeleteingAlpha = 0.8f;
    static constexpr float BlockScaleNormal = 1.0f;
    static constexpr float BlockScaleLuckey = 1.6f;
    static constexpr float BlockScaleFactorTap = 0.75f;
    static constexpr float LineWidth = 68.0f;
    // The height of the tap trigger along a drawn link.
    static constexpr float LineColSize = 68.0f;
    static constexpr float MacaronImageScale = 110.0f;
    static constexpr float MacaronCollRadius = 52.5f;
    static constexpr float MacaronAnimScale = 1.5f;
    static constexpr float MacaronAnimTime = 0.6f;
    static constexpr float FieldXLimit = 375.0f;
    static constexpr float FieldYLimitMin = -460.0f;
    static constexpr float FieldYLimitMax = 290.0f;
    // Reserve members drawn beside the team's three when a unit picks its reserve.
    static constexpr int32_t RandomChooseNum = Define::GameDefine::ReserveMemberNum;
    static constexpr float DissapearInterval = 0.1f;
    static constexpr float DissapearIntervalMakeBomb = 0.02f;
    static constexpr float DissapearIntervalExpBomb = 0.02f;
    static constexpr float DissapearIntervalFever = 0.02f;
    static constexpr float EnableConnectDistance = 115.0f;
    static constexpr float ExpandConnectDistance = 2.0f;
    // A press held shorter than this is a tap, longer a long press.
    static constexpr float EnableSecondTap = 0.5f;
    static constexpr int32_t EnableConnectNum = 2;
    static constexpr int32_t EnableChainNum = 2;
    static constexpr int32_t BombCreateChain = 11;
    static constexpr float BombEffectRadius = 190.0f;
    static constexpr float CausingRange = 100.0f;
    static constexpr int32_t EnableCoinEfxCount = 7;
    static constexpr int32_t BlockBigSizeAsNormal = 5;
    static constexpr int32_t BlockBigProbability = 0;

    // The vertical board.
    struct Vertical {
        static constexpr int32_t CreateInitialBlocks = 45;
        static constexpr float SpawnYPos = 900.0f;
        static constexpr float SpawnXLimit = 400.0f;
    };

    // What a piece's outline shader receives: Lv0 below chain level 0, Lv1 to Lv6 for levels 0 to 5.
    struct EdgeLineTexPos {
        static constexpr float Lv0 = 0.0625f;
        static constexpr float Lv1 = 0.1875f;
        static constexpr float Lv2 = 0.1875f;
        static constexpr float Lv3 = 0.3125f;
        static constexpr float Lv4 = 0.4375f;
        static constexpr float Lv5 = 0.5625f;
        static constexpr float Lv6 = 0.6875f;
    };
    struct EdgeLineSize {
        static constexpr float Lv0 = 0.0f;
        static constexpr float Lv1 = 0.2f;
        static constexpr float Lv2 = 1.0f;
        static constexpr float Lv3 = 1.0f;
        static constexpr float Lv4 = 1.0f;
        static constexpr float Lv5 = 1.0f;
        static constexpr float Lv6 = 1.0f;
    };
};

}  // namespace Brevant::Scenes::Puzzle
