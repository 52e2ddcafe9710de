/*
 * Draws a wheel cell from its record and, each frame, works out where on the circle it stands.
 * SetUI fills the widgets and ends in checkLock, which overrides some of what SetUI has just
 * shown. step turns the upright child against its parent, reads the angle from that turn and tells
 * the wheel's view when the cell has left the arc or reached the reading place. The record in
 * classData serves drawing, taps and the title alike.
 */
#include "scenes/home/PageHomeMissionListPrefab.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/PageMainSceneHomeMissionView.h"
#include "ui/picture/TextureType.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::Home {
namespace MissionCellParts {


void showIf(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace MissionCellParts

void PageHomeMissionListPrefab::SetUI(const ClassData& data) {
    classData = data;
    if (textMission) {
        textMission->SetText("<size=22>" + std::to_string(classData.MissionNum) + "</size>/" +
                             std::to_string(classData.MissionMax));
    }
    if (textLimit) {
        textLimit->GetSceneObject()->SetActive(!classData.isTutorial);
        if (!classData.isTutorial) {
            textLimit->SetText(Localizer::LocalizeUtil::GetString("DateTime_Prefix", classData.Limit));
        }
    }
    if (imageStage) {
        imageStage->ReplaceTexture(UI::TextureType::StageSelectBG, classData.ImageId);
    }
    SetActiveNewIcon(classData.IsNew);
    // Last, because a closed cell hides the season's end that the lines above may have shown.
    checkLock();
}

void PageHomeMissionListPrefab::SetActiveNewIcon(bool isNew) {
    MissionCellParts::showIf(objNewIcon, isNew);
    classData.IsNew = isNew;
}

void PageHomeMissionListPrefab::checkLock() {
    // closed and playable below are not opposites. Neither locked nor open: grey, but the count
    // stays and objNoOpen shows. Locked and not open: grey, the count is hidden and the lock icon
    // shows.
    const bool closed = classData.isLock || !classData.isOpen;
    if (closed && textLimit) {
        textLimit->GetSceneObject()->SetActive(false);
    }
    for (const auto& image : imageLock) {
        if (image) {
            image->SetColor(closed ? LockedColor : Engine::Color::White());
        }
    }
    if (classData.isTutorial) {
        showLogo(colorTutorial, spriteLogoTutrial, !closed);
    } else if (classData.MusicGroup == Define::GameDefine::Group::Orbetta) {
        showLogo(colorOrbetta, spriteLogoOrbetta, !closed);
    } else if (classData.MusicGroup == Define::GameDefine::Group::Selvarra) {
        showLogo(colorSelvarra, spriteLogoSelvarra, !closed);
    }
    const bool playable = classData.isOpen || !classData.isLock;
    MissionCellParts::showIf(objLockIcon, classData.isLock && !classData.isOpen);
    if (textMission) {
        textMission->GetSceneObject()->SetActive(playable);
    }
    MissionCellParts::showIf(objExMission, classData.isExMission && playable);
    MissionCellParts::showIf(objCollaboMission, classData.isCollabo && playable);
    MissionCellParts::showIf(objNoOpen, !classData.isLock && !classData.isOpen);
}

// A closed cell keeps its frame's colour and shows only its group's logo.
void PageHomeMissionListPrefab::showLogo(Engine::Color frame, const std::shared_ptr<Engine::Sprite>& logo,
                                         bool tintFrame) {
    if (tintFrame && imageFrame) {
        imageFrame->SetColor(frame);
    }
    if (imageLogo && logo) {
        imageLogo->SetSprite(logo);
    }
}

void PageHomeMissionListPrefab::SetRotateRange(float angle) {
    if (transThis) {
        transThis->SetLocalZRotation(angle);
    }
}

float PageHomeMissionListPrefab::RotateRange() const {
    return transThis ? transThis->LocalEulerAngles().z : 0.0f;
}

void PageHomeMissionListPrefab::OnClick() {
    if (!classData.isLock && classData.isOpen && view) {
        view->OnClickMission(*this);
    }
}

void PageHomeMissionListPrefab::step() {
    if (!transRotate) {
        return;
    }
    // The upright child's turn follows from the turns above it alone: while the wheel and the cell
    // rest, the angle, the cell's record and the title stay as the last step left them.
    const Engine::Transform* above = transRotate->Parent();
    const Engine::Quaternion turn = above ? above->Rotation() : Engine::Quaternion::Identity();
    if (stepped && turn.x == lastTurn.x && turn.y == lastTurn.y && turn.z == lastTurn.z && turn.w == lastTurn.w) {
        return;
    }
    stepped = true;
    lastTurn = turn;
    // The inverse of the parent's turn cancels it, so the child stays upright; a parent at 30°
    // gives an angle of 330°.
    transRotate->SetLocalRotation(turn.Inverse());
    fCalcAngle = transRotate->LocalEulerAngles().z;
    if (fCalcAngle != fOldValue) {
        // With a range of 100 the cell is out between 100° and 260°. Going from 95 to 105 reports
        // -1, going from 265 to 255 reports 1. The jump from 359 to 1 looks like a fall but lies
        // outside this band.
        if (fCalcAngle > fChangeRange && fCalcAngle < 360.0f - fChangeRange && view) {
            view->ChangeListAngle(*this, RotateRange(), fCalcAngle > fOldValue ? -1 : 1);
        }
        isSetCenter = false;
    }
    fOldValue = fCalcAngle;
    // Just the side from 0° upwards counts: 359° is not read. isSetCenter keeps a cell at an
    // unchanged angle from naming itself again, and a cell at 0° on its first step still gets its
    // title.
    if (!isSetCenter && fCalcAngle >= 0.0f && fCalcAngle <= fCenterSetRange && view) {
        view->ShowTitle(classData);
        isSetCenter = true;
    }
}

}  // namespace Brevant::Scenes::Home
