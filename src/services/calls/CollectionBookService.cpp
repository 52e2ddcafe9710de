/*
 * Posts the collection book request without a request record and routes the answer to the caller's
 * two callbacks, keeping no copy of the list here.
 */
#include "services/calls/CollectionBookService.h"

#include <utility>

namespace Brevant::Data::Service::CollectionBook {

void CollectionBookService::GetCollectionBook(ServicePost::OnSuccess<Response> onSuccess,
                                              ServicePost::OnError<Response> onError) {
    Core::Manager::NetworkManager::Post<Response>(
        GetCollectionBookUrl, ServicePost::Answer<Response>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::CollectionBook
