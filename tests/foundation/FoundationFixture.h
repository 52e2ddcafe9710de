#pragma once

#include "support/EngineFixture.h"

namespace FoundationTests {

// Each test gets an empty world and library singletons that have not been made yet.
class FoundationFixture : public TestSupport::EngineFixture {};

}  // namespace FoundationTests
