#pragma once

#include "foundation/operations/BasicOperation.h"

namespace Solvane::Common {

// An operation that holds something to release. Dispose() calls dispose(true) once, however often it is
// called. Release at destruction belongs to the derived operation's destructor: a base destructor can no
// longer reach the derived dispose().
template <class T = void>
class BasicDisposableOperation : public BasicOperation<T> {
public:
    void Dispose() {
        if (!disposed) {
            disposed = true;
            dispose(true);
        }
    }

protected:
    virtual void dispose(bool /*disposing*/) {}

    bool disposed = false;
};

}  // namespace Solvane::Common
