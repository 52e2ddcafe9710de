#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"
#include "scenes/pregame/HelperFiler.h"
#include "scenes/pregame/helpers/UIFilterSkill.h"
#include "scenes/pregame/helpers/UIPopupHelperFilterGroup.h"
#include "ui/controllers/UIPopupBaseView.h"

namespace Brevant::App::PreGame {

// The helper filter's view: a member tab with the toggles of the two main idol groups and a skill tab
// with one toggle per support-skill kind, made the first time the tab is shown.
class UIPopupHelperFilterView : public UI::UIPopupBaseView {
public:
    enum class Tab : std::int32_t { Member = 0, Skill = 1 };
    using SkillType = HelperFiler::SkillType;

    static constexpr std::int32_t OrbettaGroupId = 1;
    static constexpr std::int32_t SelvarraGroupId = 2;

    using UI::UIPopupBaseView::Init;
    void Init(HelperFiler* filter);
    // Changes to the tab only while that tab's toggle is on.
    void ChangeTab(Tab tab);
    // Shows the filter's values on the toggles made.
    void Sync();

    Engine::Ref<Engine::SceneObject> nodeMember;
    Engine::Ref<Engine::SceneObject> nodeSkill;
    Engine::Ref<UIPopupHelperFilterGroup> orbettaGroup;
    Engine::Ref<UIPopupHelperFilterGroup> selvarraGroup;
    Engine::Ref<Engine::ToggleWidget> toggleTabMember;
    Engine::Ref<Engine::ToggleWidget> toggleTabSkill;
    Engine::Ref<Engine::TextWidget> textTabMember;
    Engine::Ref<Engine::TextWidget> textTabSkill;
    Engine::Ref<Engine::SceneObject> skillGrid;
    std::shared_ptr<Engine::Template> skillPrefab;
    HelperFiler* model = nullptr;
    std::vector<Engine::Ref<UIFilterSkill>> skills;
    bool isInitializedSkillTab = false;
    Engine::Color firstTabTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::function<void(std::int32_t personalMstId, bool on)> EventOnClickMemberElement;
    std::function<void(SkillType type, bool on)> EventOnClickSkillElement;

protected:
    void OnDestroy() override;

private:
    void changeTabMember();
    void changeTabSkill();
    void syncMembers();
    void makeSkillToggles();
};

}  // namespace Brevant::App::PreGame
