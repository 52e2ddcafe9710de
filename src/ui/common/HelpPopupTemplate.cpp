/*
 * Builds the help popup: a clipped scroll area with a row for the pages, and templates for the two
 * kinds of page, content and subject. Build connects the help component, its view, the popup inner
 * part and the centring component, but makes no page itself. A content page holds two picture
 * places and a text; a subject page holds a heading that rises while the page fades in. Both kinds
 * take their size from pageSize, so they can stand mixed in one row and each fill the window.
 */
#include "ui/common/HelpPopupTemplate.h"

#include <memory>
#include <string>

#include "engine/layout/FitToContent.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Template.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "ui/common/TemplateText.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupHelp.h"
#include "ui/popup/UIPopupHelpPage.h"
#include "ui/popup/UIPopupHelpSubject.h"
#include "ui/popup/UIPopupHelpView.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/CenterOnChild.h"

namespace Brevant::UI {
namespace {
namespace HelpParts {

const Engine::Color kInk{0.25f, 0.2f, 0.15f, 1.0f};

// A child of `parent` centred `y` above the parent's centre.
Engine::SceneObject* part(Engine::SceneObject& parent, const std::string& name, float y, float width,
                          float height) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, parent.GetTransform());
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(object);
    rect->SetSize(width, height);
    rect->SetAnchoredPosition({0.0f, y});
    return object;
}

// Sets the size twice on purpose: on the rectangle for the page itself, and as the preferred size
// from which the row and its fitting take their widths.
void pageSize(Engine::SceneObject& page) {
    Engine::LayoutRect::Ensure(&page)->SetSize(HelpPopupTemplate::PageWidth, HelpPopupTemplate::PageHeight);
    page.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(HelpPopupTemplate::PageWidth,
                                                               HelpPopupTemplate::PageHeight);
}

}  // namespace HelpParts
}  // namespace

void HelpPopupTemplate::BuildContentPage(Engine::SceneObject& page) {
    HelpParts::pageSize(page);
    auto* content = page.AddComponent<UIPopupHelpPage>();
    // The picture spans -80 to 200 in height and the text ground below it -198 to -102, which
    // leaves 22 units between them.
    content->image =
        HelpParts::part(page, "Image", 60.0f, 280.0f, 280.0f)->AddComponent<Engine::ImageWidget>();
    // This picture nearly fills the page, 10 units short of each edge, so it shares its space with
    // both the smaller picture and the text.
    content->imageL = HelpParts::part(page, "ImageL", 0.0f, PageWidth - 20.0f, PageHeight - 20.0f)
                          ->AddComponent<Engine::ImageWidget>();
    Engine::SceneObject* textBg = HelpParts::part(page, "TextBg", -150.0f, PageWidth - 40.0f, 96.0f);
    content->bgText = textBg->AddComponent<Engine::ImageWidget>();
    content->bgText->SetColor({1.0f, 0.97f, 0.9f, 1.0f});
    Engine::TextStyle style = TemplateText::Style(28, Engine::TextAlignment::MidlineCenter, HelpParts::kInk);
    // Wrapping is set on the style before it is applied, so that a long text breaks within the
    // box's width instead of running past it.
    style.horizontalOverflow = Engine::HorizontalOverflow::Wrap;
    // A child of the ground, so y 0 is the ground's middle: 88 within 96 leaves 4 units above and
    // below, and the width 10 on either side.
    content->text =
        HelpParts::part(*textBg, "Text", 0.0f, PageWidth - 60.0f, 88.0f)->AddComponent<Engine::TextWidget>();
    content->text->SetStyle(style);
}

void HelpPopupTemplate::BuildSubjectPage(Engine::SceneObject& page) {
    HelpParts::pageSize(page);
    auto* subject = page.AddComponent<UIPopupHelpSubject>();
    // The group sits on the page, not on the heading, so its opacity covers everything the page
    // holds.
    subject->canvasGroup = page.AddComponent<Engine::OpacityGroup>();
    Engine::SceneObject* heading = HelpParts::part(page, "Heading", 0.0f, PageWidth - 40.0f, 80.0f);
    subject->txtSubject =
        TemplateText::Add(*heading, 40, Engine::TextAlignment::MidlineCenter, HelpParts::kInk);
    auto* rise = heading->AddComponent<PopUpAnimeParameter>();
    Common::PopUp::PopUpAnimData::Tween::Postion move;
    move.Duration = 0.3f;
    move.EaseType = Engine::Ease::OutQuad;
    // The heading starts 40 units low and ends at 0, where part placed it. OutQuad is quick first
    // and slow at the end: halfway, after 0.15 s, three quarters are done and the heading is at
    // -10.
    move.From = {0.0f, -40.0f};
    move.To = {0.0f, 0.0f};
    rise->AnimData.EntryPosition.push_back(move);
    Common::PopUp::PopUpAnimData::Tween::Alpha fade;
    // As long as the move, so that the heading is fully visible just as it comes to rest; change
    // the two durations together.
    fade.Duration = 0.3f;
    fade.From = 0.0f;
    fade.To = 1.0f;
    rise->AnimData.EntryAlpha.push_back(fade);
    // the fade brings up the page's own group, which its Init and each centring set clear
    rise->targetCanvasGroup = subject->canvasGroup;
    subject->parameter = rise;
}

void HelpPopupTemplate::Build(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSize(PageWidth, PageHeight);
    auto* view = root.AddComponent<UIPopupHelpView>();
    view->popupInner = root.AddComponent<UIPopupInner>();
    auto* help = root.AddComponent<UIPopupHelp>();
    help->view = view;

    Engine::SceneObject* area = HelpParts::part(root, "Scroll", 0.0f, PageWidth, PageHeight);
    // The pages beside the one shown lie outside the popup: they are cut off at its edges.
    area->AddComponent<Engine::ClipRect>();
    auto* scroll = area->AddComponent<Engine::ScrollArea>();
    Engine::SceneObject* grid = Engine::SceneObject::Create("Grid", area->GetTransform());
    // The row starts at the middle, so that an offset of minus half a page centres the first page.
    Engine::LayoutRect* row = Engine::LayoutRect::Ensure(grid);
    // Pivot x 0 keeps the row's left edge in place, so added pages widen it to the right only and
    // the first page's offset stays the same.
    row->SetPivot({0.0f, 0.5f});
    // The width is only a start, since the fitting below replaces it: three pages side by side
    // make it 3 * PageWidth. The height is left unconstrained there and stays as set here.
    row->SetSize(PageWidth, PageHeight);
    scroll->SetContent(row);
    grid->AddComponent<Engine::RowLayout>();
    // as wide as its pages side by side, each its full width: a row held to one page's width squeezed them
    grid->AddComponent<Engine::FitToContent>()->SetFit(Engine::FitMode::PreferredSize, Engine::FitMode::Unconstrained);
    view->transGrid = grid->GetTransform();
    view->center = area->AddComponent<CenterOnChild>();
    // The centring component is given the scroll area it works on, which lies on the same object
    // and has the row as its content.
    view->center->scrollRect = scroll;
    // The view gets the two page kinds as separate templates, so either can be made as often as
    // needed, each time with its own widgets.
    view->contentPrefab = std::make_shared<Engine::Template>("HelpPage", BuildContentPage);
    view->subjectPrefab = std::make_shared<Engine::Template>("HelpSubject", BuildSubjectPage);
}

}  // namespace Brevant::UI
