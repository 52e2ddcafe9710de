#pragma once

#include <algorithm>
#include <cstdint>

namespace Brevant::App::ClientData {

// How far a skill's experience has come toward its next level. A skill at its top level is full, and a
// skill whose next level needs no experience (every special skill) shows none, so that no view divides
// by zero.
struct SkillProgress {
    static float Ratio(std::int32_t current, std::int32_t next, bool atMaxLevel) {
        if (atMaxLevel) {
            return 1.0f;
        }
        return next == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(next);
    }
    static std::int32_t Percent(std::int32_t current, std::int32_t next, bool atMaxLevel) {
        if (atMaxLevel) {
            return 100;
        }
        if (next == 0) {
            return 0;
        }
        const float percent = static_cast<float>(current) * 100.0f / static_cast<float>(next);
        return std::clamp(static_cast<std::int32_t>(percent), 0, 100);
    }
};

}  // namespace Brevant::App::ClientData
