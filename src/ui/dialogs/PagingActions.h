#pragma once

#include "engine/core/Ref.h"
#include "ui/popup/UIPopupFramePrefabBase.h"

namespace Brevant::UI {

// Puts a paged dialog's Next and Back on its frame's Yes and No, so that Yes never closes the frame.
// The dialog may be gone by the time a button is pressed.
template <class T>
void BindPaging(UIPopupFramePrefabBase::ClassDataBase& data, Engine::Ref<T> pager) {
    data.actionYes = [pager] {
        if (pager) {
            pager->OnClickNext();
        }
    };
    data.actionNo = [pager] {
        if (pager) {
            pager->OnClickBack();
        }
    };
    data.IsYesToClose = false;
}

}  // namespace Brevant::UI
