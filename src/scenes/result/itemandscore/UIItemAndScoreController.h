#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/defines/GameDefine.h"
#include "player/Helper.h"
#include "player/result/GameResult.h"
#include "player/result/Score.h"
#include "scenes/result/itemandscore/UIItemAndScoreModel.h"
#include "scenes/result/itemandscore/UIItemAndScoreView.h"
#include "ui/controllers/UIController.h"
#include "ui/header/UIHeaderController.h"

namespace Brevant::Scenes::GameResult::ItemAndScore {

// The items-and-score page: the score enters, the gold flies to the header and joins the balance,
// and a touch then closes the page. A touch before the gold step makes it credit at once.
class UIItemAndScoreController : public UI::UIController<UIItemAndScoreModel, UIItemAndScoreView> {
public:
    using Mode = Define::GameDefine::GameMode;
    static constexpr const char* PrefabPath = "GameResult/UIItemAndScore";
    static constexpr int SortingPriority = 3;
    static constexpr float WaitBeforeGold = 0.5f;
    static constexpr float GoldUpAnimWait = 1.0f;

    // None when the page's template is missing.
    static UIItemAndScoreController* Create(Engine::Ref<UI::UIHeaderController> header,
                                            const std::shared_ptr<App::GameResult::GameResult>& result,
                                            std::shared_ptr<App::GameResult::Score> score,
                                            std::uint64_t weekHighScore,
                                            const std::shared_ptr<App::ClientData::Helper>& helper);
    void init(Engine::Ref<UI::UIHeaderController> header,
              const std::shared_ptr<App::GameResult::GameResult>& result,
              std::shared_ptr<App::GameResult::Score> score,
              const std::shared_ptr<App::ClientData::Helper>& helper);

    void OnClickClose();
    // Posts the page's text with a picture of the whole screen; the first post of the page is counted.
    void OnClickShareTwitter();
    void OnClickShareFacebook();
    // The text posted with the page's picture; empty when the mode has none or its message cannot be made.
    std::string getTweetText() const;

    std::function<void()> EventOnEnd;
    bool isSkipPossible = false;
    bool isShared = false;
    float goldUpAnimWait = GoldUpAnimWait;

private:
    void onScoreShown();
    static Engine::Routine goldStep(Engine::Ref<UIItemAndScoreController> self);
    static Engine::Routine skipWatcher(Engine::Ref<UIItemAndScoreController> self);

    Engine::Ref<UI::UIHeaderController> uiHeader;
    std::shared_ptr<App::GameResult::Score> scoreResult;
    std::shared_ptr<App::ClientData::Music> music;
    Mode gameMode = Mode::None;
};

}  // namespace Brevant::Scenes::GameResult::ItemAndScore
