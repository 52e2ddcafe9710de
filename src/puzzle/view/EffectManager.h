#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/defines/SkillDefine.h"
#include "puzzle/stage/counters/ScoreConductor.h"
#include "puzzle/view/EffectQueue.h"
#include "puzzle/view/PuzzleCallLog.h"

namespace Engine {
class Canvas;
class ParticleEmitter;
class SceneObject;
class Sprite;
class Template;
class TextWidget;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class EffectLightSphere;
class EffectScore;
class EffectBlockDessapear;
class EffectChainCount;

// Plays every board-wide effect of the puzzle. Explosions and coin pick-ups make nothing in play: one
// particle system per kind lives for the play, a request queues a position and the effect player fires
// at most one position per kind per frame. Light spheres and score pop-ups come from pools filled at
// Init and hand themselves back. Rare one-shot effects are made when asked and destroy themselves.
//
// For the stage view's tests it can also keep, in order, what it was asked (RecordCalls).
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
    enum class E_SkillEmphasisEffect : int32_t { eRandomPickup = 9, eWaterRing = 10, eMax = 10 };
    // The two kinds of skill effect a skill boots with: one that plays once, and one that loops for the
    // length of a timed skill.
    enum class SkillComponentType : int32_t { EffectSkillBasic = 0, EffectSkillEssany = 1 };

    using DidAct = std::function<void()>;

    // One particle effect that plays at queued positions.
    struct EffectData {
        Engine::Ref<Engine::ParticleEmitter> effect;
        Engine::Transform* effectTrans = nullptr;
        EffectQueue<Engine::Vec3> posQueue;
    };

    static constexpr int32_t EfxChacheHigh = 45;
    static constexpr int32_t EfxChacheLow = 15;
    static constexpr int32_t EfxPreChacheHigh = 20;
    static constexpr int32_t EfxPreChacheLow = 5;
    static constexpr Engine::Vec3 SkillEfxEmitPosition{0.0f, 0.0f, 0.0f};
    static constexpr size_t kTemplateCount = static_cast<size_t>(E_Effect::eMax);

    static SkillComponentType GetSkillComponentType(SkillDefine::ESkillType type);

    void Init();
    void InitEventExplosion(Define::GameDefine::GameMode mode);
    void Dispose();
    void DisplaySkillName(const std::string& text);
    void HideSkillName();
    // parent and didAct are accepted and not used.
    void CreateEffect(E_Effect effect, Engine::Vec3 position, Engine::Transform* parent, bool bySkill,
                      const DidAct& didAct);
    // A light sphere flying from `from` to `to`; tweenWaitTime is not used.
    void CreateEffect(E_Effect effect, Engine::Vec3 from, Engine::Vec3 to, float tweenTime,
                      float tweenWaitTime);
    void CreateScoreEffect(E_Effect effect, const ScoreConductor::stAdditionalScoreParam& param,
                           int32_t chainLevel, int32_t chainSize, int32_t scoreSize);
    // No kind is supported: within range it logs the unsupported kind and makes nothing.
    void CreateMiniBlockEffect(E_Effect effect, const std::shared_ptr<Engine::Sprite>& sprite,
                               Engine::Vec3 from, Engine::Vec3 to, float rotation, float tweenTime);
    void CreateSKillBootEffect(E_Effect effect, SkillComponentType comType, Engine::Vec3 position,
                               int32_t level, const DidAct& didAct);
    bool PlaySpecialSkill(SkillComponentType comType, int32_t skillLevel, const DidAct& onEndIntro);

    void RecordCalls(bool on) { recordCalls_ = on; }
    const PuzzleCallLog& Calls() const { return calls_; }

    // Scene data.
    std::array<std::shared_ptr<const Engine::Template>, kTemplateCount> _Effects{};
    Engine::Ref<Engine::Transform> _efxParent;
    Engine::Ref<Engine::Transform> _topLayerEfxParent;
    Engine::Ref<Engine::Transform> _skillLayerParent;
    Engine::Ref<Engine::Transform> _scoreLayerParent;
    Engine::Ref<Engine::TextWidget> textSKillName;
    Engine::Ref<Engine::Canvas> objSkillNameBlock;
    Engine::Ref<Engine::SceneObject> objSkillEffectBeltTop;
    Engine::Ref<Engine::SceneObject> objSkillEffectBeltBottom;
    float coinEffectDelay = 0.0f;

    // What the manager holds, readable for the puzzle's tests and tools.
    EffectData CoinEffectData;
    // The explosion kinds in the order they were entered, which is the order they play in a frame.
    std::vector<std::pair<E_Effect, EffectData>> ExplosionDict;
    bool isSkillViewSupport = false;
    std::vector<Engine::Ref<Engine::SceneObject>> effectObjectList;
    Engine::Ref<Engine::SceneObject> cutinEfx;
    Engine::Ref<Engine::SceneObject> skillEfx;
    Engine::Ref<Engine::SceneObject> efxSpSkill;
    EffectQueue<EffectLightSphere*> _lightSphereEfxQueue;
    EffectQueue<EffectLightSphere*> _lightSphereCenterEfxQueue;
    EffectQueue<EffectLightSphere*> _lightSphereMacaronBonusEfxQueue;
    EffectQueue<EffectScore*> _scoreEfxQueue;
    EffectQueue<EffectBlockDessapear*> _blockDelEfxQueue;
    EffectQueue<EffectChainCount*> _chainCountEfxQueue;

    EffectData* FindExplosion(E_Effect effect);

private:
    // A coin request waiting out coinEffectDelay.
    struct PendingCoin {
        double due = 0.0;
        Engine::Vec3 position;
    };

    template <class... Args>
    void record(const char* operation, const Args&... args) {
        if (recordCalls_) {
            calls_.Add(operation, args...);
        }
    }
    bool inRange(E_Effect effect) const;
    const Engine::Template* templateOf(E_Effect effect) const;
    Engine::SceneObject* instantiate(const Engine::Template* made, Engine::Transform* parent) const;

    void fitSkillLayer();
    void showBelts(bool shown);
    void loadSkillEffects();
    void fillPools();
    EffectData makeEffectData(Engine::SceneObject* instance, bool searchChildren) const;
    void enterExplosion(E_Effect effect, const Engine::Template* made);
    Engine::Routine effectPlayer();
    void playCoins();
    static void play(EffectData& data);

    void emitOneShot(const Engine::Template* made, Engine::Vec3 position, bool resetScale);
    void emitSkillDelete(E_Effect effect, Engine::Vec3 position);
    void queueOn(E_Effect effect, Engine::Vec3 position);

    EffectQueue<EffectLightSphere*>* spherePool(E_Effect effect);
    void lightSphereAddToChache(EffectQueue<EffectLightSphere*>& pool, EffectLightSphere* sphere);
    void effectScoreAddToChache(EffectScore* popup);

    EffectQueue<PendingCoin> coinWaits_;
    // Every sphere and pop-up made for the pools, in flight or not, so that Dispose takes them all.
    std::vector<Engine::Ref<Engine::SceneObject>> pooledObjects_;
    bool playerStarted_ = false;
    bool recordCalls_ = false;
    PuzzleCallLog calls_;
};

}  // namespace Brevant::Scenes::Puzzle
