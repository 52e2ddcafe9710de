#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Migration {

// The contents of the four transfer popups, as their scene asset sets hold them: the title's "Top" set
// has the transfer entry and its confirmation, the in-game menu's "Menu" set the issuing popups.
class MigrationTemplates {
public:
    // The catalog keys of the words over the code's and the password's fields.
    static constexpr const char* CodeCaption = "Migration_0002";
    static constexpr const char* PasswordCaption = "Migration_0003";

    static std::vector<std::shared_ptr<Engine::Asset>> TopSet();
    static std::vector<std::shared_ptr<Engine::Asset>> MenuSet();

    static void BuildRequestMigration(Engine::SceneObject& root);
    static void BuildRequestMigrationConfirm(Engine::SceneObject& root);
    static void BuildCodeIssuing(Engine::SceneObject& root);
    static void BuildCodeIssuingConfirm(Engine::SceneObject& root);
};

}  // namespace Brevant::Scenes::Migration
