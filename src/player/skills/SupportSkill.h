#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "player/skills/SkillBase.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::App::ClientData {

// A member's support skill: the passive skill a support member fires on play events. Its level follows
// the member's: one skill level per ten member levels.
class SupportSkill : public SkillBase {
public:
    using Row = Data::TypeMap::MasterData::SkillPassiveMst;

    enum class EffectType : std::int32_t {
        Unknown = 0,
        ComboJudgement = 1,
        RandomErase = 2,
        Metamorphose = 3,
        FeverPlus = 4,
        SkillGagePlus = 5,
        ComboPlus = 6,
        ScorePlus = 7,
        ChargeLeader = 8,
        CoinUp = 9,
        BombRange = 10,
        ChainDistanceExp = 11,
        CreateBomb = 12,
        CreateTimeBomb = 13,
        CreateCoinBomb = 14,
        CreateScoreBomb = 15,
    };
    enum class BootGroup : std::int32_t { Immediate = 1, Later = 2, Default = 3 };
    enum class AttributeType : std::int32_t { Default = 0, HighScore = 1, CausingExplosion = 2 };

    // When and how strongly the skill fires, from the row's motion text.
    struct SupportMotion {
        struct ChangeType;

        virtual ~SupportMotion() = default;

        std::int32_t trigger = 0;
        std::int32_t rate = 0;
        std::int32_t norma = 0;
        std::int32_t value1 = 0;
        std::int32_t value2 = 0;
        std::int32_t timestop = 0;
        std::string text;

        SOLVANE_RECORD(SupportMotion, trigger, rate, norma, value1, value2, timestop, text)
    };

    // A motion text that does not parse throws, as the master data cannot be shown.
    SupportSkill(std::int32_t memberId, std::int32_t memberCurrentLevel);

    EffectType Type() const { return static_cast<EffectType>(skillMD.type); }
    std::int32_t Id() const override { return skillMD.skillPassiveMstId; }
    std::string Name() const override { return skillMD.name; }
    std::string Description() const override { return skillMD.explanation; }
    std::string Text() const { return "(" + skillMD.explanation + ")"; }
    std::string MotionData() const override { return skillMD.motionData; }
    // A support skill has no gauge; it reads 0.
    std::int32_t NeedNum() const override { return 0; }
    std::int32_t MaxLevel() const override;
    std::int32_t CurrentLevel() const override { return currentLevel; }
    std::int32_t ExpCurrent() const override { return currentExp; }
    float ExpProgress() const override;
    std::int32_t ExpProgressPercent() const override;
    std::vector<SkillEffectText> EffectTexts() const override;

    const std::shared_ptr<SupportMotion>& Motion() const { return motion; }
    void SetMotion(std::shared_ptr<SupportMotion> value) { motion = std::move(value); }

private:
    void addEffectLine(std::vector<SkillEffectText>& lines) const;

    Row skillMD;
    std::int32_t currentLevel;
    std::int32_t currentExp;
    std::shared_ptr<SupportMotion> motion;
};

// The motion of a skill that changes pieces: into which attribute, and at what strength.
struct SupportSkill::SupportMotion::ChangeType : SupportSkill::SupportMotion {
    std::int32_t type = 0;
    std::int32_t skillValue = 1000;

    SupportSkill::AttributeType AttributeType() const {
        return static_cast<SupportSkill::AttributeType>(type);
    }

    SOLVANE_RECORD_DERIVED(ChangeType, SupportMotion, type, skillValue)
};

}  // namespace Brevant::App::ClientData
