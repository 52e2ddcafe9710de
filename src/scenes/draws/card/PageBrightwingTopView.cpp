/*
 * Fills the shop's top page once at start and keeps its medal count current afterwards. OnStart
 * writes the player's count directly and then registers the same method as a listener, so the
 * first number and later ones are formatted alike. OnDestroy takes that listener off again.
 */
#include "scenes/draws/card/PageBrightwingTopView.h"

#include <string>

#include "foundation/extensions/LongExtension.h"
#include "player/DataManager.h"
#include "player/User.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MemberMasterTables.h"
#include "ui/picture/TextureType.h"

namespace Brevant::Scenes::BrightwingShop {
namespace {

constexpr std::int32_t MedalCategory = 11;

}  // namespace

void PageBrightwingTopView::ShowMedal(std::uint64_t medal) {
    if (textMedal) {
        textMedal->SetText(Extensions::LongExtension::ToCammaSeparated(medal));
    }
}

void PageBrightwingTopView::OnStart() {
    using namespace Data::TypeMap::MasterData;
    App::ClientData::User& user = Core::Manager::DataManager::Instance().User();
    ShowMedal(user.Medal);
    user.OnUpdateMedal().AddListener({this, &PageBrightwingTopView::ShowMedal});
    listening = true;
    const auto row = BrevantConfigMstExtension::GetByName(MemberMasterTables::Current().configs, BackgroundConfig);
    // Without the row or the widget, the picture the page already has stays.
    if (bg && row) {
        bg->ReplaceTexture(UI::TextureType::HomeBGImage, row->configData);
    }
    // The medal is looked up by item category, so no item id is fixed here.
    const auto medalItem = ItemMasterTables::Current().items.GetSingleData(
        [](const ItemMst& item) { return item.itemCategory == MedalCategory; });
    if (imageMedal && medalItem) {
        imageMedal->ReplaceTexture(UI::TextureType::ItemIcon, medalItem->itemMstId);
    }
}

void PageBrightwingTopView::OnDestroy() {
    // A page destroyed before OnStart ran has added no listener, so there is nothing to remove.
    if (listening) {
        Core::Manager::DataManager::Instance().User().OnUpdateMedal().RemoveListener({this, &PageBrightwingTopView::ShowMedal});
    }
}

}  // namespace Brevant::Scenes::BrightwingShop
