/*
 * Builds the contents of the four transfer popups in code. TopSet and MenuSet pair each entry's
 * name with its build function, and each build function adds a controller and a view, links them
 * and lays out the rows. The controllers' Open methods refuse a copy whose view or needed widgets
 * are not set, so each builder must fill those references. Within one popup, the same row count
 * must go to contents and to every row helper, since the size and the positions both come from it.
 */
#include "scenes/migration/MigrationTemplates.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/TextField.h"
#include "scenes/migration/CodeIssuingConfirmController.h"
#include "scenes/migration/CodeIssuingController.h"
#include "scenes/migration/RequestMigrationConfirmController.h"
#include "scenes/migration/RequestMigrationController.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Migration {
namespace {

// The last path segment, as a scene asset set names its entries.
std::string entryName(const char* prefabPath) {
    const std::string path(prefabPath);
    // "Menu/CodeIssuing" gives "CodeIssuing". Without a slash, rfind returns npos, which wraps to
    // 0 when 1 is added, so the whole path is kept.
    return path.substr(path.rfind('/') + 1);
}

// The contents are laid out in the popups' shared palette, a row of 60 per line from the top.
constexpr float kWidth = 560.0f;
constexpr float kRow = 60.0f;
// Leaves 80 of the width free, 40 on each side of a line centred at x 0.
constexpr float kLineWidth = 480.0f;
constexpr int kFontSize = 26;
constexpr Engine::Color kFieldColor{1.0f, 1.0f, 1.0f, 1.0f};

// The height of a row's centre, measured from the middle of the contents with up as positive. Four
// rows give 90, 30, -30 and -90; a single row gives 0.
float rowY(int rows, int row) {
    return (static_cast<float>(rows) / 2.0f - static_cast<float>(row) - 0.5f) * kRow;
}

void contents(Engine::SceneObject& root, int rows) {
    // Four rows make 560 by 240, so the top row, centred at 90 and 60 high, ends exactly at the
    // upper edge of 120.
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({kWidth, static_cast<float>(rows) * kRow});
}

// The label is left without text; the controllers' Open paths write it once the values are known.
Engine::TextWidget* label(Engine::SceneObject& root, const char* name, int rows, int row) {
    return UI::PopupTemplateParts::Text(name, root.GetTransform(), {0.0f, rowY(rows, row)}, {kLineWidth, kRow},
                                        kFontSize);
}

// The words are looked up once, while the contents are built. All captions share one object name,
// so a popup with two of them cannot tell them apart by it.
void caption(Engine::SceneObject& root, const char* key, int rows, int row) {
    label(root, "Caption", rows, row)->SetText(Localizer::LocalizeUtil::GetString(key));
}

// A white box that a tap focuses, showing what is typed into it.
Engine::TextField* field(Engine::SceneObject& root, const char* name, int rows, int row) {
    // The box is 8 lower than its row, which keeps it 4 clear of the row's edge above and below.
    Engine::ImageWidget* box = UI::PopupTemplateParts::Image(name, root.GetTransform(), {0.0f, rowY(rows, row)},
                                                             {kLineWidth, kRow - 8.0f}, kFieldColor);
    auto* input = box->GetSceneObject()->AddComponent<Engine::TextField>();
    // The typed text is a child of the box and 24 narrower, 456 against 480, which leaves 12 at
    // either side.
    input->SetTextDisplay(UI::PopupTemplateParts::Text("Text", box->GetTransform(), {0.0f, 0.0f},
                                                       {kLineWidth - 24.0f, kRow - 8.0f}, kFontSize));
    return input;
}

}  // namespace

// The names are taken from the controllers' PrefabPath, so a changed path changes the entry with
// it. The folder part is dropped, so it has to agree with the set the entry is put in.
std::vector<std::shared_ptr<Engine::Asset>> MigrationTemplates::TopSet() {
    return {std::make_shared<Engine::Template>(entryName(RequestMigrationController::PrefabPath),
                                               BuildRequestMigration),
            std::make_shared<Engine::Template>(entryName(RequestMigrationConfirmController::PrefabPath),
                                               BuildRequestMigrationConfirm)};
}

std::vector<std::shared_ptr<Engine::Asset>> MigrationTemplates::MenuSet() {
    return {
        std::make_shared<Engine::Template>(entryName(CodeIssuingController::PrefabPath), BuildCodeIssuing),
        std::make_shared<Engine::Template>(entryName(CodeIssuingConfirmController::PrefabPath),
                                           BuildCodeIssuingConfirm)};
}

void MigrationTemplates::BuildRequestMigration(Engine::SceneObject& root) {
    auto* controller = root.AddComponent<RequestMigrationController>();
    auto* view = root.AddComponent<RequestMigrationView>();
    // Open tests this link first and refuses the copy without it.
    controller->view = view;
    // Kept in the view because Yes is switched on and off through it as the player types.
    view->inner = root.AddComponent<UI::UIPopupInner>();
    contents(root, 4);
    caption(root, CodeCaption, 4, 0);
    // The captions take rows 0 and 2, and each field sits in the row under its caption.
    view->MigrationCodeText = field(root, "MigrationCode", 4, 1);
    caption(root, PasswordCaption, 4, 2);
    view->PasswordInputField = field(root, "Password", 4, 3);
    view->PasswordInputField->SetContentType(Engine::FieldContent::Password);
}

void MigrationTemplates::BuildRequestMigrationConfirm(Engine::SceneObject& root) {
    auto* controller = root.AddComponent<RequestMigrationConfirmController>();
    auto* view = root.AddComponent<RequestMigrationConfirmView>();
    controller->view = view;
    // Not kept in the view, since this popup never switches its Yes button.
    root.AddComponent<UI::UIPopupInner>();
    contents(root, 2);
    // The paid balance is above the free one; Open fills in both.
    view->chargeValue = label(root, "ChargeValue", 2, 0);
    view->freeValue = label(root, "FreeValue", 2, 1);
}

void MigrationTemplates::BuildCodeIssuing(Engine::SceneObject& root) {
    auto* controller = root.AddComponent<CodeIssuingController>();
    auto* view = root.AddComponent<CodeIssuingView>();
    controller->view = view;
    view->inner = root.AddComponent<UI::UIPopupInner>();
    contents(root, 3);
    // A label rather than a field, as the code is shown here and not typed. The three rows lie at
    // 60, 0 and -60.
    view->MigrationCodeText = label(root, "MigrationCode", 3, 0);
    caption(root, PasswordCaption, 3, 1);
    view->PasswordInputField = field(root, "Password", 3, 2);
    view->PasswordInputField->SetContentType(Engine::FieldContent::Password);
}

void MigrationTemplates::BuildCodeIssuingConfirm(Engine::SceneObject& root) {
    auto* controller = root.AddComponent<CodeIssuingConfirmController>();
    auto* view = root.AddComponent<CodeIssuingConfirmView>();
    controller->view = view;
    root.AddComponent<UI::UIPopupInner>();
    contents(root, 1);
    // The only row, so the code sits in the middle of the contents.
    view->MigrationCodeText = label(root, "MigrationCode", 1, 0);
}

}  // namespace Brevant::Scenes::Migration
