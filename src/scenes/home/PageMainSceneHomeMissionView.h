#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"
#include "scenes/home/PageHomeMissionListPrefab.h"

namespace Engine {
class Canvas;
class ImageWidget;
class ScrollArea;
class SceneObject;
class Template;
class TextWidget;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::TeamEdit {
class UIToggleButton;
}

namespace Brevant::Scenes::Home {

class PageMainSceneHomeController;

// The mission wheel: a ring of at most six stage cells turned by dragging sideways. Cells that leave the
// visible arc go round to the other end of the ring showing the next record, so a list of any length
// scrolls on in a circle; a short list is repeated until it fills the ring. Let go, the wheel snaps to
// the nearest cell place once it has slowed down, and the cell at the reading place names its stage in
// the title bar, in its group's colour. It slides in over the page when opened, and the back key is off
// while it is open.
class PageMainSceneHomeMissionView : public Engine::Component {
public:
    using Cell = PageHomeMissionListPrefab::ClassData;
    using StageType = Define::GameDefine::StageType;

    // The cells that stand on the wheel at once.
    static constexpr int RingCells = 6;
    static constexpr int circleLoopLimit = 150;

    // Builds the wheel again from its start position.
    void SetUI(std::vector<Cell> list, StageType type);
    void SetUITutorial(Cell cell);
    void OnClickOpenMission();
    void OnClickCloseMission();
    void mouseDownStart();
    void mouseDownEnd();
    void OnClickMission(const PageHomeMissionListPrefab& cell);
    // Sends a cell that left the arc round the ring, by `direction` records along the list.
    void ChangeListAngle(PageHomeMissionListPrefab& cell, float angle, int direction);
    void ShowTitle(const Cell& record);

    // The cell place a wheel at `angle` snaps to: the nearer end of the band of `iconRange` degrees,
    // counted from `startAngle`, that holds it; of two equally near, the upper. The search gives up
    // `loopLimit` bands away and takes the last band it tried.
    static float CenterTarget(float angle, float startAngle, float iconRange, int loopLimit = circleLoopLimit);

    // The records the wheel goes round, a short list already repeated.
    const std::vector<Cell>& Cells() const { return listData; }
    const std::vector<Engine::Ref<PageHomeMissionListPrefab>>& ListPrefab() const { return listPrefab; }
    StageType ShownStageType() const { return stageType; }
    const std::optional<Cell>& Tutorial() const { return tutorial; }
    bool IsOpening() const { return isOpening; }
    bool IsCentering() const { return isCentering; }
    // The wheel's turn, 0° to 360°.
    float WheelAngle() const { return fAngle; }
    void SetWheelAngle(float angle);

    Engine::Ref<PageMainSceneHomeController> controller;
    Engine::Ref<Engine::TextWidget> textCenterTitle;
    Engine::Ref<Engine::ImageWidget> imageCenterTitleBg;
    Engine::Ref<TeamEdit::UIToggleButton> toggleButton;
    Engine::Ref<Engine::ScrollArea> scroll;
    Engine::Ref<Engine::Transform> transCircle;
    Engine::Ref<Engine::Transform> transParent;
    std::shared_ptr<Engine::Template> objListPrefab;
    Engine::Ref<Engine::Transform> transTutorialCircle;
    Engine::Ref<PageHomeMissionListPrefab> tutorialIcon;
    Engine::Ref<Engine::Canvas> circleCanvas;
    Engine::Ref<Engine::SceneObject> objAnimBg;

    float fIconRange = 25.0f;
    float fCircleSpeed = 0.2f;
    float fCenteringVelocity = 60.0f;
    float fCenterDuration = 0.2f;
    float fAnimDuration = 0.3f;
    // How far objAnimBg rises when the wheel opens.
    float fOpenHeight = 750.0f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void clearCells();
    void createCells();
    void showToggle();
    void turn();
    void checkCenter();
    void center();
    void slide(float y, bool opening);
    void EndAnimMissionButton();
    int wrap(int index) const;

    bool isiInite = false;
    bool isTouching = false;
    bool isCentering = false;
    bool isCheckCenter = false;
    double fStartTime = 0.0;
    float fScrollPos = 0.0f;
    float v3StartPos = 0.0f;
    float v3EndPos = 0.0f;
    int iViewingMin = 0;
    int iViewingMax = 0;
    bool isOpening = false;
    bool isSliding = false;
    float fCircleStartAngle = 0.0f;
    float fAngle = 0.0f;
    std::vector<Engine::Ref<PageHomeMissionListPrefab>> listPrefab;
    std::vector<Cell> listData;
    StageType stageType = StageType::Normal;
    std::optional<Cell> tutorial;
};

}  // namespace Brevant::Scenes::Home
