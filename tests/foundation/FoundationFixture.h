#pragma once

#include "foundation/locator/SingletonRegistry.h"
#include "support/EngineFixture.h"

namespace FoundationTests {

// Each test gets an empty world and library singletons that have not been made yet.
class FoundationFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Solvane::Common::SingletonRegistry::ForgetAllForTests();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Solvane::Common::SingletonRegistry::ForgetAllForTests();
    }
};

}  // namespace FoundationTests
