#pragma once

#include <any>
#include <string>

#include "foundation/operations/IOperation.h"

namespace Solvane::Http {

// One transfer as seen from outside: its owner's tag, its address and its inactivity limit. It is an
// operation of a scheduler and a routine a caller can wait on.
class IConnectionOperation : public virtual Common::IOperation<> {
public:
    virtual const std::any& Tag() const = 0;
    virtual void SetTag(std::any tag) = 0;
    virtual const std::string& Url() const = 0;
    virtual float Timeout() const = 0;
    virtual void SetTimeout(float seconds) = 0;
    // The kind of transfer and its address, fit for a log line (no query).
    virtual std::string ToString() const = 0;
};

}  // namespace Solvane::Http
