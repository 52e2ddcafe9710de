#pragma once

#include <functional>
#include <string>

#include "scenes/migration/CodeIssuingConfirmView.h"
#include "ui/controllers/UIController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Migration {

// The last step of issuing: the code with its copy button; closing it closes the issuing popup too.
class CodeIssuingConfirmController
    : public UI::UIController<UI::UITouchCheck::Context, CodeIssuingConfirmView> {
public:
    static constexpr const char* PrefabPath = "Menu/CodeIssuingConfirm";

    // None, with a warning, when the template is missing or cannot be framed.
    static CodeIssuingConfirmController* Open(const std::string& migrationCode,
                                              std::function<void()> OnClosed);
    void OnCopyClicked();
};

}  // namespace Brevant::Scenes::Migration
