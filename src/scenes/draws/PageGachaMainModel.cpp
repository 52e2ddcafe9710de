/*
 * Takes a draw from button press to refreshed page as a chain of callbacks: window check, price,
 * affordability check, confirm popup, request, local payment, reveal, result panel and a fresh
 * draw list. The stages share the draw's record, the prices stored at the press and the last
 * played type, which the payment step reads when the answer arrives. Callbacks that return to the
 * model hold a weak pointer, so an answer for a page that is gone is dropped. Point plays skip the
 * reveal, and the tutorial's play is answered locally instead of by the draw service.
 */
#include "scenes/draws/PageGachaMainModel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/defines/ErrorCode.h"
#include "foundation/defines/ItemDefine.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"
#include "scenes/draws/shared/GachaHoldings.h"
#include "scenes/draws/shared/direction/GachaDirectionFactory.h"
#include "scenes/draws/shared/direction/IGachaDirector.h"
#include "player/User.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/draws/SceneGachaArgs.h"
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmController.h"
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmJewelController.h"
#include "scenes/draws/shared/popup/GachaPopUpCompleteController.h"
#include "scenes/draws/shared/popup/GachaTypeNames.h"
#include "scenes/pregame/shared/MissionPreparer.h"
#include "scenes/tutorial/TutorialManager.h"
#include "services/calls/gacha/GachaGetGachaOpenListDataService.h"
#include "services/calls/gacha/GachaPlayGachaDataService.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/queries/SkillActiveMstTableExtension.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/dialogs/UIDialogYesNo.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::Gacha {
namespace {

using Core::Manager::DataManager;
using Core::Manager::NetworkManager;
using Core::Manager::ScreenTransitionManager;
using Data::Service::Gacha::GachaGetGachaOpenListDataService;
using Data::Service::Gacha::GachaPlayGachaDataService;
using Localizer::LocalizeUtil;
using Type = Define::GameDefine::GachaType;
using Level = Core::Scene::SceneSwitch::SceneLevel;

bool tutorialEnded() {
    return DataManager::Instance().Tutorial().IsTutorialEnd;
}

// An id missing from the item master gives an empty name, so the dialog texts built from it still
// open.
std::string itemName(std::int32_t itemId) {
    using Data::TypeMap::MasterData::ItemMstTable;
    const auto item = Core::Manager::MasterDBManager::Instance().Get<ItemMstTable>().GetSingleData(itemId);
    return item ? item->itemName : std::string();
}

// Takes the first master row of the category, so with several items in one category the table's
// order decides which name is shown.
std::string firstItemName(Define::ItemDefine::ECategory category) {
    using namespace Data::TypeMap::MasterData;
    const auto item = Core::Manager::MasterDBManager::Instance().Get<ItemMstTable>().GetSingleData(
        [category](const ItemMst& row) { return row.itemCategory == static_cast<std::int32_t>(category); });
    return item ? item->itemName : std::string();
}

// The draw is over: the player goes back to the title and logs in again.
void refuseOutOfTime() {
    UI::UIDialogOk::Open(LocalizeUtil::GetString("Gacha_0016"), [] {
        NetworkManager::Logout();
        ScreenTransitionManager::ReturnTitleScene();
    });
}

// Restarts the draw scene on a list that has already been fetched, handed over in the scene
// arguments. Both a changed list and an out-of-date play end here.
void restartWith(const Data::Record::Gacha::GachaGetGachaOpenListDataRecord& list) {
    ScreenTransitionManager::SwitchStart(Level::Gacha, 0, true, SceneGachaArgs::CreateGacha(list, 0));
}

}  // namespace

// The prices are not set here but at each press, by setPrice. getListTime is kept because it goes
// out with every play request.
void PageGachaMainModel::SetGacha(const ModelData& data) {
    record = data.record;
    memberList = data.memberList;
    getListTime = data.getListTime;
}

