#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "ui/list/CommonUIList.h"
#include "ui/list/ScrollListItemBase.h"

namespace Brevant::Scenes::Friend {

// How the friend lists drive their recycling lists alike: every row bound once, its tap and long press
// handed on with its number, and a new count scrolled to once the frame has laid the list out.
class FriendListScroll {
public:
    using Forward = std::function<void(int)>;

    // selected and longPressed are asked for at each event, so that a view may set them later.
    template <class Row, class Owner>
    static void Bind(UI::CommonUIList& list, Engine::Ref<Owner> owner, Forward Owner::*selected,
                     Forward Owner::*longPressed, std::function<void(int, Row&)> onUpdateNumber) {
        for (Row* row : list.GetSceneObject()->GetComponentsInChildren<Row>(true)) {
            row->AddListener(UI::ScrollListItemBase::Listener::OnSelected, [owner, selected](int number) {
                if (owner && (owner.Get()->*selected)) {
                    (owner.Get()->*selected)(number);
                }
            });
            row->AddListener(UI::ScrollListItemBase::Listener::OnLongPressed, [owner, longPressed](int number) {
                if (owner && (owner.Get()->*longPressed)) {
                    (owner.Get()->*longPressed)(number);
                }
            });
            row->OnUpdateNumber = onUpdateNumber;
        }
        list.StartList(0);
    }

    // The view's tap and long press of a row handed to the controller's handlers while it lives.
    template <class View, class Owner>
    static void ForwardTo(View& view, Engine::Ref<Owner> owner, void (Owner::*selected)(int),
                          void (Owner::*longPressed)(int)) {
        view.OnSelected = [owner, selected](int index) {
            if (owner) {
                (owner.Get()->*selected)(index);
            }
        };
        view.OnLongPressed = [owner, longPressed](int index) {
            if (owner) {
                (owner.Get()->*longPressed)(index);
            }
        };
    }

    // The list's count set now, row `index` brought into view after the end of the frame by a routine
    // of `host`.
    static void ShowCount(Engine::Component& host, const Engine::Ref<UI::CommonUIList>& list, int count, int index);

private:
    static Engine::Routine scrollAfterFrame(Engine::Ref<UI::CommonUIList> list, int index);
};

}  // namespace Brevant::Scenes::Friend
