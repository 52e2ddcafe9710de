#pragma once

#include <memory>

#include "foundation/operations/BasicOperation.h"

namespace Solvane::Common {

// An operation that has succeeded from the start; Default() is one shared instance per T.
template <class T = void>
class EmptyOperation : public BasicOperation<T> {
public:
    EmptyOperation() { this->resultStatus = OperationResultStatus::Succeeded; }

    static const std::shared_ptr<EmptyOperation>& Default() {
        static const std::shared_ptr<EmptyOperation> instance = std::make_shared<EmptyOperation>();
        return instance;
    }
};

}  // namespace Solvane::Common
