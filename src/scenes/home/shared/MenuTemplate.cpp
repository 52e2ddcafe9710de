/*
 * Builds the main menu and the other menu from lists of entries. Each entry pairs an object name
 * and a label key with a controller method, and grid turns the list into buttons, sizes the root
 * to fit and connects the clicks. The builders run through the Template objects that Menu and
 * Other return. BuildMenu also hands some of the made objects to the view, picking them by their
 * place in the list.
 */
#include "scenes/home/shared/MenuTemplate.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/shared/MenuController.h"
#include "scenes/home/shared/MenuLinks.h"
#include "scenes/home/shared/OptionTemplate.h"
#include "scenes/home/shared/UIPopupOtherMenuController.h"
#include "ui/common/LabelledButton.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::UI {
namespace {

constexpr float EntryWidth = 250.0f;
constexpr float EntryHeight = 76.0f;
constexpr float Gap = 16.0f;
constexpr float MarkSize = 24.0f;
constexpr Engine::Color EntryColor{0.55f, 0.62f, 0.85f, 1.0f};

// One button of a grid; the handler is a method of the controller type T, so one grid function
// serves both menus.
template <class T>
struct Entry {
    const char* name;
    const char* labelKey;
    void (T::*handler)();
};

// The entries two a row from the top, the contents as high as their rows; the objects in entry order.
template <class T>
std::vector<Engine::SceneObject*> grid(Engine::SceneObject& root, T* controller, const std::vector<Entry<T>>& entries) {
    // Adding one before halving rounds up, so an odd last entry gets a row of its own: 7 entries
    // make 4 rows, 12 make 6.
    const auto rows = static_cast<float>((entries.size() + 1) / 2);
    // There is a gap above, below and between the rows: 6 rows give 6 * 76 + 7 * 16 = 568.
    const float height = rows * EntryHeight + (rows + 1) * Gap;
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({2 * EntryWidth + 3 * Gap, height});
    std::vector<Engine::SceneObject*> made;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto column = static_cast<float>(i % 2);
        const auto row = static_cast<float>(i / 2);
        // Offsets run from the centre of the root. Columns 0 and 1 sit at x = -133 and 133. With 6
        // rows the first is at y = 284 - 16 - 38 = 230, and each further row is 92 lower, which
        // puts the last at -230.
        const Engine::Vec2 offset{(column - 0.5f) * (EntryWidth + Gap),
                                  height / 2 - Gap - EntryHeight / 2 - row * (EntryHeight + Gap)};
        UIButton* button = LabelledButton::Add(entries[i].name, root.GetTransform(), offset, {EntryWidth, EntryHeight},
                                               EntryColor, Localizer::LocalizeUtil::GetString(entries[i].labelKey), 26);
        // The click holds a Ref, not the bare pointer, so a button that outlives its controller
        // does nothing. The handler is copied, as the entry list is gone once the builder returns.
        button->Clicked.Connect([self = Engine::Ref<T>(controller), handler = entries[i].handler] {
            if (self) {
                (self.Get()->*handler)();
            }
        });
        made.push_back(button->GetSceneObject());
    }
    return made;
}

// A round mark at the achievements entry's left end, coloured by the game service's sign-in.
Engine::ImageWidget* signInMark(Engine::SceneObject& button) {
    Engine::SceneObject* mark = Engine::SceneObject::Create("GPSMark", button.GetTransform());
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(mark);
    rect->SetSizeDelta({MarkSize, MarkSize});
    // Relative to the button's centre: -125 + 16 + 12 = -97, which leaves one gap between the
    // button's left edge and the mark.
    rect->SetAnchoredPosition({-EntryWidth / 2 + Gap + MarkSize / 2, 0.0f});
    return mark->AddComponent<Engine::ImageWidget>();
}

}  // namespace

std::shared_ptr<Engine::Asset> MenuTemplate::Menu() {
    return std::make_shared<Engine::Template>("Menu", BuildMenu);
}

std::shared_ptr<Engine::Asset> MenuTemplate::Other() {
    return std::make_shared<Engine::Template>("MenuOther", BuildOther);
}

// MenuLinks must be bound before this is called, or the set holds only its first two templates.
std::vector<std::shared_ptr<Engine::Asset>> MenuTemplate::OtherSet() {
    std::vector<std::shared_ptr<Engine::Asset>> set{Other(), OptionTemplate::Make()};
    // Templates returns a vector by value, so moving its pointers out leaves the bound links
    // untouched.
    for (std::shared_ptr<Engine::Asset>& popup : MenuLinks::Templates()) {
        set.push_back(std::move(popup));
    }
    return set;
}

void MenuTemplate::BuildMenu(Engine::SceneObject& root) {
    // MenuController looks for this component on its own object to close the frame.
    root.AddComponent<UIPopupInner>();
    auto* controller = root.AddComponent<MenuController>();
    auto* view = root.AddComponent<MenuView>();
    controller->view = view;
    using M = MenuController;
    // The order here is the order on screen, and the lines after grid depend on it: Achievement
    // must stay second and CerealCode last.
    const std::vector<Entry<M>> entries{
        {"Profile", "PrefabMenu_0001", &M::OnProfileClick},
        {"Achievement", "PrefabMenu_0002", &M::OnMissionClick},
        {"Option", "PrefabMenu_0004", &M::OnOptionClick},
        {"Help", "PrefabMenu_0003", &M::OnHelpClick},
        {"Contact", "PrefabMenu_0005", &M::OnContactClick},
        {"Migration", "PrefabMenu_0012", &M::OnMigrationClick},
        {"Other", "PrefabMenu_0007", &M::OnOtherClick},
        {"WhatsStarlume", "PrefabMenu_0008", &M::OnWhatsStarlumeClick},
        {"OfficialPage", "PrefabMenu_0006", &M::OnOfficialTwitterClick},
        {"TicketExchange", "PrefabMenu_0010", &M::OnTicketTradeClick},
        {"TitleBack", "PrefabMenu_0011", &M::OnTitleBackClick},
        {"CerealCode", "PrefabMenu_0009", &M::OnCerealCodeClick},
    };
    const std::vector<Engine::SceneObject*> made = grid(root, controller, entries);
    view->achievementButton = made[1];
    view->gpsButtonImage = signInMark(*made[1]);
    // Being last, the serial-code entry can be hidden without leaving a hole between other
    // entries.
    view->cerealCodeButton = made.back();
}

void MenuTemplate::BuildOther(Engine::SceneObject& root) {
    root.AddComponent<UIPopupInner>();
    auto* controller = root.AddComponent<UIPopupOtherMenuController>();
    using O = UIPopupOtherMenuController;
    // Eight entries make 4 rows, so the root is 4 * 76 + 5 * 16 = 384 high. The returned objects
    // are not needed, since no view refers to them.
    grid<O>(root, controller,
            {
                {"TermsOfService", "PrefabMenu_0032", &O::OnClickTOS},
                {"TermsOfJuwel", "PrefabMenu_0033", &O::OnClickJOS},
                {"PrivacyPolicy", "PrefabMenu_0034", &O::OnClickPrivacyPolicy},
                {"PIPL", "PrefabMenu_0035", &O::OnClickPIPL},
                {"OperationPolicy", "PrefabMenu_0036", &O::OnClickOperationPolicy},
                {"License", "PrefabMenu_0037", &O::OnClickLicense},
                {"TransactionsLaw", "PrefabMenu_0038", &O::OnClickTransactionsLaw},
                {"Passbook", "PrefabMenu_0039", &O::OnClickPassbook},
            });
}

}  // namespace Brevant::UI
