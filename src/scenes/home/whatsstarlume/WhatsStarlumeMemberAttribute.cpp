/*
 * Switches the logos and the year label to one character's by running each set through showOnly,
 * which also hands back the widget left visible so that the year's text can be filled in.
 */
#include "scenes/home/whatsstarlume/WhatsStarlumeMemberAttribute.h"

#include <cstddef>
#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"

namespace Brevant::Scenes::Home {
namespace {

// Shows the widget at the one-based number alone of its set.
template <class Widget>
Widget* showOnly(const std::vector<Engine::Ref<Widget>>& set, std::int32_t number) {
    Widget* shown = nullptr;
    for (std::size_t i = 0; i < set.size(); ++i) {
        Widget* widget = set[i].Get();
        if (!widget) {
            continue;
        }
        // Number 2 shows index 1 and hides the rest; 0 compares against -1 and hides the whole
        // set.
        const bool show = static_cast<std::int32_t>(i) == number - 1;
        widget->GetSceneObject()->SetActive(show);
        if (show) {
            shown = widget;
        }
    }
    return shown;
}

}  // namespace

void WhatsStarlumeMemberAttribute::Show(const Data::TypeMap::MasterData::PersonalMst& personal) {
    showOnly(GroupLogos, personal.groupId);
    // showOnly returns null for an id outside the set or an empty entry, and then no text is set.
    if (Engine::TextWidget* year = showOnly(SchoolYear, personal.groupId)) {
        year->SetText(Solvane::CompositeFormat::Format(Localizer::LocalizeUtil::GetString(SchoolYearLabel),
                                                       personal.classId));
    }
    showOnly(UnitLogos, personal.unitId);
}

}  // namespace Brevant::Scenes::Home
