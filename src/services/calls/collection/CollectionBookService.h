#pragma once

#include "services/calls/ServicePost.h"
#include "services/collection/CollectionBookMessages.h"

namespace Brevant::Data::Service::CollectionBook {

// The card collection book: every card the player has owned, the next reward and the favourite cards.
class CollectionBookService {
public:
    // Without a leading slash, as the server lists it.
    static constexpr const char* GetCollectionBookUrl = "api/collection_book/get_collection_book_list";

    static void GetCollectionBook(
        ServicePost::OnSuccess<TypeMap::CollectionBook::CollectionBookDataRes> onSuccess,
        ServicePost::OnError<TypeMap::CollectionBook::CollectionBookDataRes> onError);
};

}  // namespace Brevant::Data::Service::CollectionBook