void PageGachaMainModel::OnGachaPlayButtonClicked(const GachaButton::Param* param) {
    // The window is tested at the press, not when the page opens, so a page left open past endTime
    // refuses the play before any popup or request.
    if (!Common::Utility::DateUtil::IsRange(record.startTime, record.endTime)) {
        refuseOutOfTime();
        return;
    }
    // A press without a button behind it counts as a gold play.
    const Type type = param ? param->GachaType : Type::Gold;
    // Must come before the switch: the confirm popups read their prices back through the
    // IGachaPrice getters, and canBuy compares the same values with the holdings.
    setPrice(type);
    switch (type) {
        case Type::Gold:
        case Type::Point:
        case Type::Medal:
            confirm(type, param);
            break;
        case Type::Jewel:
            // During the tutorial a jewel press does nothing.
            if (tutorialEnded()) {
                confirmJewel();
            }
            break;
        case Type::Ticket:
            askTicket();
            break;
        default:
            Engine::Log::Error("Invalid GachaType:" + Popup::GachaTypeName(type));
            break;
    }
}

void PageGachaMainModel::setPrice(Type type) {
    // Other types leave the prices of the previous press in place. For a step-up entry with a
    // plain price of 300, a step price of 150 gives 150, and a step price of 0 gives 300.
    if (type != Type::Gold && type != Type::Jewel && type != Type::Ticket && type != Type::Point) {
        return;
    }
    // A step-up entry without a step price of its own is priced as a plain play.
    requiredJewel = record.IsStepup() && record.stepupUseJewel > 0 ? record.stepupUseJewel : record.useJewel;
    requiredGold = record.useCoin;
    requiredTicketId = record.gachaTicketId;
    requiredPoint = record.usePoint;
}

bool PageGachaMainModel::hasTicket() const {
    return HeldItems(requiredTicketId) > 0;
}

void PageGachaMainModel::refuseWithoutTicket() const {
    DataManager& data = DataManager::Instance();
    // A closed event state and a playable event each have their own message; in other states the
    // press ends without one.
    if (data.GetEventState() == DataManager::EventState::Closed) {
        UI::UIDialogOk::Open(LocalizeUtil::GetString("Gacha_0014"), nullptr);
    } else if (App::PreGame::MissionPreparer::IsEventPlayable()) {
        UI::UIDialogOk::Open(LocalizeUtil::GetString("PrefabGacha_0011"), nullptr);
    }
}

// Decides whether a press may go on to the confirm popup, and shows the reason itself when it may
// not, so callers just return on false.
bool PageGachaMainModel::canBuy(Type type) {
    if (type == Type::Ticket) {
        if (!hasTicket()) {
            refuseWithoutTicket();
            return false;
        }
        return true;
    }
    // Points pass without a balance check here; the popup is given the price and the balance in
    // confirm.
    if (type == Type::Point) {
        return true;
    }
    // Tickets and points have returned by now, so a completed lineup blocks just the remaining
    // types. Tickets get their own question for that case in askTicket.
    if (isCharaCompleted()) {
        Popup::GachaPopUpCompleteController::Open(nullptr);
        return false;
    }
    const App::ClientData::User& user = DataManager::Instance().User();
    if (type == Type::Gold) {
        // The tutorial's gold play is not held to the balance. The clamp to 0 matters because a
        // negative price cast to unsigned would become huge: -1 would turn into 2^64 - 1 and
        // refuse everyone. A balance equal to the price is enough.
        if (tutorialEnded() && user.Gold < static_cast<std::uint64_t>(std::max(requiredGold, 0))) {
            UI::UIDialogOk::Open(LocalizeUtil::GetString("Gacha_0005"), nullptr);
            return false;
        }
        return true;
    }
    if (type == Type::Jewel) {
        if (user.JewelTotal() < static_cast<std::uint64_t>(std::max(requiredJewel, 0))) {
            UI::UIDialogOk::Open(LocalizeUtil::GetString("AppClose_0001"), nullptr);
            return false;
        }
        return true;
    }
    // Medal and unknown types end here, so they do not reach a confirm popup.
    return false;
}

// Adds up the percent of the members that are missing or below maxLevel, and calls the lineup
// completed when nothing is left. With members at 70 and 30 percent, the first at maxLevel and the
// second not owned, open is 30 and the draw can still give something. Entries at 0 percent do not
// hold completion back, and an empty list counts as completed.
bool PageGachaMainModel::IsCharaCompleted(const std::vector<MemberRecord>& members,
                                          const App::ClientData::Members& owned, std::int32_t maxLevel) {
    std::int64_t open = 0;
    for (const MemberRecord& entry : members) {
        const App::ClientData::Member* member = owned.FindById(entry.memberId);
        if (!member || member->ActiveSkill().CurrentLevel() != maxLevel) {
            open += entry.percent;
        }
    }
    return open == 0;
}

