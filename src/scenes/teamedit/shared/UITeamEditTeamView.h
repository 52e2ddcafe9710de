#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "player/teams/Unit.h"
#include "scenes/teamedit/shared/UITeamEditMember.h"

namespace Engine {
class SceneObject;
class TextWidget;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::TeamEdit {

class DragTapEventSender;
class PageTeamEditController;
class UITeamEditTeamController;
class UITeamEditTeamListIcon;

// The team view's drawing: the shown team's title, its three member slots with their cards, the
// leader's center skill, the special skill of the leader's first card, the team bonus with its group,
// grade and sub-unit marks, the row of numbered team icons and the save button.
class UITeamEditTeamView : public Engine::Component {
public:
    static constexpr std::int32_t SLOT_MAX = 3;
    // The highest grade whose mark shows.
    static constexpr std::int32_t maxClass = 3;
    static constexpr const char* TitleKey = "UnitEdit_0028";
    static constexpr const char* GradeKey = "UnitEdit_0015";

    // The slots take their drags and long presses from the page; their taps come back here.
    void Init(UITeamEditTeamController& owner, UITeamEditMember::OpenInfo openMemberInfo,
              UITeamEditMember::CreateDragging dragStart);
    void SetUnit(App::ClientData::Unit& unit);
    void UpdateMember(App::ClientData::Unit& unit, bool withJump);
    void MakeListIcon(std::int32_t teamNum);
    void SetListIcon(std::int32_t index);
    void EnableSaveBtn(bool b);
    void EnableTouch(bool b);
    void SupportSkillDisp(bool disp);
    const std::vector<Engine::Ref<UITeamEditMember>>& GetMemberUiList() const { return memberUiList; }
    const std::vector<Engine::Ref<UITeamEditTeamListIcon>>& TeamListIcons() const { return teamListIcons; }

    void OnClickMember(UITeamEditMember& slot);
    void OnClickCard(UITeamEditMember& slot, std::int32_t cardIndex);
    // A drag over the slot area pages: left of where the press started to the next team.
    void OnDragMember();

    Engine::Ref<PageTeamEditController> pageController;
    std::shared_ptr<Engine::Template> objTamMemberPrefab;
    Engine::Ref<Engine::Transform> scrollRoot;
    // Where each slot stands under scrollRoot, leader first.
    std::array<Engine::Vec2, SLOT_MAX> slotPositions{};
    Engine::Ref<DragTapEventSender> memberDragSender;
    Engine::Ref<Engine::TextWidget> teamNameTitle;
    Engine::Ref<Engine::TextWidget> centerSkillLevelText;
    Engine::Ref<Engine::TextWidget> centerSkillDescription;
    std::vector<Engine::Ref<Engine::TextWidget>> textEffects;
    Engine::Ref<Engine::TextWidget> specialSkillLevelText;
    Engine::Ref<Engine::TextWidget> specialSkillDescription;
    Engine::Ref<Engine::TextWidget> textGrade;
    Engine::Ref<Engine::SceneObject> objGrade;
    Engine::Ref<Engine::SceneObject> iconGroup;
    Engine::Ref<Engine::TextWidget> textGroup;
    Engine::Ref<Engine::SceneObject> iconUnit;
    Engine::Ref<Engine::SceneObject> objTeamBonusBlock;
    Engine::Ref<Engine::TextWidget> textTeamBonus;
    Engine::Ref<Engine::SceneObject> objSaveBtn;
    Engine::Ref<Engine::Transform> transListIconGrid;
    std::shared_ptr<Engine::Template> objListIconPrefab;
    // The icons' step along the row.
    float listIconStep = 90.0f;

private:
    void updateCenterSkill(const App::ClientData::Member& leader);
    void updateSpecialSkill(const App::ClientData::Unit& unit);
    void updateUnitInfo(const App::ClientData::Member* first, const App::ClientData::TeamBonus& bonus);

    Engine::Ref<UITeamEditTeamController> contrroller;
    std::vector<Engine::Ref<UITeamEditMember>> memberUiList;
    std::vector<Engine::Ref<UITeamEditTeamListIcon>> teamListIcons;
};

}  // namespace Brevant::Scenes::TeamEdit
