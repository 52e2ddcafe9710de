/*
 * Builds the widget trees of the service-end popups in code and packs them as named templates.
 * TopSet pairs each popup's prefab path with its builder; a builder adds the controller to the
 * root, creates the texts, fields and buttons through a TitlePopupColumn, and stores the pointers
 * that the controller or its view needs later. ServiceEndPopup::Copy then finds the controller on
 * the instantiated root, so a builder must put it there and not on a child.
 */
#include "framework/serviceend/ServiceEndTemplates.h"

#include <string>

#include "framework/serviceend/UIPopupAppCloseController.h"
#include "framework/serviceend/UIPopupRepaymentAttentionController.h"
#include "framework/serviceend/UIPopupRepaymentEndController.h"
#include "framework/serviceend/UIPopupRepaymentFormController.h"
#include "framework/serviceend/UIPopupTitleContactController.h"
#include "framework/startup/TitlePopupColumn.h"

namespace Brevant::Core::Scene {
namespace {

// Shared by the three comment texts that are built empty; the contact chooser's fixed comment
// takes the column's default height.
constexpr float kCommentHeight = 200.0f;

// The last path segment, as a scene asset set names its entries.
std::string entryName(const char* prefabPath) {
    // For "Top/UIPopupAppClose" the slash is at index 3, so the name starts at 4 and is
    // "UIPopupAppClose". Without a slash rfind returns npos, and npos + 1 wraps to 0, which keeps
    // the whole path.
    const std::string path(prefabPath);
    return path.substr(path.rfind('/') + 1);
}

// build is a plain function pointer, so a builder has to be a static member or a free function; a
// capturing lambda would not convert.
std::shared_ptr<Engine::Asset> entry(const char* prefabPath, void (*build)(Engine::SceneObject&)) {
    return std::make_shared<Engine::Template>(entryName(prefabPath), build);
}

}  // namespace

// Each path must stand beside the builder that adds the controller declaring that path. With a
// wrong pairing Copy would not find its component and would destroy the copy with a warning.
std::vector<std::shared_ptr<Engine::Asset>> ServiceEndTemplates::TopSet() {
    return {entry(UIPopupAppCloseController::PrefabPath, BuildAppClose),
            entry(UIPopupRepaymentAttentionController::PrefabPath, BuildRepaymentAttention),
            entry(UIPopupRepaymentFormController::PrefabPath, BuildRepaymentForm),
            entry(UIPopupRepaymentEndController::PrefabPath, BuildRepaymentEnd),
            entry(UIPopupTitleContactController::PrefabPath, BuildTitleContact)};
}

void ServiceEndTemplates::BuildAppClose(Engine::SceneObject& root) {
    TitlePopupColumn column(root);
    auto* controller = root.AddComponent<UIPopupAppCloseController>();
    auto* view = root.AddComponent<UIPopupAppCloseView>();
    // queryBalance fills the notice through this link and skips the update when it is not set.
    controller->view = view;
    view->textComment = column.Text("Comment", "", kCommentHeight);
    // This wording stays unless SetData gets a parsed end time to put in its place.
    view->textLimit = column.Text("Limit", "返金申請フォーム設置期間は未定です");
    // The player id and the jewel count hang under one block, so SetData can show or hide both
    // with a single SetActive.
    Engine::SceneObject* block = column.Block("IdBlock");
    view->objIdBlock = block;
    view->textUserId = column.Text("UserId", "", 56.0f, block);
    view->textJewel = column.Text("Jewel", "", 56.0f, block);
    column.Button("Contact", "お問い合わせ",
                  TitlePopupColumn::Bound(controller, &UIPopupAppCloseController::OnClickContact));
    column.Button("Repayment", "返金申請",
                  TitlePopupColumn::Bound(controller, &UIPopupAppCloseController::OnClickRepayment));
}

void ServiceEndTemplates::BuildRepaymentAttention(Engine::SceneObject& root) {
    using Controller = UIPopupRepaymentAttentionController;
    TitlePopupColumn column(root);
    auto* controller = root.AddComponent<Controller>();
    // This popup has no separate view component; the controller holds its text itself.
    controller->textComment = column.Text("Comment", "", kCommentHeight);
    column.Button("Terms", "利用規約", TitlePopupColumn::Bound(controller, &Controller::OnClickeTerms));
    column.Button("JewelTerms", "資金決済法に基づく表示",
                  TitlePopupColumn::Bound(controller, &Controller::OnClickJewelTerm));
    column.Button("PrivacyPolicy", "プライバシーポリシー",
                  TitlePopupColumn::Bound(controller, &Controller::OnClickPrivacyPolicy));
    column.Button("LawInfo", "特定商取引法に基づく表記",
                  TitlePopupColumn::Bound(controller, &Controller::OnClickLawInfo));
    column.Button("Repayment", "返金申請へ進む",
                  TitlePopupColumn::Bound(controller, &Controller::OnClickRepayment));
}

void ServiceEndTemplates::BuildRepaymentForm(Engine::SceneObject& root) {
    TitlePopupColumn column(root);
    auto* controller = root.AddComponent<UIPopupRepaymentFormController>();
    auto* view = root.AddComponent<UIPopupRepaymentFormView>();
    controller->view = view;
    view->textRepayment = column.Text("Repayment", "");
    // The label's pointer is dropped because its wording is fixed; the view keeps only the field
    // that follows.
    column.Text("MailLabel", "メールアドレス");
    view->inputMail = column.Field("InputMail");
    column.Text("MailLabel2", "メールアドレス（確認）");
    // The confirmation has a field and an object name of its own, so the view can tell the two
    // entries apart.
    view->inputMail2 = column.Field("InputMail2");
    column.Button("Send", "申請する",
                  TitlePopupColumn::Bound(controller, &UIPopupRepaymentFormController::OnClickRepayment));
}

void ServiceEndTemplates::BuildRepaymentEnd(Engine::SceneObject& root) {
    TitlePopupColumn column(root);
    auto* controller = root.AddComponent<UIPopupRepaymentEndController>();
    // The texts of this step all start empty, and the pointers stored on the controller are the
    // way to fill them. No button is added here, so nothing in this builder calls back into the
    // controller.
    controller->textComment = column.Text("Comment", "", kCommentHeight);
    controller->textID = column.Text("ID", "");
    controller->textPass = column.Text("Pass", "");
    controller->textMoney = column.Text("Money", "");
    controller->textAdress = column.Text("Adress", "");
}

void ServiceEndTemplates::BuildTitleContact(Engine::SceneObject& root) {
    using Controller = UIPopupTitleContactController;
    TitlePopupColumn column(root);
    auto* controller = root.AddComponent<Controller>();
    // The wording is complete at build time, unlike the comments of the other popups, which are
    // left empty here.
    controller->textComment = column.Text("Comment", "お問い合わせ内容をお選びください");
    column.Button("NormalContact", "通常お問い合わせ",
                  TitlePopupColumn::Bound(controller, &Controller::OnClickNormalContact));
    column.Button("Repayment", "返金に関するお問い合わせ",
                  TitlePopupColumn::Bound(controller, &Controller::OnClickRepayment));
}

}  // namespace Brevant::Core::Scene
