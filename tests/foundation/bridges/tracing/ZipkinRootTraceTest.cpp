#include "foundation/bridges/tracing/ZipkinRootTrace.h"

#include <gtest/gtest.h>

#include "foundation/FoundationFixture.h"
#include "foundation/bridges/tracing/ZipkinRootTraceSetter.h"

namespace FoundationTests {
namespace {

using Solvane::Zipkin::ZipkinRootTrace;
using Solvane::Zipkin::ZipkinRootTraceSetter;
using Solvane::Zipkin::ZipkinTrace;

class ZipkinRootTraceTest : public FoundationFixture {};

// The tracing package may store, add and clear what it likes: the client keeps no trace, and every
// fetch answers the client-start trace.
TEST_F(ZipkinRootTraceTest, TheHooksKeepNothingAndAnswerTheClientStartTrace) {
    const ZipkinTrace request{"request"};
    ZipkinRootTrace::Store(request);
    EXPECT_FALSE(ZipkinRootTrace::Add(request));
    EXPECT_EQ(ZipkinRootTrace::Fetch(), ZipkinTrace{});
    EXPECT_EQ(ZipkinRootTrace::FetchAndClear(), ZipkinTrace{});
    ZipkinRootTrace::Clear();
    EXPECT_EQ(&ZipkinRootTrace::Fetch(), &ZipkinRootTrace::Trace());

    const auto& first = ZipkinRootTraceSetter::Create(request);
    first->Dispose();
    EXPECT_EQ(ZipkinRootTraceSetter::Create(ZipkinTrace{"other"}), first) << "one shared setter";
}

}  // namespace
}  // namespace FoundationTests
