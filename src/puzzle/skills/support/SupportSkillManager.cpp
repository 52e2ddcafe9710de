/*
 * Turns the members' support skills into runnable items, boots those items on play events and
 * drives them until they end. Registration builds an item, gives it handlers by kind and stores it
 * in `skillItems`; UpdateBootConditions filters that list by event, threshold and roll, puts the
 * winners into `executeItems` and executes them. UpdateSkill then advances the queue each frame,
 * hides finished icons and drops ended items. Timed kinds work by changing shared AppData rates or
 * combo values, board kinds by starting a SupportSkillBoardRoutine. The icon, voice and effect
 * hooks are copied into items at registration, so they have to be set before Init.
 */
#include "puzzle/skills/support/SupportSkillManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/random/XORShiftRandom.h"
#include "player/Helper.h"
#include "player/Member.h"
#include "player/skills/SupportSkill.h"
#include "player/skills/SupportSkillTypeExtension.h"
#include "player/teams/Unit.h"
#include "puzzle/skills/support/SupportSkillBoardRoutine.h"
#include "puzzle/stage/counters/ComboConductor.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Scenes::Puzzle {

using App::ClientData::SupportSkill;
using App::ClientData::SupportSkillTypeExtension;
using Extensions::ActionExtension;
using EffectType = SupportSkillDefine::EffectType;
using Status = SupportSkillItem::SkillStatus;

namespace {

// Lives in the engine session, so both values are shared by the static accessors below. Dispose
// resets the instance but not the flag; Init is what puts the flag back to false.
struct SupportSkillManagerShared {
    std::shared_ptr<SupportSkillManager> instance;
    bool isLastBonusEnter = false;
};

SupportSkillManagerShared& shared() {
    return Engine::Session::Current().Get<SupportSkillManagerShared>();
}

// Boot rates are compared with a roll over this range, so they count in thousandths: 300 stands
// for about 30 percent.
constexpr int32_t rollRange = 1000;
constexpr float plainRate = 1000.0f;

// A rate the skill raises while it runs and gives back at its end, never below `floor`.
void rateHandlers(SupportSkillItem& item, float (*get)(), void (*set)(float), float floor) {
    // The handlers are stored in the item itself, so they hold a raw pointer. A shared_ptr here
    // would make the item own itself and it would never be freed.
    SupportSkillItem* self = &item;
    item.SkillFunc = [self, get, set](const SupportSkillItem::Completion& onComplete) {
        set(get() + self->RiseRate());
        ActionExtension::SafeCall(onComplete);
    };
    // Takes back this item's share and does not restore a saved value, so other contributions
    // survive. With a floor of 1.0 and two raises of 0.2 and 0.5 the rate is 1.7; when the first
    // ends it becomes 1.5, and when the second ends it is back at 1.0. The floor also absorbs
    // float rounding that would end slightly below it.
    item.AfterSkillFunc = [self, get, set, floor] {
        const float value = get() - self->RiseRate();
        set(value <= floor ? floor : value);
    };
}

// Kinds that run for a while and act through rates or payouts. A kind that is neither here nor in
// isBoardKind gets no item at all.
bool isTimedKind(EffectType type) {
    return SupportSkillItem::AddsFraction(type) || type == EffectType::ComboPlus ||
           type == EffectType::CoinUp;
}

bool isBoardKind(EffectType type) {
    switch (type) {
        case EffectType::RandomErase:
        case EffectType::Metamorphose:
        case EffectType::CreateBomb:
        case EffectType::CreateTimeBomb:
        case EffectType::CreateCoinBomb:
        case EffectType::CreateScoreBomb:
            return true;
        default:
            return false;
    }
}

// Fills in just what follows from the kind. The attribute and skill value are added in
// setBoardHandlers, and the block counts when the skill runs.
SupportSkillBoardRoutine::Request boardRequest(EffectType type) {
    using Kind = SupportSkillBoardRoutine::Kind;
    using Bomb = BlockItem::E_BombType;
    SupportSkillBoardRoutine::Request request;
    switch (type) {
        case EffectType::RandomErase:
            request.kind = Kind::Erase;
            break;
        case EffectType::Metamorphose:
            request.kind = Kind::Convert;
            break;
        case EffectType::CreateTimeBomb:
            request.kind = Kind::Bomb;
            request.bombType = Bomb::eTime;
            break;
        case EffectType::CreateCoinBomb:
            request.kind = Kind::Bomb;
            request.bombType = Bomb::eCoin;
            break;
        case EffectType::CreateScoreBomb:
            request.kind = Kind::Bomb;
            request.bombType = Bomb::eScore;
            break;
        // Among the kinds isBoardKind lets through, CreateBomb is the one that arrives here.
        default:
            request.kind = Kind::Bomb;
            request.bombType = Bomb::eNormal;
    }
    return request;
}

// A member's skill as its master row gives it; a skill without a motion record registers nothing.
void registerSkillOf(SupportSkillManager& manager, int32_t posIdx, int32_t memberId,
                     const SupportSkill& skill) {
    if (skill.Motion()) {
        manager.RegisterSupportSkill(posIdx, memberId, skill.Type(), *skill.Motion());
    }
}

// A set option skips the roll for that position, nothing more: the item still has to match the
// event and pass its norma.
bool forceBoot(int32_t posIdx) {
    switch (posIdx) {
        case SupportSkillManager::PosSupport1:
            return PuzzleOptions::IsSupport1Boot;
        case SupportSkillManager::PosLeader:
            return PuzzleOptions::IsCenterBoot;
        case SupportSkillManager::PosSupport2:
            return PuzzleOptions::IsSupport2Boot;
        case SupportSkillManager::PosHelper:
            return PuzzleOptions::IsHelperBoot;
        default:
            return false;
    }
}

}  // namespace

