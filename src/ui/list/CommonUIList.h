#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Brevant::UI {

class InfiniteScroll;
class ItemControllerLimited;

// The handle a screen drives a recycling list through. Once both list components are running it tells
// the screen controllers on its object and above it, and its own event, that the list is ready, and
// then stops itself; the recycling goes on.
class CommonUIList : public Engine::Component {
public:
    using InitializedEvent = Engine::Signal<CommonUIList*>;

    Engine::Ref<InfiniteScroll> infiniteScroll;
    Engine::Ref<ItemControllerLimited> itemControllerLimited;
    InitializedEvent OnInitialized;

    void StartList(int count) { ResetList(count); }
    void ResetList(int count);
    // Brings row `index` just below the view's bottom edge; nothing while the list has no rows.
    void SetScrollPosition(int index);

protected:
    void OnStart() override;

private:
    static Engine::Routine announceWhenReady(Engine::Ref<CommonUIList> list);
    bool partsRunning() const;
    void announce();
};

}  // namespace Brevant::UI
