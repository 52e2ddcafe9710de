#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Engine {
class SceneObject;
class TextWidget;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::TeamEdit {

class DragTapEventSender;

// One of a member slot's three card places: the card's face with its slot number, its score (raised when
// the card suits the member), and the name of its passive skill, or "---" while the place is empty.
class UITeamEditMemberCard : public Engine::Component {
public:
    using Action = std::function<void()>;

    struct ClassData {
        UI::CardBasePrefab::ClassData CardData;
        bool hasCard = false;
        std::int32_t Score = 0;
        std::int32_t ScoreUp = 0;
        std::int32_t SelectNo = 0;
        std::int32_t userCardId = 0;
        // 0 to 2.
        std::int32_t slotId = 0;
        std::int32_t positionId = 0;
        std::int32_t teamNo = 0;
        bool isSS = false;
    };

    // The place's press: tap runs tap, a drag runs drag.
    void SetSender(Action tap, Action drag);
    void SetUISkill(const std::string& text);
    void SetActiveSkill(bool isActive);
    // Shown or emptied: an empty place shows "---" for its score.
    void SetActive(bool isActive);
    void SetActiveSS(bool isActive);
    void SetUI(const ClassData& data);
    const ClassData& Data() const { return classData; }

    Engine::Ref<Engine::Transform> transCardParent;
    Engine::Ref<Engine::TextWidget> textSelectNo;
    Engine::Ref<Engine::SceneObject> objSelect;
    Engine::Ref<Engine::TextWidget> textScore;
    Engine::Ref<Engine::TextWidget> textScoreUp;
    Engine::Ref<Engine::SceneObject> objSkill;
    Engine::Ref<Engine::TextWidget> textSkill;
    Engine::Ref<Engine::SceneObject> objSpecialSkill;
    Engine::Ref<DragTapEventSender> cardDragSender;
    Engine::Ref<UI::CardBasePrefab> baseCard;

protected:
    void OnDestroy() override;

private:
    ClassData classData;
    Action onTapCard;
};

}  // namespace Brevant::Scenes::TeamEdit
