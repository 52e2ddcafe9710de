/*
 * Builds in code the object trees of two popups, the encore offer and the question asked before
 * jewels are spent. Each function returns a template with a builder that sizes the root, adds the
 * view and popup components, joins them, and then creates the texts and stores them in the view's
 * fields. Small helpers make the sized parts, and column and row layouts arrange them. The offer's
 * groups start inactive and stay so until the view's Init picks one.
 */
#include "puzzle/view/popup/UIPopupEncoreTemplate.h"

#include <string>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "puzzle/view/popup/UIPopupEncoreConfirm.h"
#include "puzzle/view/popup/UIPopupEncoreConfirmView.h"
#include "puzzle/view/popup/UIPopupJewelUseConfirm.h"
#include "puzzle/view/popup/UIPopupJewelUseConfirmView.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Puzzle {
namespace {

constexpr Engine::Color kEncoreText{0.25f, 0.2f, 0.15f, 1.0f};
constexpr Engine::Color kEncoreAttention{0.85f, 0.2f, 0.3f, 1.0f};
constexpr Engine::Color kEncoreLink{0.9f, 0.86f, 0.8f, 1.0f};
// Height of one text line. Group and root heights are multiples of it, so a change here resizes
// both popups.
constexpr float kEncoreLine = 36.0f;

Engine::SceneObject* encorePart(const std::string& name, Engine::Transform* parent, float width, float height) {
    Engine::SceneObject* made = Engine::SceneObject::Create(name, parent);
    Engine::LayoutRect::Ensure(made)->SetSize(width, height);
    return made;
}

Engine::TextWidget* encoreText(const std::string& name, Engine::Transform* parent, float width,
                         Engine::Color colour = kEncoreText) {
    auto* made = encorePart(name, parent, width, kEncoreLine)->AddComponent<Engine::TextWidget>();
    // The style is copied, changed and set back, so its fields other than size and colour keep the
    // widget's own values.
    Engine::TextStyle style = made->Style();
    style.size = 24;
    style.color = colour;
    made->SetStyle(style);
    return made;
}

// A caption and its value on one line.
Engine::TextWidget* encoreValueLine(const std::string& name, Engine::Transform* parent, const std::string& caption) {
    // Caption and value take 300 + 240 = 540 of the 560 width. The value's widget is the one
    // returned, as the caption's text is fixed here.
    Engine::SceneObject* line = encorePart(name + "Line", parent, UIPopupEncoreTemplate::Width, kEncoreLine);
    line->AddComponent<Engine::RowLayout>();
    encoreText(name + "Caption", line->GetTransform(), 300.0f)->SetText(caption);
    return encoreText(name, line->GetTransform(), 240.0f);
}

// The caller must pass as many lines as it adds rows, because nothing here measures the children.
Engine::SceneObject* encoreGroup(const std::string& name, Engine::Transform* parent, float lines) {
    Engine::SceneObject* made = encorePart(name, parent, UIPopupEncoreTemplate::Width, kEncoreLine * lines);
    made->AddComponent<Engine::ColumnLayout>();
    // Hidden from the start, so no group shows until showOnly activates the one it is given.
    made->SetActive(false);
    return made;
}

// The name is both the object's name and the visible text, so renaming a link changes what the
// player reads. The button is returned for the caller to connect.
UI::UIButton* encoreLink(const std::string& name, Engine::Transform* parent) {
    Engine::SceneObject* made = encorePart(name, parent, 260.0f, 40.0f);
    made->AddComponent<Engine::ImageWidget>()->SetColor(kEncoreLink);
    encoreText(name + "Text", made->GetTransform(), 260.0f)->SetText(name);
    return made->AddComponent<UI::UIButton>();
}

}  // namespace