SupportSkillManager& SupportSkillManager::Instance() {
    std::shared_ptr<SupportSkillManager>& instance = shared().instance;
    // Created on first use, also after a Dispose, in which case the new manager has no items and
    // no hooks. It must be owned by a shared_ptr, because the handlers and Dispose rely on
    // weak_from_this and shared_from_this.
    if (!instance) {
        instance = std::make_shared<SupportSkillManager>();
    }
    return *instance;
}

bool SupportSkillManager::IsLastBonusEnter() {
    return shared().isLastBonusEnter;
}

void SupportSkillManager::SetIsLastBonusEnter(bool value) {
    shared().isLastBonusEnter = value;
}

// Empty team positions are skipped. Items are appended to those already registered, so a second
// call without a Dispose in between would register the members twice.
void SupportSkillManager::Init(const App::ClientData::Unit& team, const App::ClientData::Helper* helper) {
    const auto member = [this](int32_t posIdx, const App::ClientData::Member* one) {
        if (one) {
            registerSkillOf(*this, posIdx, one->MemberId(), one->PassiveSkill());
        }
    };
    member(PosLeader, team.Leader());
    member(PosSupport1, team.Support1());
    member(PosSupport2, team.Support2());
    if (helper) {
        registerSkillOf(*this, PosHelper, helper->MemberId(), helper->PassiveSkill());
    }
    SetIsLastBonusEnter(false);
}

void SupportSkillManager::RegisterSupportSkill(int32_t posIdx, int32_t memberId, EffectType type,
                                               const Motion& motion) {
    if (isTimedKind(type)) {
        registerTimedSkill(newItem(posIdx, memberId, type, motion), motion);
    } else if (isBoardKind(type)) {
        registerBoardSkill(newItem(posIdx, memberId, type, motion), motion);
    }
}

SupportSkillManager::Item SupportSkillManager::newItem(int32_t posIdx, int32_t memberId, EffectType type,
                                                       const Motion& motion) const {
    auto item = std::make_shared<SupportSkillItem>();
    item->posIdx = posIdx;
    item->MemberId = memberId;
    item->skillType = type;
    item->bootTiming = static_cast<EBootTiming>(motion.trigger);
    // These are copies: a hook assigned to the manager later does not reach items that already
    // exist.
    item->IconDispFunc = IconDispFunc;
    item->PlayVoFunc = PlayVoFunc;
    return item;
}

