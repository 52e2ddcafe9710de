#pragma once

#include "foundation/bridges/tracing/ZipkinTrace.h"

namespace Solvane::Zipkin {

// The root-trace store the tracing package asks for. The client traces nothing: it keeps no trace and
// always answers the one client-start trace, which has an empty name.
class ZipkinRootTrace {
public:
    static const ZipkinTrace& Trace();

    static void Store(const ZipkinTrace& trace);
    static void Clear();
    // Always false: nothing is added.
    static bool Add(const ZipkinTrace& trace);
    static const ZipkinTrace& Fetch();
    static const ZipkinTrace& FetchAndClear();
};

}  // namespace Solvane::Zipkin
