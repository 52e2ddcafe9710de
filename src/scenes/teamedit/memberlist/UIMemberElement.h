#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "player/Member.h"
#include "player/prefs/MemberSort.h"

namespace Engine {
class SliderWidget;
struct PointerEventData;
}  // namespace Engine

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::App::PreGame {
class TouchEventSender;
}

namespace Brevant::Scenes::TeamEdit {
class DragTapEventSender;
}

namespace Brevant::Scenes::TeamEdit::MemberScrollList {

// One cell of the member list: the member's full-length picture over its costume's, its level or score,
// its growth and its marks, grey when the player does not own it. A tap opens the member's information,
// a long press held in place its other information, a drag upward takes the member out toward a team
// slot and any other drag pages the list. Only an owned member answers to touch.
class UIMemberElement : public Engine::Component, public Engine::IPointerDown, public Engine::IPointerUp {
public:
    using Member = App::ClientData::Member;
    using EventEffect = App::ClientData::MemberWraper::EventEffect;
    using OpenInfo = std::function<void(std::int32_t memberId)>;
    using CreateDragging = std::function<void(Member* member, Engine::Vec2 worldPos2)>;

    void Init(App::PreGame::TouchEventSender* touchEventSender, OpenInfo delegateOpenMemberInfo,
              CreateDragging delegateCreateDraggingUnit, OpenInfo delegateOpenMemberInfoMust);
    // isForceHave shows the owned look for a member the player does not own (the pre-game's lent member).
    void SetMember(const App::PreGame::MemberSort& sort, const std::vector<EventEffect>* activeEventBoosts,
                   Member* shown, bool isUnitMember, bool isForceHave, std::int32_t positionNo);
    void SetActiveScoreSlider(bool isActive);
    // False forgets the member and shows the empty look.
    void Active(bool isActive);
    void ResetDraggingState();
    void SetDragtype(bool isHorizon) { isDragTypeHorizon = isHorizon; }
    bool IsMatchId(std::int32_t id) const { return member && member->MemberId() == id; }
    bool isTouchAble() const;
    bool IsEnableTouch() const { return isEnableTouch; }
    void SetIsEnableTouch(bool enable) { isEnableTouch = enable; }
    void Dispose();
    Member* ShownMember() const { return member; }

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

    Engine::Ref<Engine::SceneObject> nodeUnitMember;
    std::vector<Engine::Ref<Engine::SceneObject>> nodeUnitMemberPosition;
    Engine::Ref<Engine::SceneObject> charaImageRootObj;
    Engine::Ref<UI::UIImageRootObject> charaImage;
    Engine::Ref<Engine::SceneObject> clothesImageRootObj;
    Engine::Ref<UI::UIImageRootObject> clothesImage;
    Engine::Ref<Engine::TextWidget> textLevel;
    Engine::Ref<Engine::SliderWidget> sliderScore;
    Engine::Ref<Engine::SceneObject> loadingObject;
    Engine::Ref<Engine::SceneObject> towStepIcon1;
    Engine::Ref<Engine::SceneObject> towStepIcon2;
    Engine::Ref<Engine::SceneObject> nodeEventBoostSmall;
    Engine::Ref<Engine::SceneObject> nodeEventBoostLarge;
    Engine::Ref<Engine::SceneObject> nodeMissionBoost;
    Engine::Ref<Engine::SceneObject> nodeNewIcon;
    Engine::Ref<Engine::SceneObject> objLimitBreakIcon;
    std::vector<Engine::Ref<Engine::SceneObject>> hideTargets;
    std::vector<Engine::Ref<Engine::SceneObject>> hideOnDrag;
    Engine::Ref<DragTapEventSender> dragTapEventSender;

    // Radians above the horizontal from which a drag takes the member out.
    float fDragHorizonAngle = 0.785398f;
    float fLongTapTime = 0.6f;
    float fLongTapPosDistance = 20.0f;
    Engine::Color colorNotHaveBg = Engine::Color::White();
    Engine::Color colorNotHavemember = Engine::Color::White();

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void onTap();
    void onDragEvent(const Engine::PointerEventData& data);
    void startLoad();
    void onPictureLoaded();
    void showNotOwned();
    void showBoosts(const std::vector<EventEffect>* activeEventBoosts);
    void showLevel(const App::PreGame::MemberSort& sort);
    void tint(Engine::Color member, Engine::Color costume);
    void changeStateMember();
    void changeStateNone();
    void changeStateDragging();

    Member* member = nullptr;
    bool isUnitMember = false;
    std::int32_t positionNo = 0;
    bool isEnableTouch = false;
    Engine::Ref<App::PreGame::TouchEventSender> touchEventSender;
    OpenInfo onOpenMemberInfo;
    OpenInfo onOpenMemberInfoMust;
    CreateDragging onDrag;
    bool imageLoadEnd = false;
    bool clothesImageLoadEnd = false;
    Engine::Vec2 v3PosTap{1.0f, 1.0f};
    bool isTapStart = false;
    float fTapTimeCalc = 0.0f;
    bool isDragTypeHorizon = true;
};

}  // namespace Brevant::Scenes::TeamEdit::MemberScrollList