std::shared_ptr<Engine::Template> UIPopupEncoreTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopupEncore", [](Engine::SceneObject& root) {
        // Six lines, 6 * 36 = 216, match the tallest group; that is enough because the view shows
        // at most one group at a time.
        Engine::LayoutRect::Ensure(&root)->SetSize(Width, kEncoreLine * 6.0f);
        root.AddComponent<UI::UIPopupInner>();
        root.AddComponent<Engine::ColumnLayout>();
        auto* view = root.AddComponent<UIPopupEncoreConfirmView>();
        auto* popup = root.AddComponent<UIPopupEncoreConfirm>();
        popup->popUpView = view;
        Engine::Transform* top = root.GetTransform();

        // Attention, extension and three value lines make the five rows. Names such as Extension
        // recur in the other groups, so the view's fields, not the names, tell the texts apart.
        Engine::SceneObject* byItem = encoreGroup("HighScoreByItem", top, 5.0f);
        view->highScoreByItem = byItem;
        view->attentionHighScoreByItem = encoreText("Attention", byItem->GetTransform(), Width, kEncoreAttention);
        view->extensionHighScoreByItem = encoreText("Extension", byItem->GetTransform(), Width);
        view->weeklyHighScoreByItem = encoreValueLine("WeeklyHighScore", byItem->GetTransform(), "Weekly");
        view->gameScoreByItem = encoreValueLine("GameScore", byItem->GetTransform(), "Score");
        view->hasItemsHighScore = encoreValueLine("Tickets", byItem->GetTransform(), "Tickets");

        // One row more than by ticket: the jewels held and the price take the place of the ticket
        // count.
        Engine::SceneObject* byJewel = encoreGroup("HighScoreByJewel", top, 6.0f);
        view->highScoreByJewel = byJewel;
        view->attentionHighScoreByCoin = encoreText("Attention", byJewel->GetTransform(), Width, kEncoreAttention);
        view->extensionHighScoreByCoin = encoreText("Extension", byJewel->GetTransform(), Width);
        view->weeklyHighScoreByCoin = encoreValueLine("WeeklyHighScore", byJewel->GetTransform(), "Weekly");
        view->gameScoreByCoin = encoreValueLine("GameScore", byJewel->GetTransform(), "Score");
        view->beforeTotalJewelScore = encoreValueLine("Jewels", byJewel->GetTransform(), "Jewels");
        view->needJewelsScore = encoreValueLine("Price", byJewel->GetTransform(), "Price");

        // Mission groups carry no attention or score rows, which leaves two rows by ticket and
        // three by jewels.
        Engine::SceneObject* missionByItem = encoreGroup("MissionProgressByItem", top, 2.0f);
        view->missionProgressByItem = missionByItem;
        view->extensionMissionByItem = encoreText("Extension", missionByItem->GetTransform(), Width);
        view->hasItemsMissionProgress = encoreValueLine("Tickets", missionByItem->GetTransform(), "Tickets");

        Engine::SceneObject* missionByJewel = encoreGroup("MissionProgressByJewel", top, 3.0f);
        view->missionProgressByJewel = missionByJewel;
        view->extensionMissionByCoin = encoreText("Extension", missionByJewel->GetTransform(), Width);
        view->beforeTotalJewelMission = encoreValueLine("Jewels", missionByJewel->GetTransform(), "Jewels");
        view->needJewelMission = encoreValueLine("Price", missionByJewel->GetTransform(), "Price");
    });
}

std::shared_ptr<Engine::Template> UIPopupEncoreTemplate::MakeConfirmation() {
    return std::make_shared<Engine::Template>("UIPopupEncoreConfirmation", [](Engine::SceneObject& root) {
        // Seven lines give 252; the four text rows and the links row need 4 * 36 + 40 = 184 of it.
        Engine::LayoutRect::Ensure(&root)->SetSize(Width, kEncoreLine * 7.0f);
        root.AddComponent<UI::UIPopupInner>();
        root.AddComponent<Engine::ColumnLayout>();
        auto* view = root.AddComponent<UIPopupJewelUseConfirmView>();
        auto* popup = root.AddComponent<UIPopupJewelUseConfirm>();
        // Required by UIPopupJewelUseConfirm::Create, which destroys the contents and returns none
        // when popUpView is unset.
        popup->popUpView = view;
        Engine::Transform* top = root.GetTransform();
        view->needJewels = encoreValueLine("Price", top, "Price");
        view->hasJewels = encoreValueLine("Jewels", top, "Jewels");
        // Before, arrow and after share one parent, kept as rootFree, so that the view can hide
        // them together when the free balance does not change.
        Engine::SceneObject* free = encorePart("FreeRow", top, Width, kEncoreLine);
        free->AddComponent<Engine::RowLayout>();
        view->rootFree = free;
        view->beforeFreeJewels = encoreText("FreeBefore", free->GetTransform(), 200.0f);
        encoreText("FreeArrow", free->GetTransform(), 60.0f)->SetText(">");
        view->afterFreeJewles = encoreText("FreeAfter", free->GetTransform(), 200.0f);
        // Has a root of its own, so the paid row is shown or hidden independently of the free one.
        Engine::SceneObject* paid = encorePart("PaidRow", top, Width, kEncoreLine);
        paid->AddComponent<Engine::RowLayout>();
        view->rootPaid = paid;
        view->beforeCompensationJewels = encoreText("PaidBefore", paid->GetTransform(), 200.0f);
        encoreText("PaidArrow", paid->GetTransform(), 60.0f)->SetText(">");
        view->afterCompensationJewels = encoreText("PaidAfter", paid->GetTransform(), 200.0f);
        Engine::SceneObject* links = encorePart("Links", top, Width, 40.0f);
        links->AddComponent<Engine::RowLayout>();
        // The click handlers hold a Ref and test it rather than keep the raw pointer, so a click
        // that finds the popup gone does nothing.
        const Engine::Ref<UIPopupJewelUseConfirm> self(popup);
        encoreLink("GoldHistory", links->GetTransform())->Clicked.Connect([self] {
            if (self) {
                self->OnGoldHistoryButtonCliked();
            }
        });
        encoreLink("TransactionTerms", links->GetTransform())->Clicked.Connect([self] {
            if (self) {
                self->OnTransactionTermsButtonClicked();
            }
        });
    });
}

}  // namespace Brevant::Scenes::Puzzle
