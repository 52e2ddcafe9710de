#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/time/CultureInfo.h"
#include "foundation/time/DateTime.h"
#include "engine/core/Ref.h"
#include "foundation/extensions/ActionExtension.h"
#include "engine/scene/Component.h"
#include "scenes/events/shared/tower/TowerViewArea.h"
#include "scenes/events/shared/tower/UIEventTowerSpotPrefab.h"

namespace Engine {
class ImageWidget;
class SceneObject;
class Sprite;
class TextWidget;
}  // namespace Engine

namespace Brevant::UI {
class UIButton;
}  // namespace Brevant::UI

namespace Brevant::App::ClientData {
class Unit;
}  // namespace Brevant::App::ClientData

namespace Brevant::Scenes::PreGame::Event::Tower {

class TowerViewArea;

// The tower's area view, the root of the event's tower template: the three area buttons with their step
// counts, opening dates and hard locks, the normal/hard switch, and the tower of the shown area, whose
// taps it hands to the page.
class TowerView : public Engine::Component {
public:
    // One area button.
    struct AreaData {
        Solvane::DateTime dateAreaOpen;  // the first normal mission's release; the area opens then
        bool isComplete = false;         // every normal mission has all its steps
        std::int32_t stepNumClear = 0;
        std::int32_t stepNumMax = 0;
        // The server's record of the hard copy, kept on its first mission.
        bool isCompleteHard = false;
        std::int32_t stepNumClearHard = 0;
        std::int32_t stepNumMaxHard = 0;
    };
    struct ClassData {
        std::vector<AreaData> areaData;  // areas 1 to 3 in order
    };

    // What an area button shows; a text left empty is hidden.
    struct AreaButtonLook {
        bool interactable = true;
        bool complete = false;  // the complete mark in place of the counts
        std::optional<std::string> stepNum;
        std::optional<std::string> openDate;
        bool hardIcon = false;
        bool hardLock = false;
    };
    // In the hard view an area can be chosen once its normal part is complete; in the normal view once
    // it has opened, before which it shows its opening time above OPEN.
    static AreaButtonLook LookOf(const AreaData& area, bool hardView, Solvane::DateTime now,
                                 const Solvane::CultureInfo& culture = Solvane::CultureInfo::Invariant());
    // The cleared steps in yellow over the area's steps.
    static std::string StepNumText(std::int32_t clear, std::int32_t max);

    // The objects of one area button.
    struct AreaButton {
        Engine::Ref<UI::UIButton> buttonArea;
        Engine::Ref<Engine::ImageWidget> imageComplete;
        Engine::Ref<Engine::TextWidget> textOpenDate;
        Engine::Ref<Engine::TextWidget> textStepNum;
        Engine::Ref<Engine::ImageWidget> imageNowPos;
        Engine::Ref<Engine::SceneObject> objBgEffNormal;
        Engine::Ref<Engine::SceneObject> objBgEffHard;
        Engine::Ref<Engine::ImageWidget> imageHardLock;
        Engine::Ref<Engine::ImageWidget> imageHardIcon;
    };
    // A move the page asks of its controller: the area, the difficulty, and the step run once the
    // marker has risen.
    using AreaMove = std::function<void(std::int32_t area, bool isHard, std::function<void()> onUpAnimFinished)>;

    // The shown area's spots; the area shown before is remembered for its button.
    void SetUIAreaSpot(const TowerViewArea::ClassData& data);
    // The area buttons by the server clock, for the view's difficulty.
    void SetUIAreaButtonDate(const ClassData& data);
    // The shown area's button is lit and cannot be chosen again; the one before is freed. The hard
    // switch shows in the hard view, and in the normal view once the area's normal part is complete.
    void SetActiveAreaButton(std::int32_t area);
    void SetUINowIcon(const std::shared_ptr<Engine::Sprite>& picture);
    void OnClickAreaButton(std::int32_t area);
    void OnClickHardMode();
    void SetActiveViewStage(bool shown);
    void SetPosMemberIcon(std::int32_t spot, std::function<void()> onFinished, std::function<void()> onUpAnimFinished,
                          bool isScrollAnim);
    void UpdateUIMemberIcon(const App::ClientData::Unit& team);
    void OnClickSpotMax();
    void OnClickSpotMin();
    void OnClickSpotNext();
    void OnClickSpotPrev();
    // Spot taps are ignored from now on and the area buttons are hidden.
    void EndEvent();
    const std::vector<std::int32_t>& GetPlayGuide() const { return listPlayGuide; }
    const std::vector<std::shared_ptr<Engine::Sprite>>& GetStepIcon() const;
    const std::vector<std::shared_ptr<Engine::Sprite>>& GetStepIconBig() const;
    Engine::SceneObject* GetMemberIcon() const;
    bool IsHardView() const { return isHardView; }
    const TowerViewArea::ClassData& ShownArea() const { return classDataViewArea; }

    // What the tower asks of the page: its tap cover, a start, a selection.
    void SetActiveTapCover(bool shown) { Extensions::ActionExtension::SafeCall(onTapCover, shown); }
    void OnChallenge() { Extensions::ActionExtension::SafeCall(onChallenge); }
    void OnSelectMission(const UIEventTowerSpotPrefab::ClassData& data) {
        Extensions::ActionExtension::SafeCall(onSelectMission, data);
    }

    Engine::Ref<TowerViewArea> towerViewArea;
    Engine::Ref<Engine::SceneObject> objAreaBlock;
    std::vector<AreaButton> objAreaButton;
    std::vector<std::int32_t> listPlayGuide;
    // The page's answers to the tower, set when the page takes the view.
    std::function<void(bool)> onTapCover;
    std::function<void()> onChallenge;
    std::function<void(const UIEventTowerSpotPrefab::ClassData&)> onSelectMission;
    AreaMove onAreaButton;
    AreaMove onHardMode;
    // The page's hard switch: shown, and its label names the other mode when `isHard` says so.
    std::function<void(bool shown, bool isHard)> onHardButton;

private:
    AreaButton* button(std::int32_t area);
    void drawAreaButton(AreaButton& button, const AreaButtonLook& look) const;

    ClassData classData;
    TowerViewArea::ClassData classDataViewArea;
    std::int32_t oldArea = 0;
    bool isHardView = false;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
