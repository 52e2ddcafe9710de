/*
 * Checks how a maintenance window becomes one display string, with the period on the first line
 * and the detail below it.
 */
#include "network/wrapper/MaintenanceDialog.h"

#include <gtest/gtest.h>

#include "network/wrapper/MaintenanceRes.h"

namespace NetworkTests {
namespace {

using Brevant::Core::Manager::MaintenanceDialog;
using Brevant::Data::TypeMap::MaintenanceRes;

TEST(MaintenanceDialogTest, TheWindowAndItsDetailInOneText) {
    // The detail holds a backslash and an n as two characters; Text turns them into a real line
    // break.
    MaintenanceRes::ServerState window{"2030/01/01 10:00", "2030/01/01 12:00",
                                       "サーバー作業\\n再開をお待ちください"};
    EXPECT_EQ(MaintenanceDialog::Text(window),
              "2030/01/01 10:00～2030/01/01 12:00\nサーバー作業\n再開をお待ちください");
    window.endTime.clear();
    EXPECT_EQ(MaintenanceDialog::Text(window), "2030/01/01 10:00～未定\nサーバー作業\n再開をお待ちください");
}

}  // namespace
}  // namespace NetworkTests
