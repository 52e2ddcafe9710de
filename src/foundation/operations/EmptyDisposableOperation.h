#pragma once

#include <memory>

#include "foundation/operations/BasicDisposableOperation.h"

namespace Solvane::Common {

// A disposable operation that has succeeded from the start; Default() is one shared instance per T.
template <class T = void>
class EmptyDisposableOperation : public BasicDisposableOperation<T> {
public:
    EmptyDisposableOperation() { this->resultStatus = OperationResultStatus::Succeeded; }

    static const std::shared_ptr<EmptyDisposableOperation>& Default() {
        static const std::shared_ptr<EmptyDisposableOperation> instance =
            std::make_shared<EmptyDisposableOperation>();
        return instance;
    }
};

}  // namespace Solvane::Common
