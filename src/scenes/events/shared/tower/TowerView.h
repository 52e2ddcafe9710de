#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/time/CultureInfo.h"
#include "foundation/time/DateTime.h"
#include "engine/core/Ref.h"
#include "foundation/extensions/ActionExtension.h"
#include "engine/scene/Component.h"
#include "scenes/events/shared/tower/UIEventTowerSpotPrefab.h"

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

    // What the tower asks of the page: its tap cover, a start, a selection.
    void SetActiveTapCover(bool shown) { Extensions::ActionExtension::SafeCall(onTapCover, shown); }
    void OnChallenge() { Extensions::ActionExtension::SafeCall(onChallenge); }
    void OnSelectMission(const UIEventTowerSpotPrefab::ClassData& data) {
        Extensions::ActionExtension::SafeCall(onSelectMission, data);
    }

    Engine::Ref<TowerViewArea> towerViewArea;
    std::vector<std::int32_t> listPlayGuide;
    // The page's answers to the tower, set when the page takes the view.
    std::function<void(bool)> onTapCover;
    std::function<void()> onChallenge;
    std::function<void(const UIEventTowerSpotPrefab::ClassData&)> onSelectMission;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
