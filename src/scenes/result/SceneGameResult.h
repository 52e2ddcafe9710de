#pragma once

#include <cstdint>
#include <memory>

#include "foundation/defines/GameDefine.h"
#include "framework/scene/SceneBase.h"

namespace Brevant::Scenes::GameResult {

class SceneGameResultArgs;

// The result scene's model: the page showing and the play it shows.
class SceneGameResult : public Core::Scene::SceneBase {
public:
    enum class View : std::int32_t {
        None = 0,
        Missions = 1,
        ItemAndScore = 2,
        ScoreAll = 3,
        MiniEvent = 4,
        GainMemberExp = 5,
        Follow = 6,
        End = 7,
    };
    using Mode = Define::GameDefine::GameMode;

    explicit SceneGameResult(std::shared_ptr<SceneGameResultArgs> args) : Args(std::move(args)) {}

    Mode GameMode() const;
    // The page after `view` for this play: score attack shows its score first and its panel second,
    // every other mode its missions first; the follow page only for a helper not followed yet.
    View getNextView(View view) const;
    View FowardCurrentView() { return currentView = getNextView(currentView); }

    View currentView = View::None;
    std::shared_ptr<SceneGameResultArgs> Args;
};

}  // namespace Brevant::Scenes::GameResult
