#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/list/CommonUIList.h"

namespace Brevant::Scenes::Events::Ranking {

class UIEventTowerRankingListElement;

// The tower ranking's contents: the one recycling list of its rows.
class UIEventTowerRankingView : public Engine::Component {
public:
    using Filler = std::function<void(int, UIEventTowerRankingListElement&)>;

    // Keeps the list and hands every row under it, inactive ones included, the filler.
    void InitScroll(UI::CommonUIList& list, const Filler& filler);

    Engine::Ref<UI::CommonUIList> commonUIList;
};

}  // namespace Brevant::Scenes::Events::Ranking
