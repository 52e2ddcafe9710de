#include "foundation/locator/SingletonRegistry.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Solvane::Common {
namespace {

struct Tracked {
    std::mutex mutex;
    std::vector<SingletonRegistry::Forget> forgets;
};

Tracked& tracked() {
    static Tracked all;
    return all;
}

}  // namespace

void SingletonRegistry::Track(Forget forget) {
    std::lock_guard lock(tracked().mutex);
    tracked().forgets.push_back(std::move(forget));
}

void SingletonRegistry::ForgetAllForTests() {
    std::vector<Forget> forgets;
    {
        std::lock_guard lock(tracked().mutex);
        forgets = tracked().forgets;
    }
    for (auto it = forgets.rbegin(); it != forgets.rend(); ++it) {
        (*it)();
    }
}

}  // namespace Solvane::Common
