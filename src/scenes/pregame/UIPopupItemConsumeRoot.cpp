/*
 * Fills one row with a name and the amounts before and after spending. The three setters work out
 * or receive the two amounts and end in show, which also activates the row.
 */
#include "scenes/pregame/UIPopupItemConsumeRoot.h"

#include <algorithm>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/LongExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"

namespace Brevant::App::PreGame {
namespace {

std::string separated(std::uint64_t count) {
    // Caps the count before the cast, since a value above the signed maximum would come out
    // negative.
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return Extensions::LongExtension::ToCammaSeparated(static_cast<std::int64_t>(std::min(count, largest)));
}

}  // namespace

void UIPopupItemConsumeRoot::LoadItemIcon(std::int32_t itemMstId) {
    for (const auto& icon : itemIconList) {
        icon->ReplaceTexture(UI::TextureType::ItemIcon, itemMstId);
    }
}

void UIPopupItemConsumeRoot::SetTicket(const PuzzleItem& item) {
    // A negative count is taken as 0. The row spends one ticket, so 5 becomes 4, and 0 stays 0.
    const auto held = static_cast<std::uint64_t>(std::max(item.TicketCount(), 0));
    show(Localizer::LocalizeUtil::GetString("PreGame_0024"), held, held > 0 ? held - 1 : 0);
}

void UIPopupItemConsumeRoot::SetGold(const std::string& name, std::uint64_t consumeTotalGold) {
    const std::uint64_t gold = Core::Manager::DataManager::Instance().User().Gold;
    // The amounts are unsigned, so a plain subtraction would wrap: 300 gold against a cost of 500
    // shows 0 left.
    show(name, gold, gold > consumeTotalGold ? gold - consumeTotalGold : 0);
}

void UIPopupItemConsumeRoot::SetJewel(const std::string& name, std::uint64_t jewelBefore,
                                      std::uint64_t jewelAfter) {
    show(name, jewelBefore, jewelAfter);
}

void UIPopupItemConsumeRoot::show(const std::string& name, std::uint64_t before, std::uint64_t after) {
    GetSceneObject()->SetActive(true);
    itemNameText->SetText(name);
    countBefore->SetText(separated(before));
    countAfter->SetText(separated(after));
}

}  // namespace Brevant::App::PreGame
