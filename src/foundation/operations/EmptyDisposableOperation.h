#pragma once

#include <memory>

#include "engine/core/Session.h"

#include "foundation/operations/BasicDisposableOperation.h"

namespace Solvane::Common {

// A disposable operation that has succeeded from the start; Default() is one shared instance per T and
// session.
template <class T = void>
class EmptyDisposableOperation : public BasicDisposableOperation<T> {
public:
    EmptyDisposableOperation() { this->resultStatus = OperationResultStatus::Succeeded; }

    static const std::shared_ptr<EmptyDisposableOperation>& Default() {
        return Engine::Session::Current().Get<Shared>().instance;
    }

private:
    struct Shared {
        std::shared_ptr<EmptyDisposableOperation> instance = std::make_shared<EmptyDisposableOperation>();
    };
};

}  // namespace Solvane::Common
