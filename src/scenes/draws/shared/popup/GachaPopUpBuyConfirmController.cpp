/*
 * Asks before a play is paid with one of four currencies. Open turns other kinds away, copies the
 * template, puts a frame around it and lets fill write the need, the holdings and the icon for the
 * kind. Gold, ticket and medal are complete after Open, whereas a point play needs setPointUI
 * called afterwards. The view compares the two amounts to decide whether Yes can be pressed.
 */
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmController.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "scenes/draws/shared/GachaHoldings.h"
#include "scenes/draws/shared/popup/GachaPopupFrame.h"
#include "player/User.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/draws/shared/popup/GachaTypeNames.h"

namespace Brevant::Scenes::Gacha::Popup {
namespace {

using Core::Manager::DataManager;
using Localizer::LocalizeUtil;
using Type = Define::GameDefine::GachaType;

// The gate for Open: a kind added here also needs its case in title and in fill, whose default
// branches are meant for Point.
bool handles(Type type) {
    return type == Type::Gold || type == Type::Ticket || type == Type::Medal || type == Type::Point;
}

std::string title(Type type) {
    switch (type) {
        case Type::Gold:
            return LocalizeUtil::GetString("Gacha_0006");
        case Type::Ticket:
            return LocalizeUtil::GetString("Gacha_0009");
        case Type::Medal:
            return LocalizeUtil::GetString("CardGacha_0002");
        default:
            return LocalizeUtil::GetString("ポイントでひく");
    }
}

// The gold shown as held: during the tutorial's draw the guided draw's price is counted back in, as
// the tutorial has not taken it yet.
std::uint64_t heldGold() {
    auto& data = DataManager::Instance();
    // A local sum, so the tutorial's addition changes only what is shown and compared, not the
    // user's stored gold. The TeamEdit step itself still counts.
    std::uint64_t gold = data.User().Gold;
    const auto& tutorial = data.Tutorial();
    if (!tutorial.IsTutorialEnd && tutorial.Tutorialstep() <= App::ClientData::TutorialStep::TeamEdit) {
        gold += App::ClientData::Tutorial::GachaPrice;
    }
    return gold;
}

}  // namespace

GachaPopUpBuyConfirmController* GachaPopUpBuyConfirmController::Open(const IGachaPrice& price, GachaType type,
                                                                     Action onCancel, Action onOK) {
    // Checked before the template is copied, so a wrong kind leaves no copy to clean up.
    if (!handles(type)) {
        Engine::Log::Error("Invalid GachaType[" + GachaTypeName(type) + "]");
        return nullptr;
    }
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* confirm = copy->GetComponent<GachaPopUpBuyConfirmController>();
    // fill dereferences the view without a check of its own, so a copy without one has to be
    // refused here.
    if (!confirm || !confirm->view) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    // A kind's confirm always asks: without an action of the caller's, Yes only closes.
    if (!OpenGachaPopupFrame(copy, title(type), std::move(onCancel), onOK ? std::move(onOK) : Action([] {}))) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    confirm->fill(price, type);
    return confirm;
}

void GachaPopUpBuyConfirmController::fill(const IGachaPrice& price, GachaType type) {
    GachaPopUpBuyConfirmView& face = *view;
    switch (type) {
        case Type::Gold:
            // Clamped before the cast: a price of -1 would otherwise become 18446744073709551615
            // as unsigned, and no holdings could cover it.
            face.Init(static_cast<std::uint64_t>(std::max(price.Gold(), 0)), heldGold(),
                      LocalizeUtil::GetString("PrefabGacha_0005"));
            face.SetIconSprite(face.goldSprite);
            break;
        case Type::Ticket:
            // The need is the fixed one ticket, not a figure from the price: with 0 held Yes is
            // disabled, with 1 it is enabled.
            face.Init(RequireTicketNum, static_cast<std::uint64_t>(std::max(HeldItems(price.TicketId()), 0)),
                      LocalizeUtil::GetString("PrefabGacha_0010"));
            face.SetIconItem(price.TicketId());
            break;
        case Type::Medal:
            face.Init(static_cast<std::uint64_t>(std::max(price.Medal(), 0)), DataManager::Instance().User().Medal,
                      LocalizeUtil::GetString("PrefabGacha_0030"));
            face.SetIconSprite(face.medalSprite);
            break;
        default:
            break;  // a point play is filled by setPointUI
    }
}

// Runs Init again with the point amounts, which also decides Yes anew. Negative amounts count as
// 0, so a price of 100 against -5 held shows 0 and keeps Yes disabled.
void GachaPopUpBuyConfirmController::setPointUI(std::int32_t price, std::int32_t held, const std::string& pointName,
                                                std::int32_t iconItemId) {
    if (!view) {
        return;
    }
    view->Init(static_cast<std::uint64_t>(std::max(price, 0)), static_cast<std::uint64_t>(std::max(held, 0)),
               LocalizeUtil::GetString("PrefabGacha_0031", pointName));
    view->SetIconItem(iconItemId);
}

}  // namespace Brevant::Scenes::Gacha::Popup
