#pragma once

namespace Brevant::UI {

// The card-face widget. Every scene switch empties its picture caches.
class CardBasePrefab {
public:
    // The widget keeps no pictures yet, so there is nothing to empty.
    static void ClearCache() {}
};

}  // namespace Brevant::UI
