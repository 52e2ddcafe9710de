#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "ui/list/IInfiniteScrollSetup.h"

namespace Brevant::UI {

// Bounds a recycling list to its data: the content is as long as Max rows, and a pooled row whose
// index lies outside 0 … Max − 1 is hidden; a visible row is told its index.
class ItemControllerLimited : public Engine::Component, public IInfiniteScrollSetup {
public:
    int Max() const { return max_; }
    void SetMax(int max) { max_ = max; }

    void OnUpdateItem(int itemCount, Engine::SceneObject* obj) override;
    void OnPostSetupItems() override;

protected:
    void OnDestroy() override;

private:
    int max_ = 0;
    uint64_t attached_ = 0;
};

}  // namespace Brevant::UI
