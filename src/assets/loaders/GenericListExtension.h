#pragma once

#include <stdexcept>
#include <utility>

namespace Brevant::Extensions {

// A list used as a queue: items go in at the back and come out at the front.
class GenericListExtension {
public:
    template <class List, class Item>
    static void Enqueue(List& list, Item&& item) {
        list.push_back(std::forward<Item>(item));
    }

    // Throws std::out_of_range on an empty list.
    template <class List>
    static typename List::value_type Dequeue(List& list) {
        if (list.empty()) {
            throw std::out_of_range("Dequeue from an empty list");
        }
        typename List::value_type first = std::move(list.front());
        list.erase(list.begin());
        return first;
    }
};

}  // namespace Brevant::Extensions
