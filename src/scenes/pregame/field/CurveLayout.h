#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/ScrollbarWidget.h"
#include "player/missions/MissionBase.h"
#include "player/teams/Unit.h"
#include "scenes/pregame/field/MissionFieldSpot.h"
#include "scenes/pregame/field/MissionFieldUnit.h"
#include "scenes/pregame/field/UIScrollBarView.h"

namespace Brevant::App::PreGame {

// The field's scroll content: gives the twenty spot objects of the template the missions of one page,
// follows the focus while the player scrolls (one spot a frame), keeps the team marker on its spot,
// walks it on (turning the page after the last spot) and drives the page strip under the field.
class CurveLayout : public Engine::Component {
public:
    using MissionBase = ClientData::Mission::MissionBase;
    using MissionList = std::vector<std::shared_ptr<MissionBase>>;

    static constexpr std::int32_t ShowSpotMax = 20;
    static constexpr float UnitScrollSeconds = 0.2f;

    // Lays out the page of the absolute index, with the marker and the focus on its spot.
    void Init(std::int32_t index, MissionList missionList);
    // A scripted scroll to spot position moveIndex mod 20, 0.1 s a spot of distance.
    void MoveIndex(std::int32_t moveIndex, std::function<void()> finish);
    // Walks the marker to charaIndex, turning the page when it lies past the page's last spot; finish
    // runs at the end, also when the marker cannot go anywhere.
    void UnitsMoveAnim(std::function<void()> finish, bool isMoveScroll);
    void MoveCharaIndex(std::int32_t index);
    void OnAnimEndTransform();
    std::int32_t HideClearText();
    void ShowClearText(std::int32_t index);
    bool IsChallengeable(std::int32_t spotIndex) const;
    bool IsComplete(std::int32_t spotIndex) const;
    void SetUnitTeamEditView(const ClientData::Unit& team);
    void SetActiveUnit(bool isActive);

    bool CheckIndexChara() const { return Index == charaIndex; }
    std::int32_t GetCharaIndex() const { return charaIndex; }
    const std::vector<MissionFieldSpot*>& ShowObjectList() const { return objectList; }
    const MissionList& DisplayList() const { return missionDisplayList; }
    float GetFieldSpotWidth() const;
    MissionFieldUnit* Units() const { return unitsObj.Get(); }
    float ContentX() const;
    void SetContentX(float x);

    std::vector<Engine::Ref<MissionFieldSpot>> missionFildList;
    std::vector<Engine::Ref<Engine::SceneObject>> lineObjectList;
    Engine::Ref<MissionFieldSpot> spotTemplate;
    Engine::Ref<Engine::Transform> unitsPoint;
    std::vector<MissionFieldSpot*> objectList;
    MissionList missionBaseList;
    MissionList missionDisplayList;
    std::int32_t Index = 0;
    std::int32_t Page = 0;
    std::int32_t MaxPage = 0;
    bool dotUpdate = true;
    std::int32_t charaIndex = 0;
    std::function<void(std::int32_t)> OnChangeIndex;
    std::function<void(Engine::Vec2)> OnChangeContent;
    float paddingLeft = 200.0f;
    float paddingRight = 200.0f;
    float spacing = 50.0f;
    float pointResetTime = 0.1f;
    Engine::Ref<Engine::ScrollbarWidget> scrollBar;
    std::int32_t scrollHideObjectCount = 2;
    float scrollBarSizeMax = 0.11f;
    Engine::Ref<UIScrollBarView> scrollBarView;
    Engine::Ref<Engine::SceneObject> lineGroup;
    bool isSecretMode = false;
    std::function<void()> finishMoveIndex;

protected:
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void resetShown();
    void placeSpot(MissionFieldSpot* spot, std::int32_t position, const std::shared_ptr<MissionBase>& mission);
    void updateScrollBar();
    void updateFocus();
    void updateDots();
    void walkOnPage(std::function<void()> finish, bool isMoveScroll);
    void walkToNextPage(std::function<void()> finish);
    MissionFieldSpot* shownAt(std::int32_t position) const;
    void markStripPosition(std::int32_t position);

    Engine::Ref<MissionFieldUnit> unitsObj;
    Engine::Tween moveTween;
    // What the focus and dots passes last wrote since the page was laid out, so that a frame where the
    // focus and the marker stay put touches none of the spots' objects: the layout alone shows and hides
    // them. Unknown after a layout, when each object is compared with what it shows.
    static constexpr std::int8_t kUnknown = -1;
    std::vector<std::int8_t> focusShown;
    std::optional<std::int32_t> dotsShownFor;
};

}  // namespace Brevant::App::PreGame
