#pragma once

#include "services/calls/ServicePost.h"
#include "services/collection/CollectionBookMessages.h"

namespace Brevant::Data::Service::CollectionBook {

// The collection book list, passed on as the server sent it.
class CollectionBookService {
public:
    using Response = TypeMap::CollectionBook::CollectionBookDataRes;
    static constexpr const char* GetCollectionBookUrl = "api/collection_book/get_collection_book_list";

    static void GetCollectionBook(ServicePost::OnSuccess<Response> onSuccess,
                                  ServicePost::OnError<Response> onError);
};

}  // namespace Brevant::Data::Service::CollectionBook