bool PageGachaMainModel::isCharaCompleted() const {
    using Data::TypeMap::MasterData::MemberMasterTables;
    using Data::TypeMap::MasterData::SkillActiveMstTableExtension;
    const std::int32_t maxLevel = SkillActiveMstTableExtension::GetMaxLevel(MemberMasterTables::Current().configs);
    return IsCharaCompleted(memberList, DataManager::Instance().MemberList(), maxLevel);
}

// Shared by the gold, point, medal and ticket presses. param is read for point plays alone and may
// be null, as it is when askTicket calls.
void PageGachaMainModel::confirm(Type type, const GachaButton::Param* param) {
    if (!canBuy(type)) {
        return;
    }
    // Stored before the popup opens, because subtractCash later picks the currency to spend from
    // it and the answer does not say which one was used.
    lastPlayedType = type;
    // The popup takes the model as its price source. weak() yields a usable pointer only while a
    // shared_ptr owns the model; otherwise lock() returns null and the confirmation sends nothing.
    auto* popup = Popup::GachaPopUpBuyConfirmController::Open(*this, type, nullptr, [self = weak(), type] {
        if (auto model = self.lock()) {
            model->send(type);
        }
    });
    if (popup && type == Type::Point) {
        // A missing button or a price below 1 is shown as 0; a price of 300 is passed on as 300.
        const std::int32_t price = param && param->Price >= 1 ? param->Price : 0;
        popup->setPointUI(price, DataManager::Instance().User().GachaPoint, record.PointName(), record.ImageId());
    }
}

void PageGachaMainModel::confirmJewel() {
    if (!canBuy(Type::Jewel)) {
        return;
    }
    lastPlayedType = Type::Jewel;
    // The jewel balance is synced first and the popup opens from the callback, so the page may be
    // gone by then. The model is locked once for opening and again for the confirmation, which
    // comes later still.
    DataManager::Instance().User().SyncJewel(
        [self = weak()] {
            auto model = self.lock();
            if (!model) {
                return;
            }
            Popup::GachaPopUpBuyConfirmJewelController::Open(*model, nullptr, [self] {
                if (auto again = self.lock()) {
                    again->send(Type::Jewel);
                }
            });
        },
        nullptr);
}

void PageGachaMainModel::askTicket() {
    // Without a ticket, confirm runs into canBuy and its refusal message. With a ticket and an
    // unfinished lineup it is an ordinary confirmation. What remains is a ticket spent on a
    // completed lineup, which gets a question naming the ticket and an item of the CenterSkillUp
    // category.
    if (!hasTicket() || !isCharaCompleted()) {
        confirm(Type::Ticket, nullptr);
        return;
    }
    const std::string text = LocalizeUtil::GetString(
        "PrefabGacha_0013", itemName(requiredTicketId), firstItemName(Define::ItemDefine::ECategory::CenterSkillUp));
    UI::UIDialogYesNo::Open(LocalizeUtil::GetString("PrefabGacha_0012"), text,
                            LocalizeUtil::GetString("PrefabGacha_0014"),
                            [self = weak()] {
                                if (auto model = self.lock()) {
                                    // Both fields must be set before send: onPlayGacha tests them
                                    // together when a substitute item comes back, to decide
                                    // whether to take the ticket off the holdings.
                                    model->isTicketGacha = true;
                                    model->lastPlayedType = Type::Ticket;
                                    model->send(Type::Ticket);
                                }
                            },
                            LocalizeUtil::GetString("Common_Cancel"), nullptr, {}, {});
}

