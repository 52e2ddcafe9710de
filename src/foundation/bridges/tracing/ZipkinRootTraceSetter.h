#pragma once

#include <memory>

#include "foundation/bridges/tracing/ZipkinTrace.h"

namespace Solvane::Zipkin {

// What the tracing package uses to make a trace the root for a stretch of work. The client traces
// nothing, so one shared setter of the run serves every request and setting or disposing it changes
// nothing.
class ZipkinRootTraceSetter {
public:
    static const std::shared_ptr<ZipkinRootTraceSetter>& Create(const ZipkinTrace& trace);

    void Dispose() {}
};

}  // namespace Solvane::Zipkin
