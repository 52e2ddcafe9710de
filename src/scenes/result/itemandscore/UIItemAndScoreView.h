#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/GameDefine.h"
#include "scenes/result/itemandscore/UIItemAndScoreModel.h"
#include "scenes/result/itemandscore/UIRewardElement.h"
#include "ui/controllers/UIView.h"
#include "ui/widgets/UICoinPortal.h"

namespace Brevant::Scenes::GameResult::ItemAndScore {

// The items-and-score page: the total, the week's best in score attack, the item bonus, the gold split
// into the play's and the helper's, and the touch area that closes the page.
class UIItemAndScoreView : public UI::UIView {
public:
    using Action = std::function<void()>;
    using Mode = Define::GameDefine::GameMode;
    static constexpr float ScoreEnterSeconds = 0.5f;
    static constexpr int CoinsPerFlight = 10;

    void Init(UIItemAndScoreModel& model);
    void SetActiveTwitterButton(Mode mode);
    void SetActiveWeekHighScore(bool on);
    void SetScore(std::uint64_t value);
    void SetHighScoreText(std::uint64_t value);
    void SetItemBonus(std::uint64_t value);
    void SetCoinText(std::int64_t value);
    // Once shown the friend bonus stays: a later 0 only writes the text.
    void SetFriendBonusCoinText(std::int32_t value);
    // The mark and the page title take turns.
    void SetHighScore(bool on);
    void StartScoreAnimation(Action onFinish);
    // Ten coins fly to the header when the play earned gold; onFinish when they land, or at once.
    void StartGetCoinAnim(std::int32_t gold, Action onFinish);
    void ActivityTouchScreen(bool on);
    bool GetActivityTouchScreen() const;
    bool IsTweening() const;
    void SkipAnimation();
    void TweenClose(Action onFinish);

    Engine::Ref<Engine::SceneObject> nodeHide;
    Engine::Ref<Engine::SceneObject> titleTop;
    Engine::Ref<Engine::TextWidget> textScore;
    Engine::Ref<Engine::SceneObject> highScore;
    Engine::Ref<Engine::TextWidget> textWeekHighScore;
    Engine::Ref<Engine::SceneObject> objWeekHighScoreBlock;
    Engine::Ref<Engine::SceneObject> nodeItems;
    Engine::Ref<Engine::TextWidget> textItemBounus;
    Engine::Ref<Engine::TextWidget> textCoin;
    Engine::Ref<UI::UICoinPortal> coinPortal;
    Engine::Ref<Engine::SceneObject> coinFriendBonus;
    Engine::Ref<Engine::TextWidget> textFriendBonusCoin;
    Engine::Ref<Engine::SceneObject> objTwitterButton;
    // Makes one row under the parent: the helper's row when the flag is set.
    std::function<UIRewardElement*(Engine::Transform* parent, bool helperRow)> makeRow;
    std::vector<Engine::Ref<UIRewardElement>> items;
    bool isTweening = false;

protected:
    void OnDestroy() override;

private:
    static Engine::Routine scoreEnter(Engine::Ref<UIItemAndScoreView> self, Action onFinish);

    bool isScoreEntering = false;
    bool isCoinFlying = false;
};

}  // namespace Brevant::Scenes::GameResult::ItemAndScore
