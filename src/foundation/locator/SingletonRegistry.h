#pragma once

#include <functional>

namespace Solvane::Common {

// Every singleton base records here how to forget its instance. The client keeps its singletons for the
// whole run; a test process runs many worlds one after another and must start each with none.
class SingletonRegistry {
public:
    using Forget = std::function<void()>;

    // Called once per singleton type, when its state is first touched.
    static void Track(Forget forget);
    // Forgets every instance, the latest tracked first. Only for tests, between two worlds.
    static void ForgetAllForTests();
};

}  // namespace Solvane::Common
