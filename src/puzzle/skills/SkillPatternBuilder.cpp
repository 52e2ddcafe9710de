/*
 * Turns a skill's data holder into an executor ready to run: the definition is copied into a
 * parameter record, the kind selects an executor component, and that component gets the board, its
 * callbacks and the record. The record has to come first, because making it also sets the kind and
 * pick-up shape that the later steps read. The executors belong to the builder's scene object, so
 * the returned pointer is borrowed, and the next build that uses the same class rebinds the same
 * executor. Bind the board and the builder's callbacks before a build, since members are looked up
 * and callbacks copied at that moment.
 */
#include "puzzle/skills/SkillPatternBuilder.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Session.h"
#include "foundation/log/Debug.h"
#include "foundation/random/XORShiftRandom.h"
#include "puzzle/skills/SkillServices.h"
#include "puzzle/skills/area/SKillPhysicalBehaviorStop.h"
#include "puzzle/skills/area/SkillRandomPointRange.h"
#include "puzzle/skills/bomb/SkillAddCausingExpAttr.h"
#include "puzzle/skills/bomb/SkillAppearBomb.h"
#include "puzzle/skills/bomb/SkillCausingExplosion.h"
#include "puzzle/skills/bomb/SkillEasyBombCreate.h"
#include "puzzle/skills/bomb/SkillRandomBomb.h"
#include "puzzle/skills/conversion/SkillChangeMostTypeToTarget.h"
#include "puzzle/skills/conversion/SkillChangeToMostType.h"
#include "puzzle/skills/conversion/SkillTypeChange.h"
#include "puzzle/skills/erase/SkillDelete.h"
#include "puzzle/skills/erase/SkillDeleteMostType.h"
#include "puzzle/skills/erase/SkillEraseLeader.h"
#include "puzzle/skills/gathering/SkillEasyChain.h"
#include "puzzle/skills/gathering/SkillForceGrouping.h"
#include "puzzle/skills/gathering/SkillReCollect.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"

