/*
 * Draws one tower spot from the entry it is bound to and passes taps on to its area. SetUI stores
 * a copy of the entry and draws the picture, number and lock from it. SetUIProgress,
 * SetUISpriteTreasure and OnClick read that same copy, so SetUI has to come before them. SetLoad
 * instead works from the anchored positions of two spots, so both must be placed first. Widgets
 * are tested before use, so a spot lacking one skips that part of the drawing.
 */
#include "scenes/events/shared/tower/UIEventTowerSpotPrefab.h"

#include <cmath>
#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/GameDefine.h"
#include "scenes/events/shared/tower/TowerViewArea.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

UIEventTowerSpotPrefab::Picture UIEventTowerSpotPrefab::PictureOf(const ClassData& data) {
    using Type = App::ClientData::Mission::MissionActionTarget::Type;
    // Tested before the goal's type, so a finished Combo spot gives Clear and not Erase.
    if (data.Step >= Define::GameDefine::MaxMissionStep) {
        return Picture::Clear;
    }
    switch (data.MissionType) {
        case Type::Score:
        case Type::Gold:
            return Picture::Score;
        case Type::Combo:
        case Type::EraseAll:
        case Type::EraseLeader:
        case Type::EraseTarget:
            return Picture::Erase;
        case Type::Chain:
        case Type::ChainCount:
            return Picture::Chain;
        case Type::ShowTime:
        case Type::Skill:
        case Type::Macaron:
            return Picture::Skill;
        case Type::BombAll:
        case Type::BombTime:
        case Type::BombScore:
        case Type::BombGold:
            return Picture::Bomb;
        case Type::None:
            break;
    }
    // Reached for None and for a value outside the enum; setUIBaseImage then sets no sprite.
    return Picture::Unchanged;
}

// atan2 takes y first and gives radians, which the factor turns into degrees from -180 to 180.
// From (0, 0) to (100, 100) is 45, and straight to the left is 180. Two equal points give 0, with
// no division to fail.
float UIEventTowerSpotPrefab::GetAim(Engine::Vec2 from, Engine::Vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
}

void UIEventTowerSpotPrefab::SetUI(const ClassData& data, TowerViewArea* tower) {
    // Stored first, as the three drawing steps below take no arguments and read classData.
    classData = data;
    towerViewArea = tower;
    setUIBaseImage();
    setUISpotNo();
    setUILock();
}

void UIEventTowerSpotPrefab::SetUIScale(bool shown) {
    const float scale = shown ? 1.0f : 0.0f;
    GetSceneObject()->GetTransform()->SetLocalScale({scale, scale, 1.0f});
}

void UIEventTowerSpotPrefab::setUIBaseImage() {
    // Set ahead of the switch, because the Unchanged case returns early and would leave the glow
    // in its old state.
    if (objClearEff) {
        objClearEff->SetActive(classData.isTreasure);
    }
    std::shared_ptr<Engine::Sprite> picture;
    switch (PictureOf(classData)) {
        case Picture::Clear:
            picture = spriteClear;
            break;
        case Picture::Score:
            picture = spriteScore;
            break;
        case Picture::Erase:
            picture = spriteErase;
            break;
        case Picture::Chain:
            picture = spriteChain;
            break;
        case Picture::Skill:
            picture = spriteSkill;
            break;
        case Picture::Bomb:
            picture = spriteBomb;
            break;
        case Picture::Unchanged:
            return;
    }
    // A sprite that was not given leaves the present picture in place instead of blanking it.
    if (imageBase && picture) {
        imageBase->SetSprite(picture);
    }
}

void UIEventTowerSpotPrefab::setUISpotNo() {
    // The template makes this text disabled, so spot 20 turns it on while spot 7 does not touch
    // it.
    if (textPosition && ShowsNumber(classData.SpotPosNo)) {
        textPosition->SetEnabled(true);
        textPosition->SetText(std::to_string(classData.SpotPosNo));
    }
}

void UIEventTowerSpotPrefab::setUILock() {
    if (objLockIcon) {
        objLockIcon->SetActive(!classData.isCanPlay);
    }
    if (imageProgressIconBg) {
        // Switches the whole object and not just the widget, so the step icons the template puts
        // under it vanish with it on a locked spot.
        imageProgressIconBg->GetSceneObject()->SetActive(classData.isCanPlay);
    }
    for (const auto& image : imageLockIcon) {
        if (image) {
            // Replaces whatever colour the image was made with, so white is the playable look and
            // colorLock the locked one.
            image->SetColor(classData.isCanPlay ? Engine::Color::White() : colorLock);
        }
    }
}

void UIEventTowerSpotPrefab::SetUIProgress(const std::vector<std::shared_ptr<Engine::Sprite>>& icons,
                                           const std::shared_ptr<Engine::Sprite>& background) {
    for (std::size_t k = 0; k < imageProgressIcon.size(); ++k) {
        if (!imageProgressIcon[k]) {
            continue;
        }
        // k counts from 0, so Step 2 enables icons 0 and 1 and disables icon 2.
        const bool cleared = static_cast<std::int32_t>(k) < classData.Step;
        imageProgressIcon[k]->SetEnabled(cleared);
        // A cleared step with no icon in the list stays enabled with the sprite it already has.
        if (cleared && k < icons.size() && icons[k]) {
            imageProgressIcon[k]->SetSprite(icons[k]);
        }
    }
    if (imageProgressIconBg && background) {
        imageProgressIconBg->SetSprite(background);
    }
}

void UIEventTowerSpotPrefab::SetUISpriteTreasure(const std::shared_ptr<Engine::Sprite>& closed,
                                                 const std::shared_ptr<Engine::Sprite>& opened) {
    if (!imageTreasureBox) {
        return;
    }
    imageTreasureBox->GetSceneObject()->SetActive(classData.isTreasure);
    // The opened box needs isTreasureGet; a treasure not yet earned shows the closed one.
    const auto& picture = classData.isTreasureGet ? opened : closed;
    if (classData.isTreasure && picture) {
        imageTreasureBox->SetSprite(picture);
    }
}

void UIEventTowerSpotPrefab::SetActiveLoad(bool shown) {
    if (rectLoad) {
        rectLoad->GetSceneObject()->SetActive(shown);
    }
}

// Both spots are placed by their anchored positions in the same parent, so the way between them is known
// at once.
void UIEventTowerSpotPrefab::SetLoad(const UIEventTowerSpotPrefab& target) {
    if (!rectLoad || !rectThis || !target.rectThis) {
        return;
    }
    const Engine::Vec2 from = rectThis->AnchoredPosition();
    const Engine::Vec2 to = target.rectThis->AnchoredPosition();
    rectLoad->GetSceneObject()->GetTransform()->SetLocalZRotation(GetAim(from, to));
    const Engine::Vec2 size = rectLoad->SizeDelta();
    // Only the length changes and the road keeps its height. From (0, 0) to (30, 40) it becomes 50
    // long and is turned by about 53 degrees.
    rectLoad->SetSizeDelta({std::hypot(to.x - from.x, to.y - from.y), size.y});
}

void UIEventTowerSpotPrefab::OnClick() {
    // isCanPlay is false by default, so a tap before SetUI does nothing.
    if (classData.isCanPlay && towerViewArea) {
        towerViewArea->OnClickSpot(classData, true);
    }
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
