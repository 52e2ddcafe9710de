#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"
#include "puzzle/stage/counters/ScoreConductor.h"
#include "puzzle/view/PuzzleCallLog.h"

namespace Engine {
class Transform;
}

namespace Brevant::Scenes::Puzzle {

// The puzzle's effect pools. Until they play, the manager keeps what it was asked to play, so that the
// stage view's emitters can be seen; a completion it is handed is kept, not called.
class EffectManager : public Engine::Component {
public:
    enum class E_Effect : int32_t {
        eExplosion_Normal = 0,
        eExplosion_Fever = 1,
        eExplosion_LastBonus = 2,
        eBomcCreate = 3,
        eSKillBoot = 4,
        eCoinGet = 5,
        eLightSphere = 6,
        eLightSphereCenter = 7,
        eScore = 8,
        eSkillRandomPickup = 9,
        eSkillWatering = 10,
        eHighScoreAppear = 11,
        eCausingApear = 12,
        eExplosion_Normal2 = 13,
        eExplosion_Normal3 = 14,
        eExplosion_Normal4 = 15,
        eExplosion_Normal5 = 16,
        eLightSphere2 = 17,
        eLightSphereCenter2 = 18,
        macaronHit = 19,
        macaronExplosion = 20,
        eLightSphereMacaronBonus = 21,
        eMax = 22,
    };
    enum class E_SkillEmphasisEffect : int32_t { eRandomPickup = 9, eWaterRing = 10 };
    // The two kinds of skill effect a skill boots with: one that plays once, and one that loops for the
    // length of a timed skill.
    enum class SkillComponentType : int32_t { EffectSkillBasic = 0, EffectSkillEssany = 1 };

    using DidAct = std::function<void()>;

    void Init() { calls_.Add("Init"); }
    void InitEventExplosion(Define::GameDefine::GameMode mode) { calls_.Add("InitEventExplosion", mode); }
    void Dispose() { calls_.Add("Dispose"); }
    void DisplaySkillName(const std::string& text) { calls_.Add("DisplaySkillName", text); }
    void HideSkillName() { calls_.Add("HideSkillName"); }
    void CreateEffect(E_Effect effect, Engine::Vec3 position, Engine::Transform* parent, bool bySkill,
                      const DidAct& didAct);
    // A light sphere flying from `from` to `to`.
    void CreateEffect(E_Effect effect, Engine::Vec3 from, Engine::Vec3 to, float tweenTime, float tweenWaitTime) {
        calls_.Add("CreateFlyingEffect", effect, from, to, tweenTime, tweenWaitTime);
    }
    void CreateScoreEffect(E_Effect effect, const ScoreConductor::stAdditionalScoreParam& param, int32_t chainLevel,
                           int32_t chainSize, int32_t scoreSize) {
        calls_.Add("CreateScoreEffect", effect, param.score, param.delCount, chainLevel, chainSize, scoreSize);
    }
    void CreateSKillBootEffect(E_Effect effect, SkillComponentType comType, Engine::Vec3 position, int32_t level,
                               const DidAct& didAct);
    bool PlaySpecialSkill(SkillComponentType comType, int32_t skillLevel, const DidAct& onEndIntro);

    const PuzzleCallLog& Calls() const { return calls_; }

private:
    PuzzleCallLog calls_;
};

}  // namespace Brevant::Scenes::Puzzle
