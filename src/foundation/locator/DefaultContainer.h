#pragma once

#include <memory>

#include "foundation/locator/SimpleContainer.h"

namespace Solvane::Common {

// The session's service locator: the configuration and callback objects of the whole client, bound by
// the composition root (or a test) once the session has begun.
class DefaultContainer {
public:
    static SimpleContainer& Instance();

    template <class T>
    static void Bind(std::shared_ptr<T> instance) {
        Instance().Bind<T>(std::move(instance));
    }
    template <class T>
    static std::shared_ptr<T> Resolve() {
        return Instance().Resolve<T>();
    }
};

}  // namespace Solvane::Common
