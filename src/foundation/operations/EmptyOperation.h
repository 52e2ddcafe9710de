#pragma once

#include <memory>

#include "engine/core/Session.h"

#include "foundation/operations/BasicOperation.h"

namespace Solvane::Common {

// An operation that has succeeded from the start; Default() is one shared instance per T and session.
template <class T = void>
class EmptyOperation : public BasicOperation<T> {
public:
    EmptyOperation() { this->resultStatus = OperationResultStatus::Succeeded; }

    static const std::shared_ptr<EmptyOperation>& Default() {
        return Engine::Session::Current().Get<Shared>().instance;
    }

private:
    struct Shared {
        std::shared_ptr<EmptyOperation> instance = std::make_shared<EmptyOperation>();
    };
};

}  // namespace Solvane::Common
