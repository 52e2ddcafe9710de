#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "player/skills/stMultiRangeParam.h"
#include "puzzle/skills/pickup/PickUpBlockModule.h"
#include "puzzle/stage/board/BlockItem.h"

namespace Engine {
class Template;
}

namespace Brevant::Scenes::Puzzle::SkillViewer {

// One skill's parameters as the skill-preview tool authors them; the game never reads it in a play.
struct ParameterScriptableObject {
    std::shared_ptr<const Engine::Template> cutInEffect;
    std::shared_ptr<const Engine::Template> memberEffect;
    std::shared_ptr<const Engine::Template> specialSkillEffect;
    int32_t skillType = 0;
    PickUpBlockModule::EPickUpType pickupType = PickUpBlockModule::EPickUpType::eHorizontal;
    int32_t num = 0;
    Engine::Vec2 numRange;
    float baseLine = 0;
    Engine::Vec2 pivot;
    float widthRange = 0;
    float causingRange = 0;
    int32_t targetId = 0;
    float waitForPickUp = 0;
    float waitForEffect = 0;
    float waitForAfter = 0;
    bool isAllCombo = false;
    bool isEnterFever = false;
    bool isMakeBomb = false;
    bool isWideRange = false;
    bool isHighScore = false;
    bool isCausingAttr = false;
    bool isCompatible = false;
    BlockItem::E_BombType forceBombType = BlockItem::E_BombType::eNon;
    BlockItem::E_BombType makeBombType = BlockItem::E_BombType::eNon;
    float efxTime = 0;
    float intervalTime = 0;
    float rate = 0;
    int32_t enableCount = 0;
    std::vector<stMultiRangeParam> multiAreaParams;
    std::string binaryMap;
    PickupFilter::ESortType sortType = PickupFilter::ESortType::eNon;

    // The ids the effects' names carry after their prefixes: the member effect's from its tenth
    // character, the special-skill effect's from its thirteenth; empty without the effect.
    std::string GetMemberID() const;
    std::string GetSPSkillID() const;
};

}  // namespace Brevant::Scenes::Puzzle::SkillViewer
