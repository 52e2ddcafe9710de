#pragma once

namespace Brevant::Core::Scene {

// The title's top menu, open without a login: its content comes from the title's asset set.
class TopMenuController {
public:
    static constexpr const char* ContentPath = "Top/PopUpTopMenu";
    static constexpr const char* CacheClearKey = "Title_0000";
    static constexpr const char* CacheClearedKey = "Title_0001";
    static constexpr const char* MigrationKey = "Migration_0008";

    static void Open();
    // Asks first; yes opens the transfer entry.
    static void OnMigrationMenuClicked();
    // The terms of service and the paid-currency terms, in the in-app web view.
    static void OnTermsMenuClicked();
    static void OnGoldTermsMenuClicked();
    // The contact popup: a question by support mail or the transfer's support page.
    static void OnContactMenuClicked();
    // Asks first; yes deletes the downloaded data and the stored content versions and then says so.
    static void OnCacheClearMenuClicked();
};

}  // namespace Brevant::Core::Scene
