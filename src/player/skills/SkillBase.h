#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/skills/SkillEffectText.h"

namespace Brevant::App::ClientData {

// What every skill of a member or card tells its information popup: its row, level, experience and
// effect lines.
class SkillBase {
public:
    virtual ~SkillBase() = default;

    virtual std::int32_t Id() const = 0;
    virtual std::string Name() const = 0;
    virtual std::int32_t MaxLevel() const = 0;
    virtual std::int32_t CurrentLevel() const = 0;
    virtual std::string Description() const = 0;
    virtual std::int32_t NeedNum() const = 0;
    virtual std::string MotionData() const = 0;
    virtual std::int32_t ExpCurrent() const = 0;
    virtual float ExpProgress() const = 0;
    virtual std::int32_t ExpProgressPercent() const = 0;
    virtual std::vector<SkillEffectText> EffectTexts() const = 0;

    bool IsMaxLevel() const { return CurrentLevel() >= MaxLevel(); }
};

}  // namespace Brevant::App::ClientData