void SupportSkillManager::registerTimedSkill(const Item& item, const Motion& motion) {
    item->bootType = EBootType::eContinuously;
    // The two groups fill SetParam differently. Timed kinds pass 0 for both integers and hand over
    // value2, then value1, as the floats; board kinds pass value1 and value2 as the integers,
    // which come back as the minimum and maximum count, with fixed floats.
    item->SetParam(motion.rate, 0, 0, static_cast<float>(motion.value2), static_cast<float>(motion.value1),
                   motion.norma);
    setTimedHandlers(*item);
    skillItems.push_back(item);
}

void SupportSkillManager::registerBoardSkill(const Item& item, const Motion& motion) {
    item->bootType = EBootType::ePassive;
    item->EffectFunc = EffectFunc;
    item->SetParam(motion.rate, motion.value1, motion.value2, 0.0f, plainRate, motion.norma);
    setBoardHandlers(*item, motion);
    skillItems.push_back(item);
}

void SupportSkillManager::setTimedHandlers(SupportSkillItem& item) {
    SupportSkillItem* self = &item;
    // Weak, because the manager owns the items and the items own these handlers; a strong pointer
    // would close a cycle and keep the manager alive after the session lets go of it.
    const std::weak_ptr<SupportSkillManager> owner = weak_from_this();
    switch (item.skillType) {
        case EffectType::ComboJudgement:
            rateHandlers(item, &AppData::ComboTimeRiseRate, &AppData::SetComboTimeRiseRate, 1.0f);
            return;
        case EffectType::FeverPlus:
            rateHandlers(item, &AppData::FeverRiseRate, &AppData::SetFeverRiseRate, 1.0f);
            return;
        case EffectType::SkillGagePlus:
            rateHandlers(item, &AppData::SkillRiseRate, &AppData::SetSkillRiseRate, 1.0f);
            return;
        case EffectType::ScorePlus:
            rateHandlers(item, &AppData::ScoreRiseRate, &AppData::SetScoreRiseRate, 1.0f);
            return;
        case EffectType::ChargeLeader:
            // This rate rests at 0, unlike the multipliers around it, which rest at 1.
            rateHandlers(item, &AppData::LeaderUpRate, &AppData::SetLeaderUpRate, 0.0f);
            return;
        case EffectType::BombRange:
            rateHandlers(item, &AppData::BombExpandArea, &AppData::SetBombExpandArea, 1.0f);
            return;
        case EffectType::ChainDistanceExp:
            rateHandlers(item, &AppData::ChainDistExpRate, &AppData::SetChainDistExpRate, 1.0f);
            return;
        case EffectType::ComboPlus: {
            item.SkillFunc = [self](const SupportSkillItem::Completion& onComplete) {
                // The per-mille value itself: this kind's rate is never turned into a fraction.
                ComboConductor::RegisterRiseValue(self->posIdx, static_cast<int32_t>(self->RiseRate()));
                ActionExtension::SafeCall(onComplete);
            };
            // The hook is looked up in the manager at the time of paying, not copied at
            // registration, so it follows later changes to AddBonusCombo. The position tells the
            // receiver whose bonus it is.
            const auto pay = [self, owner] {
                if (const auto manager = owner.lock()) {
                    ActionExtension::SafeCall(manager->AddBonusCombo, self->posIdx);
                }
            };
            item.MomentFunc = pay;
            item.AfterSkillFunc = pay;
            return;
        }
        // Coin items add to one shared rate, and the end payout waits for the last of them. With
        // raises of 30 and 20 the rate is 50; the end of the first leaves 20 and pays nothing, the
        // end of the second reaches 0 and pays.
        case EffectType::CoinUp: {
            const auto pay = [owner] {
                if (const auto manager = owner.lock()) {
                    ActionExtension::SafeCall(manager->AddBonusCoins);
                }
            };
            item.SkillFunc = [self](const SupportSkillItem::Completion& onComplete) {
                AppData::SetCoinRiseRate(AppData::CoinRiseRate() + self->RiseRateI32());
                ActionExtension::SafeCall(onComplete);
            };
            item.MomentFunc = [pay] {
                if (AppData::CoinRiseRate() > 0) {
                    pay();
                }
            };
            item.AfterSkillFunc = [self, pay] {
                const int32_t rate = AppData::CoinRiseRate() - self->RiseRateI32();
                if (rate > 0) {
                    AppData::SetCoinRiseRate(rate);
                    return;
                }
                // Cleared before paying, so the hook sees a rate of 0 here, while a moment payout
                // sees the running rate.
                AppData::SetCoinRiseRate(0);
                pay();
            };
            return;
        }
        default:
            return;
    }
}

