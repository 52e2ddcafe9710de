#pragma once

#include <any>
#include <exception>
#include <optional>
#include <utility>

#include "foundation/operations/IOperation.h"

namespace Solvane::Common {

// The base of every operation. A derived operation does its work in update() and sets resultStatus when
// it is over; once a result is set the operation is done and update() is no longer called.
// BasicOperation<> is the plain form, BasicOperation<T> adds the produced value.
template <class T = void>
class BasicOperation;

template <>
class BasicOperation<void> : public virtual IOperation<void> {
public:
    OperationState State() const override { return state_; }
    void SetState(OperationState state) override { state_ = state; }
    std::optional<OperationResultStatus> ResultStatus() const override { return resultStatus; }
    bool IsSucceeded() const override { return resultStatus == OperationResultStatus::Succeeded; }
    bool IsCancelled() const override { return resultStatus == OperationResultStatus::Cancelled; }
    bool HasError() const override { return resultStatus == OperationResultStatus::Failed; }
    std::exception_ptr Error() const override { return error; }
    // Stores the error; the result becomes Failed unless one is set already.
    void SetError(std::exception_ptr value) override {
        error = std::move(value);
        if (!resultStatus) {
            resultStatus = OperationResultStatus::Failed;
        }
    }
    // Marks a running operation Cancelled when cancel() agrees; the state is left to the scheduler.
    void Cancel() override {
        if (!IsDone() && cancel()) {
            resultStatus = OperationResultStatus::Cancelled;
        }
    }
    void Prepare() override {}
    void Update() override {
        if (!resultStatus) {
            update();
        }
    }
    bool IsDone() const override { return resultStatus.has_value(); }

    // As a routine: not finished while the operation is not done.
    bool MoveNext() override { return !IsDone(); }
    const std::any& Current() const override {
        static const std::any none;
        return none;
    }
    // Back to Unused without result or error, so it can be queued again.
    void Reset() override {
        state_ = OperationState::Unused;
        resultStatus.reset();
        error = nullptr;
    }

protected:
    virtual bool cancel() { return true; }
    virtual void update() {}

    std::exception_ptr error;
    std::optional<OperationResultStatus> resultStatus;

private:
    OperationState state_ = OperationState::Unused;
};

template <class T>
class BasicOperation : public BasicOperation<void>, public virtual IOperation<T> {
public:
    const std::any& Current() const override {
        current_ = value;
        return current_;
    }
    T CurrentValue() const override { return value; }

protected:
    T value{};

private:
    mutable std::any current_;
};

}  // namespace Solvane::Common
