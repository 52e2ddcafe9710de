/*
 * Fills the reward popup from one reward row. The quantity goes into the count text, then the
 * reward's kind decides where the name comes from and whether a card face or a plain picture is
 * shown. Names are looked up by id in the master tables. Widgets that are not bound are passed
 * over, so a template may leave them out.
 */
#include "scenes/home/loginbonus/UIPopupGetLoginBonusView.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/CompositeFormat.h"
#include "scenes/home/loginbonus/LoginBonusItem.h"
#include "storage/master/CardMasters.h"
#include "storage/master/MasterDBManager.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Brevant::Scenes::Home {
namespace {

using namespace Data::TypeMap::MasterData;

// Unlike a missing item, a missing card falls back to the placeholder without a warning.
std::string nameOfCard(std::int64_t cardMstId) {
    const auto rows = Core::Manager::MasterDBManager::Instance().Get<CardMstTable>().GetData(cardMstId);
    return rows.size() > 0 ? rows.front()->cardName : std::string(UIPopupGetLoginBonusView::PlaceholderName);
}

std::string nameOfItem(std::int32_t itemMstId) {
    const auto rows = Core::Manager::MasterDBManager::Instance().Get<ItemMstTable>().GetData(itemMstId);
    if (rows.size() == 0) {
        Engine::Log::Warning("UIPopupGetLoginBonusView.SetUI() itemMstId[[" + std::to_string(itemMstId) + "]");
        return UIPopupGetLoginBonusView::PlaceholderName;
    }
    return rows.front()->itemName;
}

}  // namespace

void UIPopupGetLoginBonusView::SetUI(const LoginBonusRewardMst& reward) {
    if (countText) {
        // The widget's own text is the format: "x{0}" with 5 becomes "x5". The placeholder is then
        // gone, so a second call on the same copy could not change the number.
        countText->SetText(Solvane::CompositeFormat::Format(countText->Text(), reward.num));
    }
    std::string name;
    switch (LoginBonusItem::KindOf(reward)) {
        case LoginBonusItem::Kind::Card:
            name = nameOfCard(reward.cardMstId);
            // The face is made under transCard and may be none. Its star and level are switched
            // off, as the reward is a card and not one the player has raised.
            if (UI::CardBasePrefab* face = UI::CardBasePrefab::Make(reward.cardMstId, transCard.Get())) {
                face->SetActiveStar(false);
                face->SetActiveLv(false);
            }
            if (image) {
                // The card's face stands in for the picture, so the picture is turned off.
                image->Image()->SetEnabled(false);
            }
            break;
        case LoginBonusItem::Kind::Member:
            name = PlaceholderName;
            if (image) {
                image->ReplaceTexture(UI::TextureType::SprawlPict, reward.memberMstId);
            }
            break;
        case LoginBonusItem::Kind::Item:
            name = nameOfItem(reward.itemMstId);
            if (image) {
                image->ReplaceTexture(UI::TextureType::ItemIcon, reward.itemMstId);
            }
            break;
    }
    if (itemName) {
        itemName->SetText(name);
    }
}

}  // namespace Brevant::Scenes::Home
