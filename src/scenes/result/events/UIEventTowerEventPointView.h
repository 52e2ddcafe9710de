#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/result/events/EventBonusGrid.h"
#include "scenes/result/events/UIEventTowerEventPointListPrefab.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::Scenes::GameResult {

// The second panel of the tower result: the treasures found grouped by point value, the members' bonus
// to the points, the hearts spent and the event points of the play, shown one block after another.
class UIEventTowerEventPointView : public Engine::Component {
public:
    using Action = std::function<void()>;
    using Bonus = EventBonusGrid::Bonus;
    struct ClassData {
        std::int32_t DeedBoxNum = 0;
        std::vector<UIEventTowerEventPointListPrefab::ClassData> EventPoints;
        std::vector<Bonus> Members;
        std::optional<Bonus> MemberHelper;
        std::int32_t MemberBonus = 0;
        std::int32_t HeartNum = 0;
        std::int32_t EventPointAll = 0;
    };
    // A treasure found on the board: its point value and the item that stands for it.
    struct Treasure {
        std::int32_t Point = 0;
        std::int32_t ItemId = 0;
    };

    // One entry per distinct point value, in ascending order of it, shown by the first treasure
    // of that value.
    static std::vector<UIEventTowerEventPointListPrefab::ClassData> GroupByPoint(const std::vector<Treasure>& found);

    void SetUI(ClassData data);
    void MoveIn(Action onFinish);
    void MoveOut(Action onFinish);
    void PlayAnim();
    void playAnim();

    bool isAnimSkip = false;
    std::optional<ClassData> classData;

    Engine::Ref<UI::PopUpAnimeParameter> popUpAnim;
    Engine::Ref<Engine::TextWidget> textDeedBoxNum;
    Engine::Ref<Engine::TextWidget> textMemberBonus;
    Engine::Ref<Engine::TextWidget> textHeart;
    Engine::Ref<Engine::TextWidget> textAllEventPoint;
    Engine::Ref<Engine::ImageWidget> imageTitle;
    std::vector<Engine::Ref<UIEventTowerEventPointListPrefab>> listEventPoint;
    // Where and from what the rows past the fixed ones are made.
    Engine::Ref<Engine::SceneObject> transEventPointGrid;
    std::shared_ptr<Engine::Template> objEventPointPrefab;
    EventBonusGrid bonusGrid;
    Engine::Ref<Engine::SceneObject> objDeedBox;
    Engine::Ref<Engine::SceneObject> objEventPoint;
    Engine::Ref<Engine::SceneObject> objMemberBonus;
    Engine::Ref<Engine::SceneObject> objEventPointAll;
    float timeViewDelay = 0.3f;
    float timeViewWait = 0.3f;

private:
    bool isBonusShown = false;
    void SetUIMember();
    void SetUIEventPoint();
    static Engine::Routine procPlayAnim(Engine::Ref<UIEventTowerEventPointView> self);
};

}  // namespace Brevant::Scenes::GameResult
