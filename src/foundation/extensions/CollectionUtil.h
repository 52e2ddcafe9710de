#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "foundation/records/MaybeMissing.h"

namespace Brevant::Extensions {

// Destroying the scene objects behind a collection of components and taking them out of it. Elements are
// component pointers or handles; a missing collection, an empty one, a missing element and a position
// outside the list do nothing. Destruction takes effect at the end of the frame. Main thread only.
class CollectionUtil {
public:
    template <class Element, class Collection>
    static void DestroyOneAndRemove(const Element& element, Collection&& collection) {
        auto* list = PresentOrNone(collection);
        if (!isSet(element) || !list || list->empty()) {
            return;
        }
        Element kept = element;  // the element may be a reference into the list
        auto found = std::find(list->begin(), list->end(), kept);
        if (found != list->end()) {
            list->erase(found);
        }
        destroyObjectOf(kept);
    }

    // Last element first, then clears the collection.
    template <class Collection>
    static void DestroyAllAndClear(Collection&& collection) {
        auto* list = PresentOrNone(collection);
        if (!list || list->empty()) {
            return;
        }
        for (size_t i = list->size(); i-- > 0;) {
            if (i < list->size()) {
                DestroyOneAndRemove((*list)[i], *list);
            }
        }
        list->clear();
    }

    // First element first, then clears the collection.
    template <class Collection>
    static void DestroyAndClear(Collection&& collection) {
        auto* list = PresentOrNone(collection);
        if (!list || list->empty()) {
            return;
        }
        for (const auto& element : *list) {
            destroyObjectOf(element);
        }
        list->clear();
    }

    template <class Collection, class Element>
    static void DestroyAndRemove(Collection&& collection, const Element& element) {
        auto* list = PresentOrNone(collection);
        if (!list || list->empty()) {
            return;
        }
        auto found = std::find(list->begin(), list->end(), element);
        if (found == list->end()) {
            return;
        }
        auto kept = *found;
        list->erase(found);
        destroyObjectOf(kept);
    }

    // A list and a position, or a map and a key.
    template <class Collection, class Key>
    static void DestroyAndRemoveAt(Collection&& collection, const Key& indexOrKey) {
        auto* container = PresentOrNone(collection);
        if (!container || container->empty()) {
            return;
        }
        if constexpr (requires { typename std::remove_pointer_t<decltype(container)>::key_type; }) {
            auto found = container->find(indexOrKey);
            if (found == container->end()) {
                return;
            }
            destroyObjectOf(found->second);
            container->erase(found);
        } else {
            if (indexOrKey < 0 || static_cast<size_t>(indexOrKey) >= container->size()) {
                return;
            }
            auto position = container->begin() + static_cast<std::ptrdiff_t>(indexOrKey);
            destroyObjectOf(*position);
            container->erase(position);
        }
    }

private:
    template <class T>
    static bool isSet(T* component) {
        return component != nullptr;
    }
    template <class T>
    static bool isSet(const Engine::Ref<T>& component) {
        return static_cast<bool>(component);
    }

    template <class T>
    static void destroyObjectOf(T* component) {
        if (component) {
            Engine::Destroy(component->GetSceneObject());
        }
    }
    template <class T>
    static void destroyObjectOf(const Engine::Ref<T>& component) {
        destroyObjectOf(component.Get());
    }
};

}  // namespace Brevant::Extensions
