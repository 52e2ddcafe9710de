#pragma once

#include <cstdint>
#include <vector>

#include "foundation/signals/Delegate.h"
#include "framework/base/BaseSingletonComponent.h"

namespace Brevant::Core::Manager {

// An ordered list of actions run once per frame on the persistent root object.
class UpdateManager : public BaseSingletonComponent<UpdateManager> {
public:
    // Two actions are the same when they call the same function on the same object.
    using Action = Solvane::Signals::Delegate<>;

    // Appends the action (again, if it is already there); an unset action is ignored.
    static void Create(Action func);
    // Removes the first occurrence of the action.
    static void Destroy(const Action& func);
    // Called from inside the running action: removes it, and the run goes on with the next one.
    static void ClearSelf();

protected:
    void init() override;
    void OnUpdate() override;

private:
    std::vector<Action> funcList;
    int32_t nowPos = -1;
};

}  // namespace Brevant::Core::Manager
