/*
 * Loads the player's data in a fixed chain of asynchronous steps: master tables, tutorial, basic
 * data, jewel balance, cards, teams, helper and collection book. Each step starts the next from
 * its callback, and those callbacks share ownership of the chain, which keeps it alive while a
 * step is pending. Success ends in onOk and most failures in onNg; a failed balance is passed
 * over, and a failed card list leads to the logout notice instead.
 */
#include "framework/startup/ReadyChain.h"

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"
#include "player/prefs/CardCollectionBookCache.h"
#include "services/calls/card/CardService.h"
#include "services/calls/collection/CollectionBookService.h"
#include "services/calls/basic/GetBasicDataFirstService.h"
#include "services/calls/tutorial/GetTutorialDataService.h"
#include "services/calls/team/MemberService.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::Core::Manager {

using Extensions::ActionExtension;
using Solvane::Http::DorroResError;

void ReadyChain::Run(std::function<void()> markReady, OnOk onOk, OnNg onNg) {
    // The pointer made here ends with the statement, and the copies held by the callbacks take
    // over. The chain must already be owned by a shared_ptr when the first step runs, since
    // shared_from_this throws std::bad_weak_ptr otherwise.
    std::shared_ptr<ReadyChain>(new ReadyChain(std::move(markReady), std::move(onOk), std::move(onNg)))
        ->masterData();
}

void ReadyChain::masterData() {
    // A report of false ends the chain before any player data is requested.
    MasterDBManager::Instance().Ready(
        [self = shared_from_this()](bool stored) { stored ? self->tutorial() : self->fail(); });
}

void ReadyChain::tutorial() {
    using Service = Data::Service::Tutorial::GetTutorialDataService;
    auto self = shared_from_this();
    // Only the success itself counts here: the chain does not read the answer, and basicDataFirst,
    // teams and helper treat theirs the same way.
    Service::GetTutorialData([self](const auto&) { self->basicDataFirst(); },
                             [self](const auto&, const auto&) { self->fail(); });
}

void ReadyChain::basicDataFirst() {
    using Service = Data::Service::Basic::GetBasicDataFirstService;
    auto self = shared_from_this();
    Service::GetBasicDataFirst([self](const auto&) { self->balance(); },
                               [self](const auto&, const auto&) { self->fail(); });
}

void ReadyChain::balance() {
    // Without a balance the player keeps the last one known; the chain goes on all the same.
    auto self = shared_from_this();
    DataManager::Instance().User().SyncJewel([self] { self->cards(); },
                                             [self] {
                                                 Debug::LogError("SyncJewel Error");
                                                 self->cards();
                                             });
}

void ReadyChain::cards() {
    using Response = Data::TypeMap::Card::UserCardDataRes;
    auto self = shared_from_this();
    Data::Service::Card::CardService::GetCardDataList(
        [self](const std::optional<Response>& answer) {
            // On this path neither onOk nor onNg runs; the logout notice takes their place. The
            // same holds for a record that throws below and for a failed request.
            if (!answer) {
                Debug::LogError("GetCardDataList Error");
                NetworkManager::NotifyLogout(nullptr);
                return;
            }
            try {
                // The list is built aside and moved in whole, so a record that throws halfway
                // leaves the previous UserCards untouched.
                App::ClientData::UserCardList owned;
                owned.reserve(answer->cardDataList.size());
                for (const auto& record : answer->cardDataList)
                    owned.push_back(std::make_shared<App::ClientData::UserCard>(record));
                DataManager::Instance().UserCards = std::move(owned);
                // The call sits inside the try, so an exception thrown while the team request is
                // being started also ends in the logout notice.
                self->teams();
            } catch (const std::exception& error) {
                Debug::LogError(error.what());
                NetworkManager::NotifyLogout(nullptr);
            }
        },
        [](const DorroResError&, const std::optional<Response>&) {
            NetworkManager::NotifyLogout(nullptr);
            Debug::LogError("GetCardDataList Error");
        });
}

void ReadyChain::teams() {
    using Service = Data::Service::Member::MemberService;
    auto self = shared_from_this();
    Service::GetTeams([self](const auto&) { self->helper(); },
                      [self](const auto&, const auto&) { self->fail(); });
}

void ReadyChain::helper() {
    using Service = Data::Service::Member::MemberService;
    auto self = shared_from_this();
    Service::GetHelper(
        [self](const auto&) {
            // Musics gets a fresh object before markReady runs, so code called from there already
            // finds the new one.
            DataManager::Instance().Musics = std::make_shared<App::ClientData::Musics>();
            // Readiness is marked before the collection book is fetched. If that last step fails,
            // onNg therefore follows a markReady that has already run.
            ActionExtension::SafeCall(self->markReady);
            self->collectionBook();
        },
        [self](const auto&, const auto&) { self->fail(); });
}

void ReadyChain::collectionBook() {
    using Response = Data::TypeMap::CollectionBook::CollectionBookDataRes;
    auto self = shared_from_this();
    Data::Service::CollectionBook::CollectionBookService::GetCollectionBook(
        [self](const std::optional<Response>& answer) {
            // The cache below is filled from the body, so a success without one counts as a
            // failure here.
            if (!answer) {
                self->fail();
                return;
            }
            App::ClientData::Prefs::CardCollectionBookCache cache;
            cache.cardMstIds = answer->getCollectionBookList.cardMstIdList;
            cache.nextCollectionRewardMstId = answer->getCollectionBookList.nextCollectionRewardMstId;
            cache.favoriteCards = answer->getCollectionBookList.favoriteCardList;
            // The cache is handed to the store before onOk is called, so the caller continues only
            // after that.
            KvsManager::Instance().SetData(cache);
            ActionExtension::SafeCall(self->onOk, ReadyOkStatus::Ok);
        },
        [self](const auto&, const auto&) { self->fail(); });
}

void ReadyChain::fail() {
    // The caller learns that the chain failed but not at which step, as the same status is passed
    // for each.
    ActionExtension::SafeCall(onNg, ReadyNGStatus::StatusError);
}

}  // namespace Brevant::Core::Manager
