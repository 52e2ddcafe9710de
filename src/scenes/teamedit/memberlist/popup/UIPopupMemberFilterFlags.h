#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/prefs/MemberFilter.h"

namespace Engine {
class ImageWidget;
}

namespace Brevant::Scenes::TeamEdit {
class UIToggleButton;
}

namespace Brevant::Scenes::TeamEdit::Popup {

// A filter page of one toggle per flag, with an all-on and an all-off button whose faces tell whether
// every flag is on, every flag off, or neither. Switching a flag off also switches owned-only on; the
// all-off button leaves owned-only alone.
class UIPopupMemberFilterFlags : public Engine::Component {
public:
    using MemberFilter = App::ClientData::Prefs::MemberFilter;

    void Init(MemberFilter& memberFilter);
    void OnAllON();
    void OnAllOFF();

    std::vector<Engine::Ref<UIToggleButton>> toggles;
    Engine::Ref<Engine::ImageWidget> onButton;
    Engine::Ref<Engine::ImageWidget> offButton;
    // The faces of the all buttons: the lit one tells which of the two the page is in.
    Engine::Color onSprite = Engine::Color::White();
    Engine::Color offSprite{0.55f, 0.55f, 0.6f, 1.0f};

protected:
    virtual std::vector<bool>& flags(MemberFilter& filter) const = 0;
    virtual void store(MemberFilter& filter, std::size_t index, bool isOn) const = 0;
    virtual void setAll(MemberFilter& filter, bool flag) const = 0;

private:
    void flip(std::size_t index);
    void refresh();
    void updateAllButtons();

    MemberFilter* filter = nullptr;
};

// The leader-skill classes.
class UIPopupMemberFilterSkill final : public UIPopupMemberFilterFlags {
protected:
    std::vector<bool>& flags(MemberFilter& filter) const override { return filter.Skill; }
    void store(MemberFilter& filter, std::size_t index, bool isOn) const override {
        filter.ChangeSkillFlag(static_cast<std::int32_t>(index), isOn);
    }
    void setAll(MemberFilter& filter, bool flag) const override { filter.SetAllSkillFilter(flag); }
};

// The support-skill types.
class UIPopupMemberFilterAbillity final : public UIPopupMemberFilterFlags {
protected:
    std::vector<bool>& flags(MemberFilter& filter) const override { return filter.Abillity; }
    void store(MemberFilter& filter, std::size_t index, bool isOn) const override {
        filter.ChangeAbillityFlag(static_cast<std::int32_t>(index), isOn);
    }
    void setAll(MemberFilter& filter, bool flag) const override { filter.SetAllAbillityFilter(flag); }
};

}  // namespace Brevant::Scenes::TeamEdit::Popup
