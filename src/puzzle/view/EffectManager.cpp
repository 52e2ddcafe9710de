/*
 * Turns effect requests into motion on the board by several routes, chosen by kind. Explosion and
 * coin requests become queued positions, which a per-frame routine feeds to long-lived emitters.
 * Spheres and score pop-ups are borrowed from pools and come back through the callback given to
 * their Init. One-shots are instantiated with a computed lifetime, while skill effects load
 * asynchronously into slots that the skill calls later switch on. Init has to come first, since it
 * fills the pools, enters the explosion kinds and starts the routine; Dispose destroys the
 * instances and empties the queues.
 */
#include "puzzle/view/EffectManager.h"

#include <string>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleEventExplosion.h"
#include "assets/loaders/catalog/PuzzleEventHit.h"
#include "assets/loaders/catalog/SkillCenterCutInImageA.h"
#include "assets/loaders/catalog/SkillCenterCutInImageB.h"
#include "assets/loaders/catalog/SkillCenterCutinObject.h"
#include "assets/loaders/catalog/SkillCenterMainObject.h"
#include "assets/loaders/catalog/SkillSpecial.h"
#include "engine/loop/Screen.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "player/DataManager.h"
#include "puzzle/skills/SkillExtraData.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"
#include "puzzle/view/EffectSkillEssany.h"
#include "puzzle/view/effects/EffectBlockDessapear.h"
#include "puzzle/view/effects/EffectChainCount.h"
#include "puzzle/view/effects/EffectItem.h"
#include "puzzle/view/effects/EffectLightSphere.h"
#include "puzzle/view/effects/EffectScore.h"
#include "puzzle/view/effects/EffectSkillBasic.h"