// The last step before the network, reached once a popup has been confirmed. It checks no balance
// itself, so callers must have done so.
void PageGachaMainModel::send(Type type) {
    // The tutorial test comes first, so that no draw request goes out while the tutorial is
    // running.
    if (!tutorialEnded()) {
        sendTutorial();
        return;
    }
    const auto failed = [self = weak()](const Solvane::Http::DorroResError& error, const auto&) {
        if (auto model = self.lock()) {
            model->onPlayFailed(error);
        }
    };
    if (type == Type::Point) {
        GachaPlayGachaDataService::PlayPointGachaData(
            record.gachaId, getListTime,
            [self = weak()](const auto& answer) {
                auto model = self.lock();
                if (!model || !answer) {
                    return;
                }
                // The balance is replaced by the answer's value, not reduced by a price, so no
                // local calculation can drift from it. The list is then fetched at once, as this
                // path has no reveal or result panel to wait for.
                DataManager::Instance().User().GachaPoint = answer->playPointGacha.afterPoint;
                model->OnUpdateView.Emit(answer->playPointGacha.afterPoint);
                model->onClosedResult();
            },
            failed);
        return;
    }
    GachaPlayGachaDataService::PlayGachaData(
        record.gachaId, type, getListTime,
        [self = weak()](const auto& answer) {
            auto model = self.lock();
            if (model && answer) {
                model->onPlayGacha(answer->playGacha);
            }
        },
        failed);
}

// Builds the answer locally once the tutorial manager has moved its step on, then feeds it through
// onPlayGacha so the tutorial shares the reveal and result of a real play. Without a manager the
// press ends quietly.
void PageGachaMainModel::sendTutorial() {
    Engine::Ref<Tutorial::TutorialManager> manager = Tutorial::TutorialManager::Instance();
    if (!manager) {
        return;
    }
    const auto madeUp = [self = weak()] {
        auto model = self.lock();
        if (!model) {
            return;
        }
        PlayRecord answer;
        answer.memberId = Tutorial::TutorialManager::GetTutorialGachaMember();
        answer.level = 1;
        answer.totalPlay = 1;
        model->onPlayGacha(answer);
    };
    manager->NotTutorialEndThenIncrementStep(madeUp, nullptr);
}

void PageGachaMainModel::onPlayGacha(const PlayRecord& answer) {
    // A nonzero substitute means an item came instead of a member, so the play ends with a message
    // and there is no reveal, no result panel and no new list.
    if (answer.substituteId != 0) {
        updateRecord(answer);
        const std::string ticket = itemName(record.gachaTicketId);
        const std::string substitute = itemName(answer.substituteId);
        UI::UIDialogOk::Open("", LocalizeUtil::GetString("PrefabGacha_0015", ticket, substitute, substitute), nullptr,
                             {});
        // The ticket went only when this play was paid by ticket.
        if (isTicketGacha && lastPlayedType == Type::Ticket) {
            auto& items = DataManager::Instance().User().UserItems;
            // The new count goes to the listeners with the ticket's id; it is 0 when the player
            // has no item list.
            const std::int32_t left = items ? items->SubtractItemCount(record.gachaTicketId, 1) : 0;
            OnUpdateTikect.Emit(left, record.gachaTicketId);
        }
        return;
    }
    // Payment must come before updateRecord, which overwrites the step price. If this step cost
    // 100 jewels and the answer carries 300 for the next, the reverse order would take 300.
    if (!subtractCash()) {
        return;
    }
    updateRecord(answer);
    // The answer is passed by value into the callbacks from here on, since the reveal outlives
    // this call.
    playDirection(answer);
}

// The machine reveals the member before the result shows; without a machine the result shows at once.
void PageGachaMainModel::playDirection(const PlayRecord& answer) {
    const std::int32_t gachaId = tutorialEnded() ? record.gachaId : App::ClientData::Tutorial::TutorialGachaID;
    const auto type = static_cast<GachaDirectionFactory::DirectionType>(record.machineType);
    const auto param = GachaDirectionFactory::CreateDirectionParam(gachaId, answer.memberId, answer.totalPlay, type);
    GachaDirectionFactory::Create(param, [self = weak(), answer](IGachaDirector* director) {
        auto model = self.lock();
        if (!model) {
            // The page closed while the director was being made: nobody else will finish it, so it
            // is disposed here.
            if (director) director->Dispose();
            return;
        }
        if (!director) {
            model->showResult(answer);
            return;
        }
        director->SetOnFinish([self, director, answer] {
            // Disposed whether or not the model is still alive, and before the result, so the
            // machine is gone when the panel appears.
            director->Dispose();
            if (auto finished = self.lock()) finished->showResult(answer);
        });
    });
}

