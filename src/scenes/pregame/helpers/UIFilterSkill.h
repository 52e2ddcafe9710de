#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"
#include "player/skills/SupportSkill.h"

namespace Brevant::App::PreGame {

// One support-skill kind's toggle of the helper filter, labelled with the kind's name.
class UIFilterSkill : public Engine::Component {
public:
    using EffectType = ClientData::SupportSkill::EffectType;

    // The kind's name as the filter shows it; empty for a value past the kinds.
    static std::string_view NameOf(EffectType type);

    void Init(EffectType type);
    void SetName(EffectType type);
    void SetIsOn(bool on);
    bool IsOn() const { return toggle && toggle->IsOn(); }
    // Reports the kind and the toggle's state, when someone listens.
    void OnClick();

    Engine::Ref<Engine::ToggleWidget> toggle;
    Engine::Ref<Engine::TextWidget> textSkill;
    EffectType SkillType = EffectType::Unknown;
    std::function<void(EffectType type, bool on)> EventOnClick;

protected:
    void OnDestroy() override { EventOnClick = nullptr; }
};

}  // namespace Brevant::App::PreGame
