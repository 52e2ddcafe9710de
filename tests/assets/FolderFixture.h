#pragma once

#include "engine/device/ApplicationFolders.h"
#include "foundation/config/ApplicationVariables.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace AssetsTests {

// An engine test whose application folders lie in a temporary folder of its own.
class FolderFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::ApplicationFolders::RedirectForTests(folders.Path());
        Solvane::Common::ApplicationVariables::ResetForTests();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::ApplicationFolders::Reset();
        Solvane::Common::ApplicationVariables::ResetForTests();
    }

    TestSupport::TempDir folders{"brevant-assets"};
};

}  // namespace AssetsTests
