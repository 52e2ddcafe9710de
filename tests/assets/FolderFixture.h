#pragma once

#include "engine/device/ApplicationFolders.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace AssetsTests {

// An engine test whose application folders lie in a temporary folder of its own.
class FolderFixture : public TestSupport::EngineFixture {
protected:
    // Every run of the test finds the same folders.
    void SetUpSession() override { Engine::ApplicationFolders::RedirectForTests(folders.Path()); }

    TestSupport::TempDir folders{"brevant-assets"};
};

}  // namespace AssetsTests
