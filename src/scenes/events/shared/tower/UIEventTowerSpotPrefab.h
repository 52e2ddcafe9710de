#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "player/missions/MissionActionTarget.h"

namespace Engine {
class ImageWidget;
class LayoutRect;
class SceneObject;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::PreGame::Event::Tower {

class TowerViewArea;

// A mission spot on the tower: its picture by the kind of goal, its number on every tenth spot, its
// lock, step icons, treasure and the road to the next spot. Tapped, a playable spot asks its tower to
// start it when the marker stands on it, else to select it; a locked spot does nothing.
class UIEventTowerSpotPrefab : public Engine::Component {
public:
    struct ClassData {
        // The third target's type, which picks the spot's picture.
        App::ClientData::Mission::MissionActionTarget::Type MissionType =
            App::ClientData::Mission::MissionActionTarget::Type::None;
        std::int32_t Step = 0;  // steps cleared, 0 to 3
        bool isCanPlay = false;
        std::int32_t MissionId = 0;  // global id
        std::int32_t SpotPosNo = 0;  // 1-based place in the area
        bool isTreasure = false;
        bool isTreasureGet = false;  // all three steps cleared
        bool isHard = false;
    };

    // The spot's pictures; Unchanged keeps the one the spot has.
    enum class Picture { Unchanged, Clear, Score, Erase, Chain, Skill, Bomb };
    // A spot whose steps are all cleared shows the clear picture whatever its goal.
    static Picture PictureOf(const ClassData& data);
    // Every tenth spot shows its number.
    static bool ShowsNumber(std::int32_t spotPosNo) { return spotPosNo > 0 && spotPosNo % 10 == 0; }
    // The angle in degrees of the line from one point to another, against the horizontal.
    static float GetAim(Engine::Vec2 from, Engine::Vec2 to);

    // Binds the spot to its entry and tower and draws its picture, number and lock.
    void SetUI(const ClassData& data, TowerViewArea* tower);
    // Full size when shown, else scaled to nothing (spots are kept for a longer area, never destroyed).
    void SetUIScale(bool shown);
    // The cleared steps' icons, the others hidden, over the given background.
    void SetUIProgress(const std::vector<std::shared_ptr<Engine::Sprite>>& icons,
                       const std::shared_ptr<Engine::Sprite>& background);
    void SetUISpriteTreasure(const std::shared_ptr<Engine::Sprite>& closed, const std::shared_ptr<Engine::Sprite>& opened);
    void SetActiveLoad(bool shown);
    // The road turned towards the target spot and as long as the way to it.
    void SetLoad(const UIEventTowerSpotPrefab& target);
    const ClassData& GetData() const { return classData; }
    // The spot template's button.
    void OnClick();

    Engine::Ref<Engine::LayoutRect> rectThis;
    Engine::Ref<Engine::LayoutRect> rectUnitPos;
    Engine::Ref<Engine::ImageWidget> imageProgressIconBg;
    std::array<Engine::Ref<Engine::ImageWidget>, 3> imageProgressIcon;
    Engine::Ref<Engine::ImageWidget> imageBase;
    Engine::Ref<Engine::ImageWidget> imageTreasureBox;
    Engine::Ref<Engine::TextWidget> textPosition;
    Engine::Ref<Engine::SceneObject> objClearEff;
    Engine::Ref<Engine::LayoutRect> rectLoad;
    Engine::Ref<Engine::SceneObject> objLockIcon;
    Engine::Color colorLock{0.45f, 0.45f, 0.5f, 1.0f};
    std::vector<Engine::Ref<Engine::ImageWidget>> imageLockIcon;
    std::shared_ptr<Engine::Sprite> spriteClear, spriteScore, spriteSkill, spriteErase, spriteBomb, spriteChain;
    Engine::Ref<TowerViewArea> towerViewArea;
    ClassData classData;

private:
    void setUIBaseImage();
    void setUISpotNo();
    void setUILock();
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
