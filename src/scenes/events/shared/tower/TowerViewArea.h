#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "scenes/events/shared/tower/UIEventTowerSpotPrefab.h"

namespace Engine {
class ImageWidget;
class LayoutRect;
class ScrollArea;
class SceneObject;
class Template;
}  // namespace Engine

namespace Brevant::App::ClientData {
class Unit;
}  // namespace Brevant::App::ClientData

namespace Brevant::UI {
class UIImageRootObject;
}  // namespace Brevant::UI

namespace Brevant::Scenes::PreGame::Event::Tower {

class TowerView;

// The scrolling tower of the shown area: its spots at the event's positions, the member marker that
// climbs them, and the rules by which the jump buttons pick a spot and a spot is scrolled into view.
// Spot objects are made on demand and kept; those past the shown area's spots are scaled to nothing.
class TowerViewArea : public Engine::Component {
public:
    struct ClassData {
        std::vector<UIEventTowerSpotPrefab::ClassData> listData;  // in mission list order
        std::shared_ptr<Engine::Template> objSpotPrefab;  // the page's spot and marker templates
        std::shared_ptr<Engine::Template> objMember;
        std::int32_t AreaNo = 1;
        bool isHard = false;
    };

    // The four jump buttons.
    enum class Jump { Max, Min, Next, Prev };
    // The entry (0-based) a jump button selects from the spot the marker stands on (1-based, -1 before
    // any): Max the furthest open spot ahead, Next the first open one from the spot after the marker's,
    // Prev the nearest open one behind the marker's, Min the first unfinished one up to and including
    // the marker's. None when no spot qualifies.
    static std::optional<std::size_t> FindJump(const std::vector<UIEventTowerSpotPrefab::ClassData>& spots,
                                               std::int32_t playerSpotNo, Jump jump);
    // The normalised vertical scroll position that brings a spot at height spotY of content
    // contentHeight high into the middle of a screen screenHeight high, shifted by setting and held to
    // 0 to 1. Content no higher than the screen does not scroll: 0.
    static float ScrollTarget(float spotY, float contentHeight, float screenHeight, float setting);

    void SetUISpot(const ClassData& data);
    // The marker rises (shrinks away), onUpAnimFinished runs, it moves to the spot (1-based) as the tower
    // scrolls there, lands (grows back), and onFinished runs; the page's tap cover is up meanwhile.
    void SetPosMemberIcon(std::int32_t spot, std::function<void()> onFinished, std::function<void()> onUpAnimFinished,
                          bool isScrollAnim);
    void UpdateUIMemberIcon(const App::ClientData::Unit& team);
    void SetActiveViewStage(bool shown);
    void OnClickSpot(const UIEventTowerSpotPrefab::ClassData& data, bool isChallenge);
    void OnClickSpotMax() { jumpTo(Jump::Max); }
    void OnClickSpotMin() { jumpTo(Jump::Min); }
    void OnClickSpotNext() { jumpTo(Jump::Next); }
    void OnClickSpotPrev() { jumpTo(Jump::Prev); }
    // Brings spot object `index` (0-based) into view, then runs onEnd; an index without a spot object
    // runs onEnd at once.
    void MovePosScroll(std::int32_t index, std::function<void()> onEnd, bool isAnim);
    void EndEvent() { isEventEnd = true; }
    const std::vector<std::shared_ptr<Engine::Sprite>>& GetStepIcon() const { return spriteSpotProgress; }
    const std::vector<std::shared_ptr<Engine::Sprite>>& GetStepIconBig() const { return spriteSpotProgressBig; }
    Engine::SceneObject* GetMemberIcon() const;
    std::int32_t PlayerSpotNo() const { return iPlayerSpotNo; }
    bool IsMoving() const { return isMemverPosMoving; }
    const std::vector<Engine::Ref<UIEventTowerSpotPrefab>>& Spots() const { return listStageObj; }
    const ClassData& Data() const { return classData; }

    // Spot positions per area, normal and hard, from the bottom of the content.
    std::vector<std::vector<Engine::Vec2>> listSpotPosArea;
    std::vector<std::vector<Engine::Vec2>> listSpotPosAreaHard;
    // The content's height per area, normal and hard.
    std::vector<float> contentHeightArea;
    std::vector<float> contentHeightAreaHard;
    Engine::Ref<TowerView> towerView;
    Engine::Ref<Engine::LayoutRect> rectContent;
    Engine::Ref<Engine::SceneObject> transSpotParent;
    Engine::Ref<Engine::ImageWidget> imageBg;
    std::shared_ptr<Engine::Sprite> spriteSpotProgressBg;
    std::vector<std::shared_ptr<Engine::Sprite>> spriteSpotProgress;
    std::vector<std::shared_ptr<Engine::Sprite>> spriteSpotProgressBig;
    std::shared_ptr<Engine::Sprite> spriteTreasure;
    std::shared_ptr<Engine::Sprite> spriteTreasureClear;
    std::vector<std::shared_ptr<Engine::Sprite>> spriteAreaBg;
    // The spots' pictures by goal, in the order clear, score, skill, erase, bomb, chain.
    std::vector<std::shared_ptr<Engine::Sprite>> spriteSpot;
    float ScrollMoveDuration = 0.5f;
    static constexpr float MemberJumpSeconds = 0.2f;
    float scrollPosSetting = 0.03f;
    Engine::Ref<Engine::ScrollArea> scrollBg;

private:
    void jumpTo(Jump jump);
    UIEventTowerSpotPrefab* spotObject(std::size_t index);
    void placeSpot(UIEventTowerSpotPrefab& spot, std::size_t index);
    void movingPosScroll(float position);
    void movingScrollEnd();
    void landMarker(std::size_t index, std::function<void()> onFinished, bool isScrollAnim);
    void setTapCover(bool shown);
    void jumpMarker(float scale, std::function<void()> onEnd);

    Engine::Ref<Engine::SceneObject> trasnMemberIcon;
    // The leader's picture on the marker.
    Engine::Ref<UI::UIImageRootObject> memberPicture;
    std::vector<Engine::Ref<UIEventTowerSpotPrefab>> listStageObj;
    ClassData classData;
    bool isEventEnd = false;
    std::int32_t iPlayerSpotNo = -1;
    bool isMemverPosMoving = false;
    std::function<void()> onEndMoveScroll;
    Engine::Tween scrollTween;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
