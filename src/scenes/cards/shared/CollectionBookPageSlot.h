#pragma once

#include <functional>

#include "services/collection/CollectionBookMessages.h"

namespace Engine {
class Transform;
}

namespace Brevant::Scenes::BrightwingShop {

// The card shop hub's way to its collection book page, which the book's own screen makes: the start-up
// binds the maker, and the hub makes the page under its place for it, fills it from the book's reply,
// shows and hides it. Leaving the book asks the hub for its top page through the callback.
class CollectionBookPageSlot {
public:
    class Page {
    public:
        virtual ~Page() = default;
        virtual void SetCollectionBookData(const Data::TypeMap::CollectionBook::CollectionBookDataRes& res) = 0;
        virtual void SetActive(bool isActive) = 0;
    };
    using Maker = std::function<Page*(Engine::Transform* parent, std::function<void()> onLeave)>;

    static void Bind(Maker maker) { maker_() = std::move(maker); }
    // The page under `parent`; none while nothing is bound.
    static Page* Create(Engine::Transform* parent, std::function<void()> onLeave) {
        return maker_() ? maker_()(parent, std::move(onLeave)) : nullptr;
    }

private:
    static Maker& maker_() {
        static Maker maker;
        return maker;
    }
};

}  // namespace Brevant::Scenes::BrightwingShop