void SupportSkillManager::setBoardHandlers(SupportSkillItem& item, const Motion& motion) {
    SupportSkillItem* self = &item;
    const std::weak_ptr<SupportSkillManager> owner = weak_from_this();
    SupportSkillBoardRoutine::Request request = boardRequest(item.skillType);
    // A record of another type leaves the request's attribute and skill value at their defaults.
    // What is needed is copied now, so the handler does not depend on the motion record staying
    // alive.
    if (const auto* change = dynamic_cast<const Motion::ChangeType*>(&motion)) {
        request.attribute = change->AttributeType();
        request.skillValue = change->skillValue;
    }
    // Mutable because the captured request is updated on every run. The counts are read from the
    // item at that point, so parameters changed since registration take effect.
    item.SkillFunc = [self, owner, request](SupportSkillItem::Completion onComplete) mutable {
        const auto manager = owner.lock();
        if (!manager) {
            return;
        }
        request.countMin = self->CreateNumMin();
        request.countMax = self->CreateNumMax();
        SupportSkillBoardRoutine::Start(manager, request, std::move(onComplete));
    };
}

// Groups are bit masks and one common bit is enough: an event for mask 3 reaches a kind whose
// group is 2, an event for mask 1 does not.
bool SupportSkillManager::matches(const SupportSkillItem& item, EBootTiming timing, BootGroup group) const {
    const auto own = static_cast<int32_t>(SupportSkillTypeExtension::GetBootGroup(item.skillType));
    return item.bootTiming == timing && (static_cast<int32_t>(group) & own) != 0;
}

// Not a pure test: for eTargetCombo it changes the item's bootCount. Call it once per event, and
// only for items that match the event.
bool SupportSkillManager::passesNorma(SupportSkillItem& item, EBootTiming timing, int64_t value) const {
    switch (timing) {
        case EBootTiming::eAtCenterSkillBoot:
        case EBootTiming::eAtBombExplosion:
        case EBootTiming::eAtFeverEnter:
        case EBootTiming::eTimesByBegin:
        case EBootTiming::eTimesForEnd:
        case EBootTiming::eBetweenFever:
        case EBootTiming::eBetweenLastBonus:
        case EBootTiming::eAlways:
            return true;
        // A plain threshold with no memory, so every further event at or above the norma passes
        // again.
        case EBootTiming::eTargetChain:
        case EBootTiming::eTargetchainLeader:
            return value >= item.norma;
        case EBootTiming::eTargetCombo:
            // Passes once per multiple of the norma. With norma 50, combo 50 passes and raises
            // bootCount to 2, 51 to 99 fail, and 100 passes again. A combo that falls below 50
            // sets the count back to 1, so the next climb starts over. The product is taken in 64
            // bits so that a large norma cannot overflow.
            if (value < item.norma) {
                item.bootCount = 1;
            }
            if (value < static_cast<int64_t>(item.norma) * item.bootCount) {
                return false;
            }
            // Used up before the roll: a failed roll still spends this multiple.
            ++item.bootCount;
            return true;
        default:
            return false;
    }
}

bool SupportSkillManager::isSkillBootable(const SupportSkillItem& item) {
    // Forced positions and negative rates return before a random number is drawn. Otherwise a rate
    // of 300 passes on a roll of 300 and fails on 301.
    if (forceBoot(item.posIdx) || item.bootRate < 0) {
        return true;
    }
    return item.bootRate >= XORShiftRandom::GetRandom(0, rollRange);
}

void SupportSkillManager::UpdateBootConditions(EBootTiming timing, int64_t value) {
    UpdateBootConditions(timing, BootGroup::Default, value);
}

