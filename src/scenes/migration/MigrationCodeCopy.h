#pragma once

#include <string>

namespace Brevant::Scenes::Migration {

// Puts the shown transfer code on the device's clipboard and says so.
void CopyMigrationCode(const std::string& code);

}  // namespace Brevant::Scenes::Migration
