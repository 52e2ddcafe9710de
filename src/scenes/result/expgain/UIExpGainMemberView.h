#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "scenes/result/expgain/UIExpGainMemberModel.h"
#include "scenes/result/expgain/UIMemberElement.h"
#include "ui/controllers/UIView.h"

namespace Brevant::Scenes::GameResult::ExpGainMember {

// The experience page: the play's boosts, one element per member entering one after another, then the
// new faces and voices, then the touch area that closes the page.
class UIExpGainMemberView : public UI::UIView {
public:
    using Action = std::function<void()>;
    static constexpr float WaitTweenAppearFirstMember = 0.5f;
    static constexpr float WaitTweenAppearNextMember = 0.03f;
    static constexpr float WaitTweenDisppearNextMember = 0.03f;
    static constexpr float DurationTweenDisappearDown = 0.2f;
    static constexpr float DurationTweenDisappearUp = 0.8f;

    void Init(UIExpGainMemberModel& model);
    void setFolowerBoostNode();
    void tweenAppearMembers();
    void onTweenAppearMembersFinish();
    void checkNewFace();
    void TweenDisappearMembers(Action onFinish);

    bool IsTweening = false;
    Engine::Ref<Engine::SceneObject> gridMember;
    Engine::Ref<Engine::SceneObject> nodeExpFollowerBoost;
    Engine::Ref<Engine::SceneObject> nodeExpBoostBlade;
    Engine::Ref<Engine::TextWidget> textExpBoostBlade;
    Engine::Ref<Engine::SceneObject> nodeExpBoostHeart;
    Engine::Ref<Engine::TextWidget> textExpHeartCount;
    Engine::Ref<Engine::TextWidget> textExpBoostHeart;
    Engine::Ref<Engine::SceneObject> nodeWaitTouching;
    // Makes one member element under the grid.
    std::function<UIMemberElement*(Engine::Transform* parent)> makeElement;
    std::vector<Engine::Ref<UIMemberElement>> members;
    // The elements have been made (there may be none).
    bool membersBuilt = false;
    int countTweenEndAppear = 0;

private:
    static Engine::Routine afterSeconds(float seconds, Action onFinish);

    UIExpGainMemberModel* model = nullptr;
};

}  // namespace Brevant::Scenes::GameResult::ExpGainMember