// Brings the player's local holdings in line with a play that has already been accepted, using the
// currency stored in lastPlayedType.
bool PageGachaMainModel::subtractCash() {
    App::ClientData::User& user = DataManager::Instance().User();
    switch (lastPlayedType) {
        case Type::Ticket:
            if (user.UserItems) {
                user.UserItems->SubtractItemCount(record.gachaTicketId, 1);
            }
            return true;
        case Type::Jewel: {
            std::uint64_t paid = 0;
            std::uint64_t free = 0;
            // paid and free are filled in by the call and then stored as the new balances of the
            // two kinds of jewel.
            user.EstimateJewelUsedValue(record.IsStepup() ? record.stepupUseJewel : record.useJewel, paid, free);
            user.SetJewel(paid);
            user.SetJewelFree(free);
            return true;
        }
        case Type::Gold: {
            // The tutorial's gold play costs nothing.
            if (!tutorialEnded()) {
                return true;
            }
            const auto price = static_cast<std::uint64_t>(std::max(record.useCoin, 0));
            // The server took the play: a shortfall here is the client's estimate, never a reason to hide the
            // member drawn.
            if (user.Gold < price) {
                Engine::Log::Error("Coin is likely to overflow! Use Gold=" + std::to_string(user.Gold) +
                                   "  Price=" + std::to_string(price));
                user.Gold = 0;
                return true;
            }
            user.Gold -= price;
            return true;
        }
        default:
            Engine::Log::Error("Invalid UseType[" + Popup::GachaTypeName(lastPlayedType) + "]");
            return true;
    }
}

// Listeners hear of a cost change only when one of the three step-up fields differs, so an
// ordinary draw does not redraw its buttons after each play.
void PageGachaMainModel::updateRecord(const PlayRecord& answer) {
    if (answer.stepupFlag != record.stepupFlag || answer.stepupPlayCount != record.stepupPlayCount ||
        answer.stepupUseJewel != record.stepupUseJewel) {
        record.stepupFlag = answer.stepupFlag;
        record.stepupPlayCount = answer.stepupPlayCount;
        record.stepupUseJewel = answer.stepupUseJewel;
        OnUpdatedCost.Emit(record);
    }
}

void PageGachaMainModel::showResult(const PlayRecord& answer) {
    auto& members = DataManager::Instance().MemberList();
    // A member already owned gets no panel, just a jewel sync and the new list. The tutorial is
    // excluded because its member is already in the list, and would otherwise skip the panel too.
    if (tutorialEnded() && members.FindById(answer.memberId)) {
        Engine::Log::Info("The draw raised the center skill of member " + std::to_string(answer.memberId));
        DataManager::Instance().User().SyncJewel([self = weak()] {
            if (auto model = self.lock()) {
                model->onClosedResult();
            }
        }, nullptr);
        return;
    }
    // The tutorial's draw gave its member when the tutorial began.
    App::ClientData::Member* added = members.FindById(answer.memberId);
    // AddNew runs just for a member not found, so the tutorial's member is not added twice.
    if (!added) {
        added = members.AddNew(answer.memberId);
    }
    using Panel = UI::MemberInfomation::UIMemberInfomationController;
    // A member at center skill level 1 is presented as new, which covers both one added a moment
    // ago and the tutorial's.
    const bool isNew = added && added->ActiveSkill().CurrentLevel() == 1;
    Panel* panel = added ? Panel::Create(added, false, Panel::Mode::Normal, isNew) : nullptr;
    // Runs when the panel ends. The jewel balance is synced before the list is fetched;
    // UI::SceneChange is enabled in between, and the outcomes of a received list in onClosedResult
    // disable it again.
    const auto closed = [self = weak()] {
        DataManager::Instance().User().SyncJewel([self] {
            UI::SceneChange::SetEnable(true, nullptr);
            if (auto model = self.lock()) {
                model->onClosedResult();
            }
        }, nullptr);
    };
    // With no panel there is no end event to wait for, so the closing steps run directly and the
    // list is still refreshed.
    if (!panel) {
        closed();
        return;
    }
    // A closed panel is left to its owner: it goes, or it would stand over the page.
    panel->EventOnEnd = [closed, shown = Engine::Ref<Panel>(panel)](const Panel::MemberPtr&) {
        if (shown) {
            Engine::Destroy(shown->GetSceneObject());
        }
        closed();
    };
}

