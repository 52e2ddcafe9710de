/*
 * Declares the parts and state of a mission spot. The widgets are filled in by whoever builds the
 * spot and are tested before use, so it can do without any of them. Init gives it its place in the
 * row, on which CheckSelect and the tap handling rely, and SetMission gives it the mission with
 * its two flags.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/SoundDefine.h"
#include "player/missions/ExMission.h"
#include "player/missions/MusicMission.h"
#include "player/missions/SecretMission.h"
#include "scenes/pregame/field/MissionFieldUnit.h"

namespace Brevant::App::PreGame {

class CurveLayout;
class MissionFieldController;

// One numbered mission spot of the field: locked, open or cleared, and what a tap on it does.
class MissionFieldSpot : public Engine::Component {
public:
    using MissionBase = ClientData::Mission::MissionBase;
    using Preset = Define::SoundDefine::MainPreset;

    void Init(CurveLayout* parent, std::int32_t index, float spacingX);
    void SetMission(const std::shared_ptr<ClientData::Mission::MusicMission>& mission);
    void SetMission(const std::shared_ptr<ClientData::Mission::SecretMission>& mission);
    void SetMission(const std::shared_ptr<ClientData::Mission::ExMission>& mission);
    MissionFieldUnit* CreateUnits();
    void SetHierarchyUnits(MissionFieldUnit* units);
    void DefaultColor();
    Engine::Vec2 GetOriginSize() const {
        const Engine::LayoutRect* rect = GetTransform()->GetLayoutRect();
        return rect ? rect->Size() : Engine::Vec2{};
    }
    // The step from one spot to the next, gap included: 150 wide with a spacing of 50 gives 200.
    float GetSizeX() const { return GetOriginSize().x + SpacingX; }
    // The focus pass asks every spot each frame, so this stays in line; the size is read once.
    bool CheckSelect(float contentPosX) const {
        // The content moves left as the focus moves right, hence the negative centre. With width
        // 150, spacing 50 and index 2 the centre is -400, and the spot is selected strictly
        // between -475 and -325. From -325 to -275 the content is over the gap and neither
        // neighbour is selected.
        const float width = GetOriginSize().x;
        const float pitch = width + SpacingX;
        const float half = width / 2.0f;
        const float centre = -pitch * static_cast<float>(Index);
        return contentPosX > centre - half && contentPosX < centre + half;
    }
    void CharaPointActivity(bool activity);
    void ActivityClearIcon(bool isActivity);
    void ShowEffect(bool isShow);
    void SetActive(bool isActive);
    // Both flags are needed; a spot can be unlocked and still refuse a challenge, as a completed
    // secret mission does.
    bool IsChallengeable() const { return isChallengeable && isUnLock; }
    bool IsComplete() const { return missionData && missionData->IsComplete(); }
    void OnClickPoint();

    const std::shared_ptr<MissionBase>& MissionData() const { return missionData; }
    MissionFieldUnit* Units() const { return unitsObj.Get(); }

    // The scene's challenge of a mission, by mission id - 1.
    std::function<void(std::int32_t)> onChallenge;
    Engine::Ref<MissionFieldController> fieldController;
    std::shared_ptr<Engine::Template> unitPrefab;
    // Parent of the team marker; the spot's own transform takes its place when unset.
    Engine::Ref<Engine::Transform> CharactorPoint;
    float DefaultDuration = 0.5f;
    Engine::Ease easeType = Engine::Ease::OutExpo;
    Engine::Ref<Engine::SceneObject> lockedIcon;
    Engine::Ref<Engine::SceneObject> clearedIcon;
    Engine::Ref<Engine::TextWidget> missionNo;
    Engine::Ref<Engine::ImageWidget> spotImage;
    std::shared_ptr<Engine::Sprite> normalImage;
    std::shared_ptr<Engine::Sprite> clearImage;
    Engine::Ref<Engine::SceneObject> effectMission;
    // Tints spotImage alone, and only while the mission is locked.
    Engine::Color colorWhenLock{0.88f, 0.88f, 0.88f, 1.0f};
    // Place in the row from 0, compared with the curve layout's Index to tell whether a tap hits
    // the focused spot.
    std::int32_t Index = 0;
    Engine::Vec3 OriginPos;
    // Set by Init; until then CheckSelect reckons with spots that touch each other.
    float SpacingX = 0.0f;
    std::vector<Engine::Ref<Engine::SceneObject>> DotList;
    // How a tap sounds; the scene's sound manager unless a test listens.
    std::function<void(Preset)> playSound;

private:
    void showMission(std::shared_ptr<MissionBase> mission, bool unlocked, bool challengeable);

    // Null until the first SetMission, and IsComplete answers false until then.
    std::shared_ptr<MissionBase> missionData;
    // The marker last made by CreateUnits or handed over by SetHierarchyUnits; CreateUnits
    // destroys it before making another.
    Engine::Ref<MissionFieldUnit> unitsObj;
    bool isUnLock = false;
    bool isChallengeable = false;
    Engine::Ref<CurveLayout> curveLayout;
};

}  // namespace Brevant::App::PreGame
