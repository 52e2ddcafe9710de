#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "scenes/result/missions/UIMissionMusicTresureItemPrefab.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::UI::GameResult {

// The treasure panel that follows a mission widget on the same spot: how many boxes the play found and
// the items in them, revealed title first, then the boxes, then the items.
class UIMissionMusicTresure : public Engine::Component {
public:
    using Action = std::function<void()>;

    struct ClassData {
        std::int32_t DeedBoxNum = 0;
        std::vector<UIMissionMusicTresureItemPrefab::ClassData> ItemLists;
    };

    void SetUI(const ClassData& data);
    void SetUIEventPoint();
    void MoveIn(Action onFinish);
    void MoveOut(Action onFinish);
    // Starts the reveal; onRevealed runs after its last step.
    void PlayAnim(Action onRevealed = nullptr);
    bool IsAnimSkip() const { return isAnimSkip; }
    void SetIsAnimSkip(bool skip) { isAnimSkip = skip; }
    const std::vector<Engine::Ref<UIMissionMusicTresureItemPrefab>>& Rows() const { return rows; }

    Engine::Ref<PopUpAnimeParameter> popUpAnim;
    Engine::Ref<Engine::TextWidget> textDeedBoxNum;
    Engine::Ref<Engine::Transform> transItemGrid;
    std::shared_ptr<Engine::Template> objItemListPrefab;
    Engine::Ref<Engine::SceneObject> objTitle;
    Engine::Ref<Engine::SceneObject> objTresure;
    Engine::Ref<Engine::OpacityGroup> objItem;
    float timeViewDelay = 0.2f;
    float timeViewWait = 0.3f;
    ClassData classData;

protected:
    void OnDestroy() override;

private:
    static Engine::Routine reveal(Engine::Ref<UIMissionMusicTresure> self, Action onRevealed);

    bool isAnimSkip = false;
    std::vector<Engine::Ref<UIMissionMusicTresureItemPrefab>> rows;
};

}  // namespace Brevant::UI::GameResult