// Fetches the list again after a play and settles on one of three outcomes: restart the scene on a
// changed list, send the player out when this draw is no longer listed, or refresh the costs and
// rates in place.
void PageGachaMainModel::onClosedResult() {
    GachaGetGachaOpenListDataService::GetGachaOpenListData(
        [self = weak()](const auto& answer) {
            auto model = self.lock();
            if (!model || !answer) {
                return;
            }
            const OpenList& list = answer->getGachaOpenList;
            // The test is optional; without one the list counts as unchanged.
            if (model->IsGachaUpdated && model->IsGachaUpdated(list)) {
                UI::SceneChange::SetEnable(false, nullptr);
                // The list is copied into the callback, because the answer may be gone by the time
                // the dialog is closed.
                UI::UIDialogOk::Open(LocalizeUtil::GetString("Gacha_0017"), [list] { restartWith(list); });
                return;
            }
            const auto same = std::find_if(list.gachaList.begin(), list.gachaList.end(),
                                           [id = model->record.gachaId](const ListRecord& entry) {
                                               return entry.gachaId == id;
                                           });
            if (same == list.gachaList.end()) {
                UI::SceneChange::SetEnable(false, nullptr);
                refuseOutOfTime();
                return;
            }
            // Just the step-up fields are carried over; the rest of the record stays as SetGacha
            // left it.
            model->record.stepupFlag = same->stepupFlag;
            model->record.stepupPlayCount = same->stepupPlayCount;
            model->record.stepupUseJewel = same->stepupUseJewel;
            if (same->pointGachaInfo) {
                DataManager::Instance().User().GachaPoint = same->PointBalance();
            }
            model->OnUpdatedCost.Emit(model->record);
            // Listeners receive this draw's own entries, since the fetched list holds those of all
            // draws.
            model->OnUpdateApperdList.Emit(CreateMemberList(list.memberList, model->record.gachaId),
                                           CreateInformationList(list.informationList, model->record.gachaId));
            UI::SceneChange::SetEnable(false, nullptr);
        },
        nullptr);
}

void PageGachaMainModel::onPlayFailed(const Solvane::Http::DorroResError& error) {
    constexpr auto outOfDate = static_cast<std::int32_t>(Define::Error::ErrorCode::errorMessage::GACHA_INFO_OLD_ERROR);
    // The error handed over, or the last one the request layer heard when a retry was given up.
    const auto& last = NetworkManager::LastError();
    // A code of 0 falls back on the last error heard, so 0 with an out-of-date last error still
    // restarts. Any other nonzero code is taken at its word, even if the last error was out of
    // date, and ends here.
    if (error.code != outOfDate && !(error.code == 0 && last && last->code == outOfDate)) {
        return;
    }
    GachaGetGachaOpenListDataService::GetGachaOpenListData(
        [](const auto& answer) {
            if (answer) {
                restartWith(answer->getGachaOpenList);
            }
        },
        nullptr);
}

// Copies the entries of one draw in their original order; an unknown id gives an empty list. It is
// static so that the top page can filter its own list by the same rule.
std::vector<PageGachaMainModel::MemberRecord> PageGachaMainModel::CreateMemberList(
    const std::vector<MemberRecord>& list, std::int32_t gachaId) {
    std::vector<MemberRecord> kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept),
                 [gachaId](const MemberRecord& entry) { return entry.gachaId == gachaId; });
    return kept;
}

std::vector<PageGachaMainModel::InformationRecord> PageGachaMainModel::CreateInformationList(
    const std::vector<InformationRecord>& list, std::int32_t gachaId) {
    std::vector<InformationRecord> kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept),
                 [gachaId](const InformationRecord& entry) { return entry.gachaId == gachaId; });
    return kept;
}

}  // namespace Brevant::Scenes::Gacha
