#pragma once

#include <memory>
#include <string>

#include "foundation/config/ILocalizeConfig.h"
#include "foundation/config/LocalizeConfigManager.h"
#include "foundation/text/LocalizedManager.h"
#include "foundation/text/T.h"
#include "foundation/time/CultureInfo.h"

namespace TestSupport {

// The message catalogs of a test program, in Japanese, from the folder its catalogs are compiled into.
class TestCatalogs : public Solvane::Localize::ILocalizeConfig {
public:
    explicit TestCatalogs(std::string directory) : directory_(std::move(directory)) {}

    const Solvane::CultureInfo& GetDefaultLanguageCulture() override {
        return Solvane::CultureInfo::Get("ja-JP");
    }
    std::string GetDefaultMessageCatalogDirectoryPath() override { return directory_; }
    std::string GetDefaultMessageCatalogDomainName() override { return "messages"; }

private:
    std::string directory_;
};

// Texts come from the test catalogs while the object lives; no catalog read earlier stays cached.
class ScopedTestCatalogs {
public:
    explicit ScopedTestCatalogs(const std::string& directory) {
        Solvane::Localize::LocalizeConfigManager::SetConfig(std::make_shared<TestCatalogs>(directory));
        forget();
    }
    ~ScopedTestCatalogs() { forget(); }
    ScopedTestCatalogs(const ScopedTestCatalogs&) = delete;
    ScopedTestCatalogs& operator=(const ScopedTestCatalogs&) = delete;

private:
    static void forget() { Solvane::Localize::T::ClearAllCatalogs(); }
};

}  // namespace TestSupport
