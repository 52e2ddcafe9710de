#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"
#include "player/TeamBonus.h"
#include "player/teams/Unit.h"

namespace Engine {
class SceneObject;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::TeamEdit {

class DragTapEventSender;
class UITeamEditMemberCard;
class UITeamEditTeamView;

// One of a team's three member slots on the team edit page: the member's name, level, score after the
// team bonus and support skill over the leader's or a support's ground, and the member's three card
// places. Its drop area is a child object tagged UIUnitEditModel::SwapTargetTag; its press is a tap
// (the view's member tap), a drag (the member taken out) or, held still, a long press repeated every
// fLongTapTime.
class UITeamEditMember : public Engine::Component {
public:
    static constexpr std::int32_t CardSlotNum = 3;
    // A card slot without a card, or a card without a passive skill.
    static constexpr const char* NoCardText = "---";

    using Member = App::ClientData::Member;
    using OpenInfo = std::function<void(std::int32_t memberId)>;
    // The member, the slot's world point, its index and the failure action.
    using CreateDragging = std::function<void(Member& member, Engine::Vec2 worldPos2, std::int32_t index,
                                              const std::function<void()>& onFail)>;
    using CardTap = std::function<void(UITeamEditMember& slot, std::int32_t cardIndex)>;

    // What the score texts show: with a team bonus of 1 % or more the score after the bonus, its text
    // tweened in; below that the plain score.
    struct Score {
        bool bonusShown = false;
        std::int32_t shown = 0;
    };
    static Score ScoreFor(std::int32_t score, std::int32_t bonusPercent);

    using CardSlots = std::array<const App::ClientData::UserCard*, CardSlotNum>;
    // The position's cards by their card slot, slot id 1 to 3; a card naming another slot is left out
    // rather than placed out of bounds.
    static CardSlots CardsBySlot(const App::ClientData::Unit::CardList& cards);

    void Init(std::int32_t memberIndex, OpenInfo delegateOpenMemberInfo, bool center);
    // The press: tap to the view's member tap, drag to the member taken out.
    void InitTap();
    // With isTapNull the press has no tap, only the drag.
    void InitDrag(CreateDragging delegateCreateDraggingUnit, bool isTapNull);
    void InitView(UITeamEditTeamView* tapView);
    void SetCardTapAction(CardTap tap) { actionCardTap = std::move(tap); }
    // The member shown, none for an empty slot; withJump plays the model's jump.
    void SetInfo(Member* member, bool withJump, const App::ClientData::TeamBonus& teamBonus);
    void SetUICard(const App::ClientData::Unit::CardList& cards, std::int32_t teamNo, std::int32_t positionId,
                   const Member* currentMember);
    // The card skill names show exactly while the member status is hidden.
    void SetActiveMemberStatus(bool isActive);
    void SupportSkillDisp(bool disp);
    // The long press's timer by one frame of that length; the engine runs it every frame.
    void StepLongPress(float deltaTime);

    Member* ShownMember() const { return member; }
    const App::ClientData::TeamBonus& Bonus() const { return teamBonus; }
    const App::ClientData::Unit::CardList& UserCard() const { return userCards; }
    std::int32_t TeamNo() const { return teamNo; }
    std::int32_t PositionId() const { return positionId; }
    bool IsCenter() const { return isCenter; }
    const std::array<Engine::Ref<UITeamEditMemberCard>, CardSlotNum>& TeamCards() const { return teamCards; }

    // 0 the leader, 1 the first support, 2 the second support.
    std::int32_t MemberIndex = 0;
    // 0 while the slot shows nobody.
    std::int32_t MemberId = 0;
    bool IsEnableTouch = true;

    Engine::Ref<Engine::SceneObject> centerBG;
    Engine::Ref<Engine::SceneObject> objSuppoBg;
    Engine::Ref<Engine::TextWidget> textSuppoName;
    Engine::Ref<Engine::SceneObject> objMemberStatus;
    Engine::Ref<Engine::TextWidget> nameText;
    Engine::Ref<Engine::TextWidget> levelText;
    Engine::Ref<Engine::TextWidget> scoreText;
    Engine::Ref<Engine::TextWidget> scoreBonusText;
    Engine::Ref<Engine::SceneObject> skillObject;
    Engine::Ref<Engine::TextWidget> skillText;
    Engine::Ref<Engine::TextWidget> skillLevelText;
    Engine::Ref<DragTapEventSender> touchEventSender;
    std::array<Engine::Ref<UITeamEditMemberCard>, CardSlotNum> teamCards;
    float fLongTapTime = 0.5f;
    float fLongTapPosDistance = 15.0f;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void onTap();
    void onDragMember();
    void initCards();

    Member* member = nullptr;
    App::ClientData::TeamBonus teamBonus{{}};
    App::ClientData::Unit::CardList userCards;
    std::int32_t teamNo = 0;
    std::int32_t positionId = 0;
    bool isCenter = false;
    bool isInitCard = false;
    float fTapTimeCalc = 0.0f;
    Engine::Ref<UITeamEditTeamView> view;
    OpenInfo onOpenMemberInfo;
    CreateDragging onDrag;
    CardTap actionCardTap;
};

}  // namespace Brevant::Scenes::TeamEdit
