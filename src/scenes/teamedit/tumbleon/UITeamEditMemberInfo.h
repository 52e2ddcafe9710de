#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/Member.h"
#include "storage/master/MemberMasters.h"

namespace Engine {
struct PointerEventData;
class ImageWidget;
class Renderer;
class SceneObject;
class SliderWidget;
class Spinner;
class Sprite;
class TextWidget;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::TeamEdit {

namespace MemberScrollList {
class UIMemberScrollListController;
}
namespace Parts {
class UIScrollText;
}

// The large member panel of the character scene: the member chosen in the list as a model to turn, its
// small picture, name, costume, level and cap, score, experience, boost marks, group, sub-unit and grade,
// and the growth buttons; the no-member note while none is shown. A press held still on the model is a
// long press; a sideways drag turns the model and leaves it spinning. After a growth the panel shows the
// member as it is now, tells its host and redraws the member list.
class UITeamEditMemberInfo : public Engine::Component {
public:
    using Member = App::ClientData::Member;
    using MemberMst = Data::TypeMap::MasterData::MemberMst;

    static constexpr const char* GradeLabel = "UnitEdit_0015";
    static constexpr const char* CenterSkillHelpTitle = "Help_0011";
    static constexpr const char* SupportSkillHelpTitle = "Help_0012";
    // The collaboration group shows the fifth group picture and neither sub-unit nor grade.
    static constexpr std::int32_t CollaborationGroup = 10001;
    static constexpr std::size_t CollaborationSprite = 4;
    static constexpr std::size_t GradeSlots = 4;

    void Init(MemberScrollList::UIMemberScrollListController* list);
    // A member is shown.
    bool IsDisplay() const { return member != nullptr; }
    // The data state and the member.
    void SetUI(const Member& shown, const MemberMst& memberMst);
    // The note in place of a member, or the member's side.
    void setActiveNodata(bool isActive);
    // Shows a copy of the member: its model and picture are loaded, its texts and marks refreshed.
    void uiSetting(const Member& shown, const MemberMst& memberMst);
    // The texts and marks of the member shown; nothing without one.
    void setInfomation();
    // 0 while the panel shows no member.
    std::int32_t ShownMemberId() const { return member ? member->MemberId() : 0; }
    const Member* ShownMember() const { return member.get(); }

    void OnClickBreakLimitLevel();
    void OnClickSkilHelp();
    void OnClickAbilityHelp();

    // Press and release on the model's area.
    void OnPointerDown(const Engine::PointerEventData& data);
    void OnPointerUp();

    // Set by the host.
    std::function<void(std::int32_t memberId)> ActionLongTapMember;
    std::function<void(const Member&)> OnLevelUp;

    Engine::Ref<Engine::SceneObject> objNoData;
    Engine::Ref<Engine::SceneObject> objOnData;
    Engine::Ref<Engine::ImageWidget> imageMember2D;
    Engine::Ref<Engine::Renderer> meshMember;
    Engine::Ref<Engine::SceneObject> meshShadow;
    Engine::Ref<Engine::Transform> trans3DParent;
    Engine::Ref<Engine::TextWidget> textMemberName;
    Engine::Ref<Parts::UIScrollText> scrollTextMusic;
    Engine::Ref<Engine::TextWidget> textMemberLv;
    Engine::Ref<Engine::TextWidget> textMemberScore;
    Engine::Ref<Engine::SceneObject> objEventIconSmall;
    Engine::Ref<Engine::SceneObject> objEventIconLarge;
    Engine::Ref<Engine::SliderWidget> expSlider;
    Engine::Ref<Engine::SceneObject> objExpMax;
    Engine::Ref<Engine::TextWidget> textExpPercent;
    Engine::Ref<Engine::SceneObject> nodeLevelLimitBreak;
    Engine::Ref<Engine::SceneObject> nodeLevelUp;
    Engine::Ref<Engine::ImageWidget> imageGroup;
    Engine::Ref<Engine::ImageWidget> imageUnit;
    std::array<Engine::Ref<Engine::TextWidget>, GradeSlots> textGrades;
    std::vector<std::shared_ptr<Engine::Sprite>> spriteGroup;
    std::vector<std::shared_ptr<Engine::Sprite>> spriteUnit;
    Engine::Ref<Engine::TextWidget> textCenterSkill;
    Engine::Ref<Engine::TextWidget> textSupportSkill;
    Engine::Ref<Engine::Transform> transModelCircleCover;
    Engine::Ref<Engine::Spinner> rigidChara;

    // Degrees of turn per screen unit of drag.
    float fCircleSpeed = 0.5f;
    float fLongTapTime = 0.6f;
    float fLongTapPosDistance = 20.0f;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void loadModel(const MemberMst& memberMst);
    void loadPicture(std::int32_t memberId);
    void showGrowth();
    void showGroup();
    // The member after a growth: shown, refreshed, told to the host, and the list redrawn.
    void grown(const Member& after);
    void destroyModel();
    void turn(Engine::Vec2 pointer);

    std::shared_ptr<Member> member;
    Engine::Ref<Engine::SceneObject> model;
    std::optional<std::string> textLevelFormat;
    std::optional<std::string> textScoreFormat;
    Engine::Ref<MemberScrollList::UIMemberScrollListController> memberList;
    // A model asked for before the one now loading wins over it.
    std::uint32_t loadGeneration = 0;

    Engine::Vec2 v3PointerPos{};
    Engine::Vec3 v3CalcVelo{};
    Engine::Vec2 v3PosTap{};
    bool isDrag = false;
    bool isLongTapMemberModel = false;
    float fTapTimeCalc = 0.0f;
};

}  // namespace Brevant::Scenes::TeamEdit