namespace Brevant::Scenes::Puzzle {

namespace {

using E_Effect = EffectManager::E_Effect;
using Preset = Define::SoundDefine::MainPuzzle;

constexpr const char* kUnsupported = "未対応のエフェクトタイプです";
// The numbers behind these kinds are not contiguous (0, then 13 to 16), so Init walks this list
// instead of a range. Its order becomes the order of ExplosionDict.
constexpr std::array<E_Effect, 5> kExplosions{E_Effect::eExplosion_Normal, E_Effect::eExplosion_Normal2,
                                              E_Effect::eExplosion_Normal3, E_Effect::eExplosion_Normal4,
                                              E_Effect::eExplosion_Normal5};
// Enough room that a burst of requests in one frame grows no queue in play.
constexpr size_t kQueueRoom = 64;

// The sum of the start lifetimes of the instance's active particle systems: how long it shows.
float lifeOf(const Engine::SceneObject& instance) {
    // Adding the lifetimes gives a generous figure for systems that run side by side: maximum
    // lifetimes of 0.5 and 1.2 give 1.7. With no active emitter the result is 0.
    float sum = 0.0f;
    for (const Engine::ParticleEmitter* emitter :
         instance.GetComponentsInChildren<Engine::ParticleEmitter>(false)) {
        sum += emitter->Main().startLifetime.max;
    }
    return sum;
}

// The member whose cut-in and skill effect the play shows: the team leader, or the tutorial's member.
int32_t skillMemberId() {
    // Until the tutorial has ended the team is not consulted at all, even if one exists.
    if (!StageServices::IsTutorialEnd()) {
        return PuzzleDefine::TutorialMemberIdSorvi;
    }
    App::ClientData::Units& units = Core::Manager::DataManager::Instance().Units;
    // An empty unit list or a team without a leader falls back to the tutorial's member, so the
    // loads always have an id to ask for. The count is tested before Current() is used.
    if (units.Count() == 0 || !units.Current().Leader()) {
        return PuzzleDefine::TutorialMemberIdSorvi;
    }
    return units.Current().Leader()->MemberId();
}

void setCutinSprite(const Engine::Ref<Engine::SceneObject>& cutin, const char* path,
                    const std::shared_ptr<Engine::Sprite>& sprite) {
    // This runs when a sprite load completes, by which time the cut-in may be gone. A missing
    // cut-in, sprite, child or renderer leaves the picture as it was.
    Engine::SceneObject* shown = cutin.Get();
    if (!shown || !sprite) {
        return;
    }
    if (Engine::Transform* child = shown->GetTransform()->Find(path)) {
        if (auto* renderer = child->GetSceneObject()->GetComponent<Engine::WorldSprite>()) {
            renderer->SetSprite(sprite);
        }
    }
}

}  // namespace

// Sorts skill types into the two components. CreateSKillBootEffect calls it itself in skill viewer
// mode, where it overrides the type the caller passed.
EffectManager::SkillComponentType EffectManager::GetSkillComponentType(SkillDefine::ESkillType type) {
    using Kind = SkillDefine::ESkillType;
    switch (type) {
        case Kind::eDelete:
        case Kind::eTypeChange:
        case Kind::eToBombRandom:
        case Kind::eReCollect:
        case Kind::eForceGrouping:
        case Kind::eAddCausingExpAttr:
        case Kind::eRandomPointRange:
        case Kind::eChangeToMostType:
        case Kind::eDeleteMostType:
        case Kind::eChangeMostTypeTarget:
            return SkillComponentType::EffectSkillBasic;
        case Kind::eBombToSupplyTarget:
        case Kind::ePhysicsStop:
        case Kind::eEraseLeader:
        case Kind::eEasyBombCreate:
        case Kind::eEasyChain:
        case Kind::eCausingExplosion:
        case Kind::eEraseLeadeDistraction:
            return SkillComponentType::EffectSkillEssany;
        // An unlisted type is logged but still gets the basic component, so a caller always
        // receives a value it can play. A new skill type needs a case above to avoid the error.
        default:
            Debug::LogError("スキルタイプが異常");
            return SkillComponentType::EffectSkillBasic;
    }
}

bool EffectManager::inRange(E_Effect effect) const {
    const auto index = static_cast<int32_t>(effect);
    // The sign is tested before the cast to size_t, which would turn a negative value into a huge
    // one. With 22 slots, 21 passes and eMax (22) does not. Passing says only that a slot exists,
    // not that it holds a template.
    return index >= 0 && static_cast<size_t>(index) < _Effects.size();
}

const Engine::Template* EffectManager::templateOf(E_Effect effect) const {
    // The pointer is borrowed from the shared pointer in _Effects, so it is good only while that
    // slot keeps its template. Null means either out of range or an empty slot.
    return inRange(effect) ? _Effects[static_cast<size_t>(effect)].get() : nullptr;
}

Engine::SceneObject* EffectManager::instantiate(const Engine::Template* made,
                                                Engine::Transform* parent) const {
    // Passing a null template through as a null instance lets callers cover an empty slot and a
    // failed load with one check on the result.
    return made ? made->Instantiate(parent) : nullptr;
}

// The result points into the ExplosionDict vector, so it must not be kept across a call to
// enterExplosion, whose emplace_back can move the entries. Null means the kind has not been
// entered, as with the event kinds before their loads finish.
EffectManager::EffectData* EffectManager::FindExplosion(E_Effect effect) {
    for (auto& [kind, data] : ExplosionDict) {
        if (kind == effect) {
            return &data;
        }
    }
    return nullptr;
}

// --- set-up ---

void EffectManager::Init() {
    record("Init");
    fitSkillLayer();
    loadSkillEffects();
    fillPools();
    for (const E_Effect kind : kExplosions) {
        enterExplosion(kind, templateOf(kind));
    }
    if (Engine::SceneObject* coin = instantiate(templateOf(E_Effect::eCoinGet), _topLayerEfxParent.Get())) {
        // The coin's emitter may sit below the root, so children are searched too, while the
        // transform that gets moved is still the root's. The explosions look on the root only.
        CoinEffectData = makeEffectData(coin, true);
        // Dispose reaches the coin through this list; the explosion instances are reached through
        // their entries' effectTrans instead.
        effectObjectList.emplace_back(coin);
    }
    // Reserved after the assignment above, because that replaces the whole EffectData, queue
    // included.
    CoinEffectData.posQueue.Reserve(kQueueRoom);
    coinWaits_.Reserve(kQueueRoom);
    // A second routine would fire two positions per kind per frame, so a repeated Init must not
    // start one. The flag follows the result of StartRoutine, so a start that gave nothing is
    // tried again by the next Init.
    if (!playerStarted_) {
        playerStarted_ = static_cast<bool>(StartRoutine(effectPlayer()));
    }
}

void EffectManager::fitSkillLayer() {
    const float baseRatio = static_cast<float>(Define::GameDefine::GameScreenBaseHeight()) /
                            static_cast<float>(Define::GameDefine::GameScreenBaseWidth());
    const int width = Engine::Screen::Width();
    // Guards the division below; without a width the layer and the belt flag stay as they are.
    if (width <= 0) {
        return;
    }
    const float screenRatio = static_cast<float>(Engine::Screen::Height()) / static_cast<float>(width);
    // Only a screen taller in proportion than the base needs the adjustment. Others keep the
    // layer's depth and never show the belts.
    if (screenRatio <= baseRatio) {
        return;
    }
    if (Engine::Transform* layer = _skillLayerParent.Get()) {
        Engine::Vec3 local = layer->LocalPosition();
        // The depth grows by the same factor as the height ratio. With a base of 1600 by 900 and a
        // screen of 2000 by 900, the ratios are about 1.78 and 2.22, so z is multiplied by 1.25.
        local.z *= screenRatio / baseRatio;
        layer->SetLocalPosition(local);
    }
    // CreateSKillBootEffect reads this to decide whether to show the belts, and it is set even
    // when there is no layer to move.
    isSkillViewSupport = true;
}

void EffectManager::loadSkillEffects() {
    const Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    if (!assets) {
        return;
    }
    const int32_t memberId = skillMemberId();
    // The load callbacks capture this Ref rather than a bare this, and test it before touching a
    // member, because a load may complete after the manager is gone.
    const Engine::Ref<EffectManager> self(this);
    // The slot is passed as a pointer to member so that one lambda serves all three effects. A
    // failed load returns early and leaves its slot untouched, which the skill calls later detect
    // as a missing effect.
    const auto inactive = [self](const std::shared_ptr<Engine::Template>& made,
                                 Engine::Ref<Engine::SceneObject> EffectManager::*slot) {
        EffectManager* alive = self.Get();
        if (!alive || !made) {
            return;
        }
        Engine::SceneObject* instance = made->Instantiate(nullptr, false);
        alive->*slot = instance;
    };
    // The cut-in object is chosen by the last three digits of the member id, so 12034 and 5034
    // both ask for 34. The two images and the main effect use the full id.
    assets->SkillCenterCutin()->LoadAsset(
        memberId % 1000, [self, inactive, assets, memberId](const auto& made) {
            // The cut-in has to be in its slot before the images are requested, since their
            // callbacks write into cutinEfx and would otherwise find nothing to dress.
            inactive(made, &EffectManager::cutinEfx);
            if (!self) {
                return;
            }
            assets->SkillCutinImageA()->LoadSprite(
                memberId, [self](const std::shared_ptr<Engine::Sprite>& sprite) {
                    if (self) {
                        setCutinSprite(self->cutinEfx, "Unit/UnitImage/CutinA", sprite);
                    }
                });
            assets->SkillCutinImageB()->LoadSprite(
                memberId, [self](const std::shared_ptr<Engine::Sprite>& sprite) {
                    if (self) {
                        setCutinSprite(self->cutinEfx, "Unit/UnitImage/CutinB", sprite);
                    }
                });
        });
    assets->SkillCenterMain()->LoadAsset(
        memberId, [inactive](const auto& made) { inactive(made, &EffectManager::skillEfx); });
    App::ClientData::Units& units = Core::Manager::DataManager::Instance().Units;
    // Without a unit there is no card skill to look up; efxSpSkill is then not filled here, and
    // PlaySpecialSkill answers false while it is empty.
    if (units.Count() == 0) {
        return;
    }
    if (const auto cardSkill = units.Current().GetSpesialSkillCard()) {
        assets->SpecialSkillObject()->LoadAsset(
            cardSkill->Id(), [inactive](const auto& made) { inactive(made, &EffectManager::efxSpSkill); });
    }
}

void EffectManager::fillPools() {
    Engine::Transform* parent = _efxParent.Get();
    const std::array<std::pair<E_Effect, EffectQueue<EffectLightSphere*>*>, 3> spheres{
        {{E_Effect::eLightSphere, &_lightSphereEfxQueue},
         {E_Effect::eLightSphereCenter, &_lightSphereCenterEfxQueue},
         {E_Effect::eLightSphereMacaronBonus, &_lightSphereMacaronBonusEfxQueue}}};
    for (const auto& [kind, pool] : spheres) {
        // Returning spheres stop being kept at EfxChacheHigh (45), so room for 46 means the queue
        // need not grow in play.
        pool->Reserve(EfxChacheHigh + 1);
    }
    _scoreEfxQueue.Reserve(EfxChacheLow + 1);
    // Room for 3 x 20 spheres and 5 pop-ups, 65 new entries in all.
    pooledObjects_.reserve(pooledObjects_.size() + 3 * EfxPreChacheHigh + EfxPreChacheLow);
    for (int32_t i = 0; i < EfxPreChacheHigh; ++i) {
        for (const auto& [kind, pool] : spheres) {
            Engine::SceneObject* made = instantiate(templateOf(kind), nullptr);
            if (!made) {
                continue;
            }
            made->GetTransform()->SetParent(parent, true);
            // Recorded before the component is looked up, so that an object lacking it, which
            // never enters the pool, is still destroyed by Dispose.
            pooledObjects_.emplace_back(made);
            if (auto* sphere = made->GetComponent<EffectLightSphere>()) {
                pool->Enqueue(sphere);
            }
        }
    }
    for (int32_t i = 0; i < EfxPreChacheLow; ++i) {
        Engine::SceneObject* made = instantiate(templateOf(E_Effect::eScore), _scoreLayerParent.Get());
        if (!made) {
            continue;
        }
        pooledObjects_.emplace_back(made);
        if (auto* popup = made->GetComponent<EffectScore>()) {
            _scoreEfxQueue.Enqueue(popup);
        }
    }
}

EffectManager::EffectData EffectManager::makeEffectData(Engine::SceneObject* instance,
                                                        bool searchChildren) const {
    EffectData data;
    // If no emitter is found the reference stays empty, and play() then moves the transform
    // without firing anything. The instance itself must not be null.
    data.effect = searchChildren ? instance->GetComponentInChildren<Engine::ParticleEmitter>(true)
                                 : instance->GetComponent<Engine::ParticleEmitter>();
    data.effectTrans = instance->GetTransform();
    return data;
}

// Used by Init for the normal kinds and by the event loads for theirs. When nothing can be
// instantiated the kind stays unentered, and queueOn drops requests for it.
void EffectManager::enterExplosion(E_Effect effect, const Engine::Template* made) {
    Engine::SceneObject* instance = instantiate(made, _efxParent.Get());
    if (!instance) {
        return;
    }
    EffectData data = makeEffectData(instance, false);
    data.posQueue.Reserve(kQueueRoom);
    // Looking the kind up first keeps one entry per kind, which FindExplosion relies on when it
    // stops at the first match.
    if (EffectData* entered = FindExplosion(effect)) {
        *entered = std::move(data);
    } else {
        ExplosionDict.emplace_back(effect, std::move(data));
    }
}

void EffectManager::InitEventExplosion(Define::GameDefine::GameMode mode) {
    using Mode = Define::GameDefine::GameMode;
    record("InitEventExplosion", mode);
    if (mode != Mode::MacaronBonusStage && mode != Mode::Macaron && mode != Mode::Tower) {
        return;
    }
    App::ClientData::Missions& missions = Core::Manager::DataManager::Instance().GetMissions();
    int32_t eventId = 0;
    if (mode == Mode::MacaronBonusStage || mode == Mode::Macaron) {
        const auto current = missions.EventMacaron().CurrentMision();
        if (!current) {
            return;
        }
        // The bonus stage shares the event but has its own effects, found by adding an offset to
        // the id: event 12 with an offset of 100 would load 112.
        eventId = current->EventId +
                  (mode == Mode::MacaronBonusStage ? Define::GameDefine::MacaronBonusStageSub() : 0);
    } else {
        const auto current = missions.EventTower().CurrentMission();
        // Tower missions use these effects only when their action type is Macaron; with another
        // type nothing is loaded.
        if (!current || current->ActionType != decltype(current->ActionType)::Macaron) {
            return;
        }
        eventId = current->EventId;
    }
    const Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    if (!assets) {
        return;
    }
    const Engine::Ref<EffectManager> self(this);
    // The kind is entered only when its load completes. Until then a hit request still plays its
    // sound but queues no position. Whichever of the two loads finishes first also plays first
    // within a frame.
    assets->PuzzleEventHit()->LoadAsset(eventId, [self](const std::shared_ptr<Engine::Template>& made) {
        if (EffectManager* alive = self.Get()) {
            alive->enterExplosion(E_Effect::macaronHit, made.get());
        }
    });
    assets->PuzzleEventExplosion()->LoadAsset(eventId, [self](const std::shared_ptr<Engine::Template>& made) {
        if (EffectManager* alive = self.Get()) {
            alive->enterExplosion(E_Effect::macaronExplosion, made.get());
        }
    });
}

// --- the effect player ---

Engine::Routine EffectManager::effectPlayer() {
    while (true) {
        // Runs before the coin queue is examined, so a coin whose delay ends in this frame can
        // also burst in it.
        playCoins();
        if (!CoinEffectData.posQueue.Empty()) {
            play(CoinEffectData);
        }
        // Each kind gives up one position per frame: three bursts of one kind take three frames,
        // while one burst of each of three kinds share a frame. Keep the loop free of yields,
        // since a load finishing in between could add an entry and invalidate the iteration.
        for (auto& entry : ExplosionDict) {
            if (!entry.second.posQueue.Empty()) {
                play(entry.second);
            }
        }
        co_yield nullptr;
    }
}

// A coin sounds and queues once its delay has passed, as a wait of that length would.
void EffectManager::playCoins() {
    const double now = FrameTime::Current().scaledTime;
    // Looking at the front alone is enough while coinEffectDelay stays constant, because coins
    // then queue in order of due time. A request at 10.0 with a delay of 0.5 is released in the
    // first frame at or after 10.5.
    while (!coinWaits_.Empty() && coinWaits_.Front().due <= now) {
        const PendingCoin coin = coinWaits_.Dequeue();
        // Every coin due in the frame sounds now, but the bursts leave one per frame: three coins
        // due together sound at once and show over three frames.
        StageServices::PlayPreset(Preset::SeComaGold);
        CoinEffectData.posQueue.Enqueue(coin.position);
    }
}

void EffectManager::play(EffectData& data) {
    // The queue must not be empty here; effectPlayer tests it before each call.
    const Engine::Vec3 position = data.posQueue.Dequeue();
    // Moved before the emitter restarts, so the new burst begins at its own position.
    if (data.effectTrans) {
        data.effectTrans->SetPosition(position);
    }
    // Fired again from the start even while the last burst's particles live on, so that every queued
    // position shows its own burst.
    if (Engine::ParticleEmitter* effect = data.effect.Get()) {
        effect->Stop(true);
        effect->Play(true);
    }
}

// --- requests ---

void EffectManager::queueOn(E_Effect effect, Engine::Vec3 position) {
    // A request for a kind that was never entered is dropped without a log.
    if (EffectData* data = FindExplosion(effect)) {
        data->posQueue.Enqueue(position);
    }
}

void EffectManager::emitOneShot(const Engine::Template* made, Engine::Vec3 position, bool resetScale) {
    Engine::SceneObject* instance = instantiate(made, _efxParent.Get());
    if (!instance) {
        return;
    }
    const float life = lifeOf(*instance);
    instance->AddComponent<EffectItem>()->Init(position, life);
    // Done after EffectItem's Init so that the unit scale has the last word. Kinds that pass false
    // keep whatever scale the instance has by then.
    if (resetScale) {
        instance->GetTransform()->SetLocalScale(Engine::Vec3::One());
    }
    // Kept so that Dispose can take effects still showing. Nothing removes an entry before then,
    // so the list grows with each one-shot.
    effectObjectList.emplace_back(instance);
}

void EffectManager::emitSkillDelete(E_Effect effect, Engine::Vec3 position) {
    // The skill's erase effect must be set, which CreateEffect checks before calling. This
    // instance joins neither the pools nor effectObjectList; the callback given to Init destroys
    // it when it is done.
    Engine::SceneObject* instance = AppData::ExtraDeleteEfx()->Instantiate(nullptr);
    auto* disappear = instance->AddComponent<EffectBlockDessapear>();
    disappear->Init(_efxParent.Get(), position, effect,
                    [](EffectBlockDessapear* done) { Engine::Destroy(done->GetSceneObject()); });
    instance->GetTransform()->SetLocalScale(Engine::Vec3::One());
}

void EffectManager::CreateEffect(E_Effect effect, Engine::Vec3 position, Engine::Transform* parent,
                                 bool bySkill, const DidAct& didAct) {
    record("CreateEffect", effect, position, parent != nullptr, bySkill, static_cast<bool>(didAct));
    if (!inRange(effect)) {
        Debug::LogWarning(kUnsupported);
        return;
    }
    switch (effect) {
        case E_Effect::eExplosion_Normal:
        case E_Effect::eExplosion_Normal2:
        case E_Effect::eExplosion_Normal3:
        case E_Effect::eExplosion_Normal4:
        case E_Effect::eExplosion_Normal5:
            // Only pieces erased by a skill take the skill's own effect, and only if the running
            // skill published one. Otherwise the erase joins the ordinary queue of its kind.
            if (bySkill && AppData::ExtraDeleteEfx()) {
                emitSkillDelete(effect, position);
            } else {
                queueOn(effect, position);
            }
            return;
        case E_Effect::eExplosion_LastBonus:
        case E_Effect::eBomcCreate:
            emitOneShot(templateOf(effect), position, true);
            return;
        case E_Effect::eSkillRandomPickup:
            emitOneShot(templateOf(effect), position, false);
            return;
        case E_Effect::eSkillWatering: {
            // A pick-up effect published by the skill takes precedence over the stage's template.
            const Engine::Template* made =
                AppData::ExtraPickupEfx() ? AppData::ExtraPickupEfx() : templateOf(effect);
            // emitOneShot would ignore a null template silently, so it is caught here to leave a
            // log.
            if (!made) {
                Debug::LogErrorFormat("ピックアップエフェクトのインスタンスに失敗しました。\n{0}",
                                      std::string("no template"));
                return;
            }
            emitOneShot(made, position, true);
            return;
        }
        case E_Effect::eCoinGet:
            // Neither sound nor burst happens yet; playCoins releases both once the due time has
            // passed.
            coinWaits_.Enqueue({FrameTime::Current().scaledTime + coinEffectDelay, position});
            return;
        case E_Effect::macaronHit:
            // Sounds at the request itself, whether or not the burst can be queued.
            StageServices::PlayPreset(Preset::SeMacaronDamage);
            queueOn(effect, position);
            return;
        case E_Effect::macaronExplosion:
            StageServices::PlayPreset(Preset::SeMacaronGet);
            queueOn(effect, position);
            return;
        // Valid kinds also land here when they belong to another call, such as eScore and the
        // light spheres.
        default:
            Debug::LogWarning(kUnsupported);
            return;
    }
}

// Paired kinds share one pool, so a sphere made for eLightSphere can later fly as eLightSphere2;
// the kind is handed to its Init on each flight. Null means the kind is not a sphere.
EffectQueue<EffectLightSphere*>* EffectManager::spherePool(E_Effect effect) {
    switch (effect) {
        case E_Effect::eLightSphere:
        case E_Effect::eLightSphere2:
            return &_lightSphereEfxQueue;
        case E_Effect::eLightSphereCenter:
        case E_Effect::eLightSphereCenter2:
            return &_lightSphereCenterEfxQueue;
        case E_Effect::eLightSphereMacaronBonus:
            return &_lightSphereMacaronBonusEfxQueue;
        default:
            return nullptr;
    }
}

void EffectManager::CreateEffect(E_Effect effect, Engine::Vec3 from, Engine::Vec3 to, float tweenTime,
                                 float tweenWaitTime) {
    record("CreateFlyingEffect", effect, from, to, tweenTime, tweenWaitTime);
    if (!inRange(effect)) {
        Debug::LogWarning(kUnsupported);
        return;
    }
    EffectQueue<EffectLightSphere*>* pool = spherePool(effect);
    if (!pool) {
        Debug::LogError(kUnsupported);
        return;
    }
    EffectLightSphere* sphere = nullptr;
    // The pool is used first and a new sphere is made only when it is empty. With 20 preloaded,
    // the 21st sphere in flight at once is instantiated from the template of the requested kind.
    if (!pool->Empty()) {
        sphere = pool->Dequeue();
    } else if (Engine::SceneObject* made = instantiate(templateOf(effect), nullptr)) {
        sphere = made->GetComponent<EffectLightSphere>();
        pooledObjects_.emplace_back(made);
    }
    if (!sphere) {
        return;
    }
    // The callback holds bare pointers to the manager and to one of its queues, so a sphere must
    // not report back after the manager is gone.
    sphere->Init(_efxParent.Get(), effect, tweenTime, from, to,
                 [this, pool](EffectLightSphere* done) { lightSphereAddToChache(*pool, done); });
}

void EffectManager::lightSphereAddToChache(EffectQueue<EffectLightSphere*>& pool, EffectLightSphere* sphere) {
    // Limits the spheres kept waiting, not those in flight. If 50 return to an empty pool, 45 are
    // kept and the last 5 destroyed.
    if (pool.Count() < static_cast<size_t>(EfxChacheHigh)) {
        pool.Enqueue(sphere);
    } else {
        Engine::Destroy(sphere->GetSceneObject());
    }
}

void EffectManager::CreateScoreEffect(E_Effect effect, const ScoreConductor::stAdditionalScoreParam& param,
                                      int32_t chainLevel, int32_t chainSize, int32_t scoreSize) {
    record("CreateScoreEffect", effect, param.score, param.delCount, chainLevel, chainSize, scoreSize);
    if (!inRange(effect)) {
        Debug::LogWarning(kUnsupported);
        return;
    }
    if (effect != E_Effect::eScore) {
        Debug::LogError(kUnsupported);
        return;
    }
    EffectScore* popup = nullptr;
    if (!_scoreEfxQueue.Empty()) {
        popup = _scoreEfxQueue.Dequeue();
    } else if (Engine::SceneObject* made =
                   instantiate(templateOf(E_Effect::eScore), _scoreLayerParent.Get())) {
        made->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        popup = made->GetComponent<EffectScore>();
        pooledObjects_.emplace_back(made);
    }
    if (!popup) {
        return;
    }
    // A reused pop-up still carries the animator values of its last showing, so they are reset
    // before Init starts the next one.
    if (AnimatorParam* saved = popup->GetAnimatorParam()) {
        saved->ResetParameters();
    }
    popup->Init(param, [this](EffectScore* done) { effectScoreAddToChache(done); });
    popup->SetChain(param.delCount, chainLevel, chainSize);
    popup->SetScore(param.chainBonus, scoreSize);
}

void EffectManager::effectScoreAddToChache(EffectScore* popup) {
    // The same rule as for spheres with a smaller cap: a pop-up returning while 15 wait is
    // destroyed.
    if (_scoreEfxQueue.Count() < static_cast<size_t>(EfxChacheLow)) {
        _scoreEfxQueue.Enqueue(popup);
    } else {
        Engine::Destroy(popup->GetSceneObject());
    }
}

void EffectManager::CreateMiniBlockEffect(E_Effect effect, const std::shared_ptr<Engine::Sprite>& /*sprite*/,
                                          Engine::Vec3 /*from*/, Engine::Vec3 /*to*/, float /*rotation*/,
                                          float /*tweenTime*/) {
    if (inRange(effect)) {
        Debug::LogError(kUnsupported);
    }
}

// --- skills ---

void EffectManager::DisplaySkillName(const std::string& text) {
    record("DisplaySkillName", text);
    if (Engine::Canvas* banner = objSkillNameBlock.Get()) {
        banner->SetEnabled(true);
    }
    if (Engine::TextWidget* name = textSKillName.Get()) {
        name->SetText(text);
    }
}

void EffectManager::HideSkillName() {
    record("HideSkillName");
    if (Engine::Canvas* banner = objSkillNameBlock.Get()) {
        // Only the canvas is switched off. The text stays until DisplaySkillName replaces it.
        banner->SetEnabled(false);
    }
}

namespace {

template <class Effect>
SkillEffectBase& getOrAdd(Engine::SceneObject& object) {
    // A component already on the object is reused with its own settings, which also stops repeated
    // skills from stacking components. Only one added here is given SetDontDestroy(true).
    if (Effect* found = object.GetComponent<Effect>()) {
        return *found;
    }
    Effect* added = object.AddComponent<Effect>();
    added->SetDontDestroy(true);
    return *added;
}

SkillEffectBase& effectOf(EffectManager::SkillComponentType type, Engine::SceneObject& object) {
    return type == EffectManager::SkillComponentType::EffectSkillEssany ? getOrAdd<EffectSkillEssany>(object)
                                                                        : getOrAdd<EffectSkillBasic>(object);
}

// The skill's own faces, outline, pick-up and erase effects, for the board and the skills to use.
void publishExtras(const Engine::SceneObject& skill) {
    // A skill without SkillExtraData sets all four to null, so the looks of the previous skill do
    // not carry over. The pick-up and erase effects are passed as bare pointers and depend on the
    // skill object keeping them.
    const SkillExtraData* extra = skill.GetComponent<SkillExtraData>();
    AppData::SetExtraSprite(extra ? extra->ExtraSprite : nullptr);
    AppData::SetExtraOutlineSprite(extra ? extra->ExtraOutlineSprite : nullptr);
    AppData::SetExtraPickupEfx(extra ? extra->PickupEfx.get() : nullptr);
    AppData::SetExtraDeleteEfx(extra ? extra->DeleteEfx.get() : nullptr);
}

std::string leaderSkillName() {
    App::ClientData::Units& units = Core::Manager::DataManager::Instance().Units;
    if (units.Count() == 0 || !units.Current().Leader()) {
        return std::string();
    }
    return units.Current().Leader()->ActiveSkill().Name();
}

}  // namespace

void EffectManager::showBelts(bool shown) {
    for (const Engine::Ref<Engine::SceneObject>* belt : {&objSkillEffectBeltTop, &objSkillEffectBeltBottom}) {
        if (Engine::SceneObject* object = belt->Get()) {
            object->SetActive(shown);
        }
    }
}

void EffectManager::CreateSKillBootEffect(E_Effect effect, SkillComponentType comType, Engine::Vec3 position,
                                          int32_t level, const DidAct& didAct) {
    record("CreateSKillBootEffect", effect, comType, position, level, static_cast<bool>(didAct));
    if (!inRange(effect)) {
        return;
    }
    Engine::SceneObject* cutin = cutinEfx.Get();
    // Both effects are needed. If either is missing the visuals are skipped, but didAct still runs
    // so that the skill itself goes ahead.
    if (!cutin || !skillEfx) {
        Debug::LogWarning("スキル演出の読み込みに失敗しています。");
        Extensions::ActionExtension::SafeCall(didAct);
        return;
    }
    if (AppData::IsSkillViewerMode()) {
        comType = GetSkillComponentType(AppData::viewerSkillType());
    }
    // Published before the cut-in starts, so the skill's looks are in place by the time didAct
    // runs.
    publishExtras(*skillEfx);
    if (isSkillViewSupport) {
        showBelts(true);
    }
    cutin->SetActive(true);
    DisplaySkillName(AppData::IsSkillViewerMode() ? std::string("ここにスキル名が入ります")
                                                  : leaderSkillName());
    // The cut-in uses the basic component whatever comType says; comType applies to the main
    // effect that follows it.
    SkillEffectBase& cut = getOrAdd<EffectSkillBasic>(*cutin);
    // The second half of the boot: the name goes, the main effect starts, didAct runs and the
    // belts are hidden. It is set before Init so that it is in place when the cut-in starts
    // playing.
    cut.SetAction([this, comType, level, didAct] {
        HideSkillName();
        // Looked up again because the action runs later, when the slot may have been emptied.
        // didAct is called even then.
        Engine::SceneObject* skill = skillEfx.Get();
        if (skill) {
            skill->SetActive(true);
            // The level is reduced to two steps: were SkillEfxExpandLevel 4, level 3 would give 1
            // and level 4 would give 2.
            effectOf(comType, *skill)
                .Init(_skillLayerParent.Get(), SkillEfxEmitPosition,
                      level < SkillDefine::SkillEfxExpandLevel ? 1 : 2, false, nullptr);
        }
        Extensions::ActionExtension::SafeCall(didAct);
        showBelts(false);
    });
    cut.Init(_skillLayerParent.Get(), SkillEfxEmitPosition, 0, true, nullptr);
}

bool EffectManager::PlaySpecialSkill(SkillComponentType comType, int32_t skillLevel,
                                     const DidAct& onEndIntro) {
    record("PlaySpecialSkill", comType, skillLevel, static_cast<bool>(onEndIntro));
    Engine::SceneObject* cardSkill = efxSpSkill.Get();
    if (!cardSkill) {
        Debug::LogWarning("スキル演出の読み込みに失敗している");
        // onEndIntro is not called on this path, so a caller waiting for it has to act on the
        // false result.
        return false;
    }
    publishExtras(*cardSkill);
    cardSkill->SetActive(true);
    // Starts at once without a cut-in or skill name, and passes the skill level unchanged, unlike
    // the two steps of a boot.
    effectOf(comType, *cardSkill)
        .Init(_skillLayerParent.Get(), SkillEfxEmitPosition, skillLevel, false, onEndIntro);
    return true;
}

// --- teardown ---

void EffectManager::Dispose() {
    record("Dispose");
    for (const Engine::Ref<Engine::SceneObject>& made : pooledObjects_) {
        Engine::Destroy(made.Get());
    }
    pooledObjects_.clear();
    // The pools hold bare pointers to the objects just destroyed, so they are emptied without
    // being walked.
    _lightSphereEfxQueue.Clear();
    _lightSphereCenterEfxQueue.Clear();
    _lightSphereMacaronBonusEfxQueue.Clear();
    _scoreEfxQueue.Clear();
    // Objects in this queue and the next are not listed in pooledObjects_, so they are destroyed
    // through the queue itself before it is cleared.
    _blockDelEfxQueue.ForEach([](EffectBlockDessapear* made) { Engine::Destroy(made->GetSceneObject()); });
    _blockDelEfxQueue.Clear();
    _chainCountEfxQueue.ForEach([](EffectChainCount* made) { Engine::Destroy(made->GetSceneObject()); });
    _chainCountEfxQueue.Clear();
    for (auto& entry : ExplosionDict) {
        if (entry.second.effectTrans) {
            Engine::Destroy(entry.second.effectTrans->GetSceneObject());
        }
    }
    ExplosionDict.clear();
    for (const Engine::Ref<Engine::SceneObject>& made : effectObjectList) {
        Engine::Destroy(made.Get());
    }
    effectObjectList.clear();
    // The coin's object went with effectObjectList above. Resetting the data drops its bare
    // transform pointer along with any positions still queued.
    CoinEffectData = EffectData{};
    // With the waits, the coin queue and the explosion entries gone, an effect player that is
    // still running finds nothing to fire.
    coinWaits_.Clear();
    AppData::SetExtraSprite(nullptr);
    // This pointer and the next lead to templates held by a skill object's SkillExtraData, so they
    // are cleared before those objects are destroyed below.
    AppData::SetExtraPickupEfx(nullptr);
    AppData::SetExtraDeleteEfx(nullptr);
    for (Engine::Ref<Engine::SceneObject>* held : {&cutinEfx, &skillEfx, &efxSpSkill}) {
        Engine::Destroy(held->Get());
        *held = nullptr;
    }
    // Comes last, once the instances and slots above have been let go, so that the assets behind
    // them can count as unused.
    Engine::SceneManager::UnloadUnusedAssets();
}

}  // namespace Brevant::Scenes::Puzzle