// Works in two passes. Running items that match the event are first reset and taken out of the
// queue, then every matching item is tested afresh, so a running skill that fails its new roll
// stays stopped. Doing the removal first also keeps registerSkillIfSame from merging a new boot
// into an item that is about to be reset.
void SupportSkillManager::UpdateBootConditions(EBootTiming timing, BootGroup group, int64_t value) {
    // A copy, so callbacks that change `skillItems` cannot invalidate the loops, and the items
    // stay alive until the end of the call.
    const std::vector<Item> items = skillItems;
    for (const Item& item : items) {
        if (matches(*item, timing, group) && item->IsBooted()) {
            item->OnReset();
            packDisplaySlots();
            removeFromQueue(*item);
        }
    }
    for (const Item& item : items) {
        // The order of the tests matters: passesNorma may spend a combo multiple, so it must not
        // see items of other events, and the roll comes last so that a random number is drawn just
        // for candidates.
        if (matches(*item, timing, group) && passesNorma(*item, timing, value) && isSkillBootable(*item)) {
            registerSkillIfSame(item);
        }
    }
    if (executeItems.empty()) {
        return;
    }
    // Lower priority values run first. The sort is stable, so items of equal priority keep the
    // order in which they were queued; display slots are not affected.
    std::stable_sort(executeItems.begin(), executeItems.end(),
                     [](const Item& a, const Item& b) { return a->priority < b->priority; });
    skillExecute();
}

// Queues a booted item. If another item of the same kind is queued and carries the effect, the new
// one's parameters are summed into it and the new one is marked IsOnlyEffect. The search skips
// such marked items, so a third item of the kind is also added to the first. ComboPlus is exempt,
// since its values are registered per position.
void SupportSkillManager::registerSkillIfSame(const Item& item) {
    const auto running = std::find_if(executeItems.begin(), executeItems.end(), [&item](const Item& queued) {
        return queued != item && queued->skillType == item->skillType && !queued->IsOnlyEffect;
    });
    if (item->skillType != EffectType::ComboPlus && running != executeItems.end()) {
        (*running)->SameParamToSum(*item);
        item->IsOnlyEffect = true;
    } else {
        item->ParamFirst();
        item->IsOnlyEffect = false;
    }
    // Taken before the item is pushed, so the count of queued items that are not Complete is the
    // next free zero-based slot: two live items and one Complete give slot 2.
    item->dispPosIdx =
        static_cast<int32_t>(std::count_if(executeItems.begin(), executeItems.end(), [](const Item& queued) {
            return queued->NowStatus != Status::Complete;
        }));
    // The mark skillExecute looks for; without it the item would sit in the queue and not be
    // started.
    item->NowStatus = Status::Register;
    executeItems.push_back(item);
}

void SupportSkillManager::skillExecute() {
    // Executing runs handlers that may change the queue, so the loop walks a copy. Items already
    // running have another status and are not executed a second time.
    const std::vector<Item> queue = executeItems;
    for (const Item& item : queue) {
        if (item->NowStatus == Status::Register) {
            item->Execute();
        }
    }
}

void SupportSkillManager::UpdateSkill(float deltaTime, bool enable) {
    // While disabled nothing moves: no time passes for the items, no icon is hidden and ended
    // items stay queued.
    if (!enable || executeItems.empty()) {
        return;
    }
    // By index and without a copy: a frame allocates nothing, and an end handler may boot more items
    // (the combo bonus reports a combo), which join the queue behind the ones updated here.
    for (size_t i = 0; i < executeItems.size(); ++i) {
        // Held by value, because the update may grow or shrink the queue, which would leave a
        // reference into the vector dangling.
        const Item item = executeItems[i];
        item->Update(deltaTime);
    }
    bool hidden = false;
    for (const Item& item : executeItems) {
        // Complete and isSkillEnd are separate: the first frees the icon and its slot, the second
        // removes the item from the queue. An item can therefore remain queued for a while without
        // being shown.
        if (item->NowStatus == Status::Complete) {
            ActionExtension::SafeCall(IconDispFunc, item->posIdx, item->dispPosIdx, EAnimState::Disactive);
            hidden = true;
        }
    }
    if (hidden && !executeItems.empty()) {
        packDisplaySlots();
    }
    std::erase_if(executeItems, [](const Item& item) { return item->isSkillEnd; });
}