namespace Brevant::Scenes::Puzzle {

namespace {

struct SkillBuilderHolder {
    Engine::Ref<SkillPatternBuilder> instance;
};

constexpr int32_t kLastBoardKind = 16;
constexpr size_t kMaxTargets = 3;
constexpr int32_t kDrawnTarget = -1;
// Doubles as the upper bound of the real positions: 0, 1 and 2 name a member, while 3 names
// nobody.
constexpr int32_t kNoTarget = 3;

// A target list the client cannot use means the master data is not the server's.
void malformedTargets() {
    // Reporting does not stop the build. The callers go on or return what they have gathered, so
    // an executor is still made, with a shorter or empty target list.
    Debug::LogError("スキルJSONフォーマットエラー");
    SkillServices::NotifyLogout();
}

}  // namespace

SkillPatternBuilder& SkillPatternBuilder::Instance() {
    // The reference lives in the current session's store rather than in a static, so the builder
    // is tied to that session.
    Engine::Ref<SkillPatternBuilder>& held = Engine::Session::Current().Get<SkillBuilderHolder>().instance;
    if (!held) {
        held = Engine::SceneObject::Create("skillBuilder")->AddComponent<SkillPatternBuilder>();
    }
    return *held.Get();
}

ISkillExecutor* SkillPatternBuilder::CreateSkillExecutor(const App::ClientData::ISkillDataHolder* holder,
                                                         SkillBase::ScoreCalc scoreCalcFunc,
                                                         SkillBase::MissionExc MissionExcFunc,
                                                         std::function<void()> afterFunc) {
    if (!holder || !holder->SkillConfig()) {
        Debug::LogError("[Error] スキルパラメータがnullです");
        return nullptr;
    }
    // Must run before the kind is tested: this call is what writes skillType, and until then the
    // field still holds the kind of the previous build.
    const stSkillParam param = makeSkillParam(holder);
    if (static_cast<int32_t>(skillType) > kLastBoardKind) {
        Debug::LogError("SkillType : " + std::to_string(static_cast<int32_t>(skillType)) +
                        " is NotExsists...");
        return nullptr;
    }
    // The callbacks are moved only after the checks, then shared by reference with whichever row
    // is taken; wire copies out the ones that row allows.
    const Callbacks callbacks{std::move(scoreCalcFunc), std::move(MissionExcFunc), std::move(afterFunc)};
    using Kind = SkillDefine::ESkillType;
    // A row names only its departures from the Wiring defaults, where board and fever are on and
    // the rest off. So {} gives the board and the fever trigger, and the eDelete row gives those
    // two plus score, mission and grouping. A value that matches no case falls through to the null
    // result.
    switch (skillType) {
        case Kind::eDelete:
            return &prepared<SkillDelete>(param, callbacks,
                                          {.score = true, .mission = true, .grouping = true});
        case Kind::eTypeChange:
            return &prepared<SkillTypeChange>(param, callbacks, {.grouping = true});
        case Kind::eToBombRandom:
            return &prepared<SkillRandomBomb>(param, callbacks, {.grouping = true});
        case Kind::eBombToSupplyTarget:
            return &prepared<SkillAppearBomb>(param, callbacks, {});
        case Kind::ePhysicsStop:
            return &prepared<SKillPhysicalBehaviorStop>(param, callbacks, {.score = true});
        case Kind::eReCollect:
            return &prepared<SkillReCollect>(param, callbacks, {});
        case Kind::eEraseLeader:
        case Kind::eEraseLeadeDistraction: {
            // Only kind 6 keeps the members from spawning; every other kind here erases them as they come.
            auto& executor = prepared<SkillEraseLeader>(param, callbacks, {.score = true});
            // Both leader kinds share one SkillEraseLeader component, so the mode is written on
            // every build; otherwise a build would inherit the mode of the one before.
            executor.modeType = static_cast<int32_t>(skillType == Kind::eEraseLeader
                                                         ? SkillEraseLeader::EModeType::InvalidMember
                                                         : SkillEraseLeader::EModeType::AutoErase);
            return &executor;
        }
        case Kind::eEasyBombCreate:
            return &prepared<SkillEasyBombCreate>(param, callbacks, {.board = false});
        case Kind::eEasyChain:
            return &prepared<SkillEasyChain>(param, callbacks, {.board = false});
        case Kind::eForceGrouping:
            return &prepared<SkillForceGrouping>(param, callbacks, {.grouping = true});
        case Kind::eCausingExplosion:
            return &prepared<SkillCausingExplosion>(param, callbacks, {});
        case Kind::eAddCausingExpAttr:
            return &prepared<SkillAddCausingExpAttr>(param, callbacks, {.fever = false});
        case Kind::eRandomPointRange:
            return &prepared<SkillRandomPointRange>(param, callbacks, {.score = true, .fever = false});
        case Kind::eChangeToMostType:
            return &prepared<SkillChangeToMostType>(param, callbacks, {});
        case Kind::eDeleteMostType:
            return &prepared<SkillDeleteMostType>(param, callbacks, {.score = true});
        case Kind::eChangeMostTypeTarget:
            return &prepared<SkillChangeMostTypeToTarget>(param, callbacks, {});
        case Kind::eTimerGain:
            break;
    }
    return nullptr;
}

// Besides filling the record this changes the builder's skillType and pickupType. It may also draw
// random targets, so two calls with the same holder can give different target members.
stSkillParam SkillPatternBuilder::makeSkillParam(const App::ClientData::ISkillDataHolder* holder) {
    stSkillParam param;
    if (!holder || !holder->SkillConfig()) {
        Debug::LogError("[Error] スキルパラメータがnullです");
        return param;
    }
    const EffectData& d = *holder->SkillConfig();
    skillType = holder->SkillType();
    pickupType = static_cast<PickUpBlockModule::EPickUpType>(d.pickupType);
    param.num = d.num;
    param.numMin = d.skillRandomMin;
    // Stored one past the definition's largest value, as an exclusive upper bound: a definition of
    // 3 to 5 becomes numMin 3 and numMax 6.
    param.numMax = d.skillRandomMax + 1;
    param.baseLine = static_cast<float>(d.baseLine);
    param.pivot = {static_cast<float>(d.positionX), static_cast<float>(d.positionY)};
    param.widthRange = static_cast<float>(d.pickupRangeSize);
    param.causingRange = static_cast<float>(d.causingRange);
    param.targetMember = targetMembers(d);
    param.efxTime = d.skillTime;
    param.interval = d.intervalTime;
    // Percent to fraction, so 25 becomes 0.25; the float divisor keeps the fraction even if the
    // source is a whole number.
    param.rate = d.lotteryRate / 100.0f;
    param.enableCount = d.enableCount;
    // A definition without the list gives an empty one, so readers of the record need no separate
    // check for absence.
    param.mulRangeParam = d.multiRange.value_or(std::vector<stMultiRangeParam>{});
    param.binaryMap = holder->BinaryMap();
    param.isAllCombo = d.allCombo;
    param.isEnterFever = d.enterFever;
    param.isMakeBomb = d.makeBomb;
    param.isWideRange = d.makeWideBomb;
    param.isHighScore = d.toHighScore;
    param.isCausingAttr = d.toCausingAttr;
    param.isCompatible = d.toCompatible;
    param.priorityNotChain = d.priorityNotChain;
    param.causingBomb = d.causingBomb;
    param.forceBombNum = d.forceBombNum;
    param.forceBombType = static_cast<BlockItem::E_BombType>(d.forceBombType);
    param.makeBombType = static_cast<BlockItem::E_BombType>(d.makeBombType);
    param.skillValue = d.skillValue;
    param.chainDivide = d.chainDivide;
    param.goldRandomMin = d.goldRandomMin;
    param.goldRandomMax = d.goldRandomMax;
    param.waitForPickUp = d.pickupWait;
    param.waitForEffect = d.effectWait;
    param.waitForAfter = d.afterWait;
    param.sortType = static_cast<PickupFilter::ESortType>(d.sortType);
    return param;
}

// The caller's after-action always; the other callbacks as the kind's row says, the rest left empty.
void SkillPatternBuilder::wire(SkillBase& executor, const Callbacks& callbacks, Wiring wiring) const {
    // Callbacks the row leaves out are assigned null rather than skipped, because the executor is
    // reused and could still hold those of an earlier run.
    executor.ScoreCalcFunc = wiring.score ? callbacks.scoreCalc : nullptr;
    executor.MissionExcFunc = wiring.mission ? callbacks.missionExc : nullptr;
    executor.ForceEnterFeverFunc = wiring.fever ? ForceEnterFeverFunc : nullptr;
    executor.GroupingFunc = wiring.grouping ? GroupingFunc : nullptr;
    executor.OnFinish = callbacks.after;
}

void SkillPatternBuilder::Dispose() {
    // Only the builder's own bindings go. The executors stay on the scene object, and callbacks
    // already copied into them are not touched. A build after this finds no board, so its target
    // list is empty and its executor is bound to null.
    blockMng = nullptr;
    ForceEnterFeverFunc = nullptr;
    GroupingFunc = nullptr;
}

void SkillPatternBuilder::OnDestroy() {
    Dispose();
}

// A multi-target list, when present, wins over the single target, even if it is empty. With
// members {5, 9, 12} a single target of 1 gives {9}; a target of 3, a negative one or one beyond
// the unit gives an empty list without a report.
std::vector<int32_t> SkillPatternBuilder::targetMembers(const EffectData& definition) const {
    if (definition.skillTargetMulti) {
        return multiTargets(*definition.skillTargetMulti);
    }
    const std::vector<int32_t> members = blockMng ? blockMng->Members() : std::vector<int32_t>{};
    const int32_t position = definition.skillTarget;
    if (position >= 0 && position < kNoTarget && static_cast<size_t>(position) < members.size()) {
        return {members[static_cast<size_t>(position)]};
    }
    return {};
}

// Each entry is a position in the unit, or -1 for a position drawn from those no entry has named yet.
// A position the unit does not hold ends the list, as a wrong value does not; both are reported.
std::vector<int32_t> SkillPatternBuilder::multiTargets(const std::vector<int32_t>& positions) const {
    std::vector<int32_t> targets;
    // A list of the wrong length is refused as a whole; no entry of it is read.
    if (positions.empty() || positions.size() > kMaxTargets) {
        malformedTargets();
        return targets;
    }
    const std::vector<int32_t> members = blockMng ? blockMng->Members() : std::vector<int32_t>{};
    // The positions still open to a draw. Entries are handled in order, so a draw avoids only the
    // entries before it: in {0, -1} the draw chooses between 1 and 2.
    std::vector<int32_t> free{0, 1, 2};
    for (const int32_t entry : positions) {
        int32_t position = entry;
        if (entry == kDrawnTarget && !free.empty()) {
            const auto drawn =
                static_cast<size_t>(XORShiftRandom::GetRandom(0, static_cast<int32_t>(free.size())));
            position = free[drawn];
        }
        // Runs for named and drawn positions alike, so a later draw cannot repeat them. Values
        // outside 0 to 2 are not in the list and remove nothing.
        std::erase(free, position);
        // An entry of 3 is a valid way to leave a slot unused, so it is passed over before the
        // range check that reports wrong values.
        if (position == kNoTarget) {
            continue;
        }
        if (position < 0 || position > kNoTarget) {
            malformedTargets();
            continue;
        }
        // With two members, {0, 2, 1} gives only the first member: position 2 ends the loop and
        // position 1 is not looked at.
        if (static_cast<size_t>(position) >= members.size()) {
            malformedTargets();
            break;
        }
        targets.push_back(members[static_cast<size_t>(position)]);
    }
    return targets;
}

}  // namespace Brevant::Scenes::Puzzle
