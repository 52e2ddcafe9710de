#pragma once

#include <exception>
#include <optional>

#include "engine/routine/Routine.h"
#include "foundation/operations/OperationResultStatus.h"
#include "foundation/operations/OperationState.h"

namespace Solvane::Common {

// A unit of asynchronous work that a scheduler advances once per frame until it is done. Every operation
// is also a routine step function, so a routine can wait for one by yielding it. IOperation<> is the
// plain form, IOperation<T> adds the value the operation produces.
template <class T = void>
class IOperation;

template <>
class IOperation<void> : public Engine::IEnumerator {
public:
    virtual OperationState State() const = 0;
    virtual void SetState(OperationState state) = 0;
    virtual std::optional<OperationResultStatus> ResultStatus() const = 0;
    virtual bool IsSucceeded() const = 0;
    virtual bool IsCancelled() const = 0;
    virtual bool HasError() const = 0;
    virtual std::exception_ptr Error() const = 0;
    virtual void SetError(std::exception_ptr error) = 0;
    virtual void Cancel() = 0;
    virtual void Prepare() = 0;
    virtual void Update() = 0;
    virtual bool IsDone() const = 0;
};

template <class T>
class IOperation : public virtual IOperation<void> {
public:
    virtual T CurrentValue() const = 0;
};

}  // namespace Solvane::Common
