#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"

namespace Engine {
class ImageWidget;
class SceneObject;
class Sprite;
class TextWidget;
class Transform;
}  // namespace Engine

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::Scenes::Home {

class PageMainSceneHomeMissionView;

// A cell of the mission wheel: one stage, for the normal or the extra missions. Its root turns to its
// place on the wheel while a child stays upright; the child's turn against the root is where the cell
// stands on the screen's circle. A cell that leaves the visible arc goes round to the ring's other end
// and shows the next record there; the one that reaches the reading place names itself in the wheel's
// title.
class PageHomeMissionListPrefab : public Engine::Component {
public:
    struct ClassData {
        std::string Title;
        // The end of the stage's season, as text.
        std::string Limit;
        std::int32_t MissionNum = 0;
        std::int32_t MissionMax = 0;
        std::int32_t ImageId = 0;
        bool IsNew = true;
        Define::GameDefine::Group MusicGroup = Define::GameDefine::Group::Unknown;
        bool isNeedDownload = false;
        bool isLock = false;
        bool isOpen = false;
        bool isTutorial = false;
        bool isExMission = false;
        bool isCollabo = false;
        std::int32_t MissionId = 0;
    };

    static constexpr Engine::Color LockedColor{0.5f, 0.5f, 0.5f, 1.0f};

    void SetUI(const ClassData& data);
    // Keeps the record without drawing it: the tutorial's icon looks as its template made it.
    void SetRecord(const ClassData& data) { classData = data; }
    void SetActiveNewIcon(bool isNew);
    // The root's turn on the wheel, in degrees.
    void SetRotateRange(float angle);
    float RotateRange() const;
    void OnClick();

    const ClassData& Data() const { return classData; }
    // Where the cell stands on the circle, 0° to 360°, as of its last step.
    float Angle() const { return fCalcAngle; }

    Engine::Ref<Engine::Transform> transThis;
    Engine::Ref<Engine::Transform> transRotate;
    Engine::Ref<Engine::TextWidget> textMission;
    Engine::Ref<Engine::TextWidget> textLimit;
    Engine::Ref<UI::UIImageRootObject> imageStage;
    Engine::Ref<Engine::ImageWidget> imageFrame;
    Engine::Ref<Engine::ImageWidget> imageLogo;
    Engine::Ref<Engine::SceneObject> objNewIcon;
    Engine::Ref<Engine::SceneObject> objNoOpen;
    Engine::Color colorOrbetta = Engine::Color::White();
    Engine::Color colorSelvarra = Engine::Color::White();
    Engine::Color colorTutorial = Engine::Color::White();
    std::shared_ptr<Engine::Sprite> spriteLogoOrbetta;
    std::shared_ptr<Engine::Sprite> spriteLogoSelvarra;
    std::shared_ptr<Engine::Sprite> spriteLogoTutrial;
    std::vector<Engine::Ref<Engine::ImageWidget>> imageLock;
    Engine::Ref<Engine::SceneObject> objLockIcon;
    Engine::Ref<Engine::SceneObject> objExMission;
    Engine::Ref<Engine::SceneObject> objCollaboMission;
    // Past this far from the reading place, either way, a cell has left the visible arc.
    float fChangeRange = 100.0f;
    // From the reading place up to this angle a cell is read.
    float fCenterSetRange = 0.0f;
    Engine::Ref<PageMainSceneHomeMissionView> view;

protected:
    void OnStart() override { step(); }
    void OnUpdate() override { step(); }

private:
    void step();
    void checkLock();
    void showLogo(Engine::Color frame, const std::shared_ptr<Engine::Sprite>& logo, bool tintFrame);

    bool isSetCenter = false;
    // The turn of the upright child's parent as of the last step that worked the angle out.
    bool stepped = false;
    Engine::Quaternion lastTurn;
    ClassData classData;
    float fCalcAngle = 0.0f;
    float fOldValue = 0.0f;
};

}  // namespace Brevant::Scenes::Home
