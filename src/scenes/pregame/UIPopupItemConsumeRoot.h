#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"
#include "scenes/pregame/shared/PuzzleItem.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::App::PreGame {

// One spending row of the item-use confirmation: what is spent, held before and left after.
class UIPopupItemConsumeRoot : public Engine::Component {
public:
    // Every picture of the row shows the item row's icon.
    void LoadItemIcon(std::int32_t itemMstId);
    void SetTicket(const PuzzleItem& item);
    void SetGold(const std::string& name, std::uint64_t consumeTotalGold);
    void SetJewel(const std::string& name, std::uint64_t jewelBefore, std::uint64_t jewelAfter);

    Engine::Ref<Engine::TextWidget> itemNameText;
    Engine::Ref<Engine::TextWidget> countBefore;
    Engine::Ref<Engine::TextWidget> countAfter;
    std::vector<Engine::Ref<UI::UIImageRootObject>> itemIconList;

private:
    void show(const std::string& name, std::uint64_t before, std::uint64_t after);
};

}  // namespace Brevant::App::PreGame