// Closes gaps between the icons. Live items in slots 0, 2 and 3 end up in 0, 1 and 2, and
// IconPackFunc is called for the two that moved. Scanning slot by slot keeps the icons' order on
// screen whatever the order of the queue.
void SupportSkillManager::packDisplaySlots() {
    std::vector<Item> shown;
    for (int32_t slot = 0; slot <= SupportSkillBootMax; ++slot) {
        const auto found = std::find_if(executeItems.begin(), executeItems.end(),
                                        [slot](const Item& item) { return item->dispPosIdx == slot; });
        if (found != executeItems.end() && (*found)->NowStatus != Status::Complete) {
            shown.push_back(*found);
        }
    }
    for (size_t slot = 0; slot < shown.size(); ++slot) {
        if (shown[slot]->dispPosIdx != static_cast<int32_t>(slot)) {
            shown[slot]->dispPosIdx = static_cast<int32_t>(slot);
            ActionExtension::SafeCall(IconPackFunc, shown[slot]->posIdx, shown[slot]->dispPosIdx);
        }
    }
}

// Compares addresses, not kinds or positions. The item stays in `skillItems` and can boot again.
void SupportSkillManager::removeFromQueue(const SupportSkillItem& item) {
    std::erase_if(executeItems, [&item](const Item& queued) { return queued.get() == &item; });
}

// Ends booted items without touching the queue itself; UpdateSkill erases them once isSkillEnd is
// set. The loop runs over a copy because end handlers call out to the scene.
void SupportSkillManager::ForceEndExecutingSkill(EBootTiming timing) {
    for (const Item& item : std::vector<Item>(skillItems)) {
        if (item->bootTiming == timing && item->IsBooted()) {
            item->ForceEnd();
        }
    }
}

// Ends booted items of one type except those with a spared timing: eContinuously with eAlways
// spared stops the timed skills but leaves the permanent ones running.
void SupportSkillManager::ForceEndExecutingSkill(EBootType bootType,
                                                 std::initializer_list<EBootTiming> spared) {
    for (const Item& item : std::vector<Item>(skillItems)) {
        const bool isSpared = std::find(spared.begin(), spared.end(), item->bootTiming) != spared.end();
        if (item->bootType == bootType && item->IsBooted() && !isSpared) {
            item->ForceEnd();
        }
    }
}

// Asks booted items for an interim effect and does not end them. Among the handlers set here,
// ComboPlus and CoinUp are the kinds with a MomentFunc.
void SupportSkillManager::MomentSkillEffect(EBootTiming timing) {
    for (const Item& item : std::vector<Item>(skillItems)) {
        if (item->bootTiming == timing && item->IsBooted()) {
            item->MomentSkillEffect();
        }
    }
}

// Looks at the queue, not at the registered items, so a finished skill still counts until it has
// been erased.
bool SupportSkillManager::queueHolds(const std::function<bool(const SupportSkillItem&)>& test) const {
    return std::any_of(executeItems.begin(), executeItems.end(),
                       [&test](const Item& item) { return test(*item); });
}

bool SupportSkillManager::IsPassiveSkillExecution() const {
    return queueHolds([](const SupportSkillItem& item) { return item.bootType == EBootType::ePassive; });
}

bool SupportSkillManager::IsContinuouslySkillExecution() const {
    return queueHolds([](const SupportSkillItem& item) { return item.bootType == EBootType::eContinuously; });
}

bool SupportSkillManager::IsExecuteAtCenterSkill() const {
    return queueHolds(
        [](const SupportSkillItem& item) { return item.bootTiming == EBootTiming::eAtCenterSkillBoot; });
}

void SupportSkillManager::Dispose() {
    // Kept until the end of this call, which drops the session's hold on it.
    const std::shared_ptr<SupportSkillManager> self = shared_from_this();
    // Hooks go first, so end handlers triggered by the items' Dispose below can no longer reach
    // the scene through the manager.
    EffectFunc = nullptr;
    AddBonusCoins = nullptr;
    AddBonusCombo = nullptr;
    IconDispFunc = nullptr;
    IconPackFunc = nullptr;
    ScoreCalcFunc = nullptr;
    PlayVoFunc = nullptr;
    for (const Item& item : skillItems) {
        item->Dispose();
    }
    skillItems.clear();
    executeItems.clear();
    target = nullptr;
    // The session may already hold another manager, which must not be dropped by this one's end.
    if (shared().instance == self) {
        shared().instance.reset();
    }
}

}  // namespace Brevant::Scenes::Puzzle
