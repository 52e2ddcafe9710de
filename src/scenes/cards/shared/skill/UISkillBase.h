#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "player/skills/SkillBase.h"

namespace Brevant::UI::MemberInfomation::Skill {

// The small widget every screen shows a member's skill with: its level out of the top one, what it does,
// its effect lines, its experience and, below the top, the way to raise it while the player holds a
// center-skill-up ticket. The template's texts are the formats; they are kept on first use, so that a
// widget filled again shows the new skill from the template's format, not from the last fill.
class UISkillBase : public Engine::Component {
public:
    using Texts = std::vector<Engine::Ref<Engine::TextWidget>>;

    // Each slot shows the skill's line of its place, the slots past the last line hidden: with
    // withPresetFormat the slot's own text is the format ({0} title, {1} value), else "title: value".
    static void SetSkillText(const App::ClientData::SkillBase& skill, const Texts& texts, bool withPresetFormat);
    // The lines of `after` beside those of `before`: a changed value shows in its slot of `textsAfter`,
    // an unchanged one in its slot of `textsBefore`. Arrays that differ in length change nothing.
    static void SetSkillTextUp(const App::ClientData::SkillBase& before, const App::ClientData::SkillBase& after,
                               const Texts& textsBefore, const Texts& textsAfter, bool withPresetFormat);

    Engine::Ref<Engine::TextWidget> textLevel;
    Engine::Ref<Engine::TextWidget> textDescription;
    Texts textEffects;
    Engine::Ref<Engine::TextWidget> textExpPercentage;
    Engine::Ref<Engine::SliderWidget> sliderProgress;
    Engine::Ref<Engine::SceneObject> nodeMaxLevelOn;
    // Holds the level-up entry.
    Engine::Ref<Engine::SceneObject> nodeMaxLevelOff;

protected:
    void Set(const App::ClientData::SkillBase& skill, bool buttonEnable, bool withPresetFormat);

private:
    std::string levelFormat;
    std::string effectsFormat;
    bool levelCaptured = false;
    bool effectsCaptured = false;
};

}  // namespace Brevant::UI::MemberInfomation::Skill
