#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "player/skills/SkillBase.h"

namespace Brevant::UI::MemberInfomation::Skill {

// The small skill block of the member screens: the level against the maximum, the description, the
// effect lines, the experience bar with its percentage, and either the maximum-level mark or the
// level-up entry. The level text and the effect texts hold their formats in the template ({0} and
// {1}); both are read on the first fill, so that the block can be filled again with another skill.
class UISkillBase : public Engine::Component {
public:
    using Skill = App::ClientData::SkillBase;
    using Texts = std::vector<Engine::Ref<Engine::TextWidget>>;

    // The level-up entry shows below the maximum level only with buttons allowed and a skill-up ticket
    // held.
    virtual void Set(const Skill& skill, bool buttonEnable, bool withPresetFormat);

    // The skill's effect lines into the texts, one a slot, the slots past the lines hidden: through the
    // slot's own text as format with withPresetFormat, else as "title: value". Nothing without slots.
    static void SetSkillText(const Skill& skill, const Texts& texts, bool withPresetFormat);
    // The after skill's lines over the before skill's slots: a changed value shows in the after slot,
    // the same value in the before slot. Nothing unless both have the same, non-zero number of slots.
    static void SetSkillTextUp(const Skill& before, const Skill& after, const Texts& textsBefore,
                               const Texts& textsAfter, bool withPresetFormat);

    Engine::Ref<Engine::TextWidget> textLevel;
    Engine::Ref<Engine::TextWidget> textDescription;
    Texts textEffects;
    Engine::Ref<Engine::TextWidget> textExpPercentage;
    Engine::Ref<Engine::SliderWidget> sliderProgress;
    Engine::Ref<Engine::SceneObject> nodeMaxLevelOn;
    Engine::Ref<Engine::SceneObject> nodeMaxLevelOff;

private:
    std::optional<std::string> levelFormat;
    std::optional<std::string> effectsFormat;
};

}  // namespace Brevant::UI::MemberInfomation::Skill
