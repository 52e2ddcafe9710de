#include "services/calls/collection/CollectionBookService.h"

#include <utility>

namespace Brevant::Data::Service::CollectionBook {

using TypeMap::CollectionBook::CollectionBookDataRes;

void CollectionBookService::GetCollectionBook(ServicePost::OnSuccess<CollectionBookDataRes> onSuccess,
                                              ServicePost::OnError<CollectionBookDataRes> onError) {
    Core::Manager::NetworkManager::Post<CollectionBookDataRes>(
        GetCollectionBookUrl,
        ServicePost::Answer<CollectionBookDataRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::CollectionBook
