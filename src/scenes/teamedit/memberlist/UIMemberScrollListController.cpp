/*
 * Joins the list's model and view to its touch area, slider, switches and filter popup. Init has
 * to come first: it makes the model, which methods such as onDrag and SetUnit use without a test.
 * Drags and slider moves both end in slideTo, which changes the page between the two halves of the
 * slide. The filter popup and switches end in onFilter, which saves, filters and sorts again, and
 * redraws. isOtherScrolling is shared between these paths and makes OnChangeScroll ignore the
 * slider while code moves it or a page is turning.
 */
#include "scenes/teamedit/memberlist/UIMemberScrollListController.h"

#include <algorithm>
#include <cmath>

#include "assets/soundmanager/SoundManager.h"
#include "engine/widgets/SliderWidget.h"
#include "player/DataManager.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/pregame/touch/TouchEventSender.h"
#include "scenes/teamedit/memberlist/UIMemberRoot.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListView.h"
#include "scenes/teamedit/memberlist/UIToggleButton.h"
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterController.h"
#include "storage/kvs/KvsManager.h"
#include "ui/tweeners/UITweenerOutIn.h"

namespace Brevant::Scenes::TeamEdit::MemberScrollList {

using Core::Manager::DataManager;
using Core::Manager::KvsManager;
using Result = UI::DragDiscriminator::ResultDirection;
using Sort = App::PreGame::MemberSort::Sort;

bool UIMemberScrollListController::tutorialRunning() {
    return !DataManager::Instance().Tutorial().IsTutorialEnd;
}

void UIMemberScrollListController::Init(std::shared_ptr<App::ClientData::Prefs::MemberFilter> missionFilter,
                                        UIMemberElement::OpenInfo delegateOpenMemberInfo,
                                        UIMemberElement::CreateDragging delegateCreateDraggingUnit,
                                        UIMemberElement::OpenInfo delegateOpenMemberInfoMust) {
    model = std::make_unique<UIMemberScrollListModel>(std::move(missionFilter), GroupSize, enableDragAmount);
    const Engine::Ref<UIMemberScrollListController> self(this);
    if (view) {
        // The view only borrows the model, and has to have it before SetMembers draws; this
        // controller stays the owner.
        view->model = model.get();
        if (view->memberRoot) {
            view->memberRoot->CreateChildren(GroupSize, touchEventSender.Get(), std::move(delegateOpenMemberInfo),
                                             std::move(delegateCreateDraggingUnit),
                                             std::move(delegateOpenMemberInfoMust));
        }
        view->SetMembers();
        if (view->missionFilter) {
            // Hidden at first, and shown again near the end of Init only when the model has a
            // limitation and its mission filter really filters.
            view->missionFilter->GetSceneObject()->SetActive(false);
        }
        view->SetFilterButtonText(model->MemberSort.CurrentSortType);
        // The switch stands for "all", the reverse of IsHaveMember. It is locked when another
        // filter is on or the sort is not by costume.
        view->SetOnlyHadMemberSwitch(!model->MemberFilter.IsHaveMember,
                                     model->MemberFilter.IsFiltering() ||
                                         model->MemberSort.CurrentSortType != Sort::Costume,
                                     tutorialRunning());
    }
    if (touchEventSender) {
        // The connection is kept so that OnDestroy can undo it, and the callback tests its Ref in
        // case the controller has gone.
        dragListener = touchEventSender->EventOnDrag.Connect([self](Engine::Vec2 delta) {
            if (self) {
                self->onDrag(delta);
            }
        });
        dragEndListener = touchEventSender->EventOnDragEnd.Connect([self] {
            if (self) {
                // Resetting at the end of a drag lets the next one be judged on its own.
                self->model->DragDiscriminator.Reset();
            }
        });
    }
    if (sliderScroll) {
        sliderListener = sliderScroll->ValueChanged.Connect([self](float value) {
            if (self) {
                self->OnChangeScroll(value);
            }
        });
    }
    setSlider();
    if (view && view->missionFilter && model->HasLimitation() && model->MissionFilter->IsFilteringForMission()) {
        view->missionFilter->GetSceneObject()->SetActive(true);
        view->missionFilter->Init([self] {
            if (self) {
                self->OnClickMissionFilter();
            }
        });
    }
    if (view && view->missionFilter) {
        view->missionFilter->SetToggle(model->IsUseMissionFilter());
    }
}

void UIMemberScrollListController::SetDragDiscriminator(UI::DragDiscriminator::Direction direction) {
    // A fresh discriminator replaces the one in the model, so what it had gathered from a drag
    // under way is dropped.
    model->DragDiscriminator = UI::DragDiscriminator(direction, enableDragAmount);
}

void UIMemberScrollListController::setSlider() {
    if (!sliderScroll || !model) {
        return;
    }
    // Changing the range or value can raise ValueChanged, which Init connects to OnChangeScroll;
    // the flag keeps that from starting a page turn.
    isOtherScrolling = true;
    sliderScroll->SetWholeNumbers(true);
    // Pages count from 0, so three pages give a range of 0 to 2. With no pages the max keeps the
    // top at 0 instead of -1.
    sliderScroll->SetRange(0.0f, static_cast<float>(std::max(model->PageCount - 1, 0)));
    sliderScroll->SetValue(static_cast<float>(model->CurrentPageIndex));
    // This clears the flag whatever it was before, so a caller in the middle of a slide has to set
    // it again.
    isOtherScrolling = false;
}

void UIMemberScrollListController::onDrag(Engine::Vec2 delta) {
    // Left and up both mean the next page, right and down the one before, so the same switch
    // serves a list dragged either way.
    switch (model->DragDiscriminator.Drag(delta)) {
        case Result::Left:
        case Result::Up:
            tryTween(1);
            return;
        case Result::Right:
        case Result::Down:
            tryTween(-1);
            return;
        default:
            return;
    }
}

void UIMemberScrollListController::tryTween(std::int32_t direction) {
    const std::int32_t target = model->CurrentPageIndex + direction;
    // A turn is refused while a member is being dragged, the information panel is open, a slide is
    // running or the tutorial is on. The pages do not wrap: from page 0 of 3 a step back gives -1,
    // from page 2 a step on gives 3, and both stop here.
    if (isDraggingChara || UI::MemberInfomation::UIMemberInfomationController::Current() ||
        (view && view->tweener && view->tweener->IsTweening) || tutorialRunning() || target < 0 ||
        target >= model->PageCount) {
        return;
    }
    slideTo(direction, target);
}

void UIMemberScrollListController::OnChangeScroll(float value) {
    if (isOtherScrolling || tutorialRunning() || (view && view->tweener && view->tweener->IsTweening)) {
        return;
    }
    // setSlider asks for whole numbers, so the cast drops no fraction.
    const auto target = static_cast<std::int32_t>(value);
    if (target == model->CurrentPageIndex) {
        return;
    }
    // The slider can jump several pages. From page 1 to page 4 the difference is 3, and slideTo
    // uses only its sign to pick the side.
    slideTo(target - model->CurrentPageIndex, target);
}

void UIMemberScrollListController::slideTo(std::int32_t direction, std::int32_t target) {
    // From here until the finished step, slider moves are ignored and the cells take no tap, long
    // press or drag out.
    isOtherScrolling = true;
    EnableTouch(false);
    const Engine::Ref<UIMemberScrollListController> self(this);
    // Runs between the two halves of the slide, so the cells are refilled while the row is out of
    // view. The index has to change before the slider and the view are brought up to date from the
    // model.
    auto movedOut = [self, target] {
        if (!self) {
            return;
        }
        Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeScroll);
        self->model->SetPageIndex(target);
        self->setSlider();
        // setSlider has just cleared the flag, but the row has still to slide in.
        self->isOtherScrolling = true;
        if (self->view) {
            self->view->SetMembers();
        }
    };
    auto finished = [self] {
        if (!self) {
            return;
        }
        self->EnableTouch(true);
        self->isOtherScrolling = false;
    };
    // Without a tweener the page changes at once, through the same two steps, so the flag and the
    // touch are still given back.
    if (!view || !view->tweener) {
        movedOut();
        finished();
        return;
    }
    view->tweener->TweenStart(direction > 0 ? UI::UITweenerOutIn::Direction::Left : UI::UITweenerOutIn::Direction::Right,
                              movedOut, finished);
}

void UIMemberScrollListController::EnableTouch(bool isEnable) {
    if (view && view->memberRoot) {
        view->memberRoot->EnableTouch(isEnable);
    }
}

// The second argument is ignored. The unit set here is the one SwapMember and RemoveMember work
// on, so it has to be set before either is called.
void UIMemberScrollListController::SetUnit(App::ClientData::Unit* unit, bool) {
    model->SetSelectedUnit(unit);
    ScrollListRedraw();
}

void UIMemberScrollListController::ScrollListRedraw() {
    if (view) {
        view->SetMembers();
    }
}

void UIMemberScrollListController::ResetMemberDraggingState(const App::ClientData::Member& member) {
    if (view && view->memberRoot) {
        view->memberRoot->ResetDraggingState(member);
    }
}

void UIMemberScrollListController::SwapMember(std::uint32_t indexA, std::uint32_t indexB) {
    // Unlike RemoveMember this does not redraw; the cells keep their position marks until
    // ScrollListRedraw or another redraw.
    model->SelectedUnit->Swap(indexA, indexB);
}

void UIMemberScrollListController::RemoveMember(const App::ClientData::Member& member) {
    model->SelectedUnit->RemoveMember(member);
    ScrollListRedraw();
}

void UIMemberScrollListController::OnClickFilter() {
    const Engine::Ref<UIMemberScrollListController> self(this);
    // The popup works on the model's own filter and sort, and its answer comes back through
    // onFilter.
    Popup::UIPopupMemberFilterController::Create(model->MemberFilter, model->MemberSort,
                                                 [self](App::ClientData::Prefs::MemberFilter* filter) {
                                                     if (self) {
                                                         self->onFilter(filter);
                                                     }
                                                 });
}

void UIMemberScrollListController::OnClickOnlyHadMember(bool isAll) {
    // The switch says "all" and the filter says "owned only", hence the negation. If another
    // filter is on, onFilter turns owned-only back on, so asking for all then has no effect.
    model->MemberFilter.SetIsHaveFilter(!isAll);
    onFilter(&model->MemberFilter);
}

void UIMemberScrollListController::OnClickMissionFilter() {
    model->SetMissionFilterUse(!model->IsUseMissionFilter());
    if (view && view->missionFilter) {
        view->missionFilter->SetToggle(model->IsUseMissionFilter());
    }
    // Null tells onFilter that no member filter is being handed in, so it skips the test that
    // locks the owned switch.
    onFilter(nullptr);
}

// The popup and the switches edit the model's own filter, so the filter passed needs no copying.
void UIMemberScrollListController::onFilter(App::ClientData::Prefs::MemberFilter* memberFilter) {
    bool locked = false;
    if (memberFilter && memberFilter->IsFiltering()) {
        // Any active filter narrows the list to owned members and locks the switch.
        model->MemberFilter.SetIsHaveFilter(true);
        locked = true;
    }
    if (view) {
        view->SetOnlyHadMemberSwitch(!model->MemberFilter.IsHaveMember,
                                     locked || model->MemberSort.CurrentSortType != Sort::Costume,
                                     tutorialRunning());
    }
    auto& kvs = KvsManager::Instance();
    // Saved before a sort other than by costume forces owned-only below, so that forcing shapes
    // the list but is not part of what is handed to the store here.
    kvs.SetData(model->MemberFilter);
    kvs.SetData(model->MemberSort);
    if (model->MemberSort.CurrentSortType != Sort::Costume) {
        model->MemberFilter.SetIsHaveFilter(true);
    }
    // The model is worked out again before the view and the slider read it, since filtering can
    // change the number of pages.
    model->FilterSort();
    if (view) {
        view->SetMembers();
        view->SetFilterButtonText(model->MemberSort.CurrentSortType);
    }
    setSlider();
}

void UIMemberScrollListController::OnDestroy() {
    // The touch area and the slider are separate objects, so their links to this controller are
    // cut here, each only if its object is still there.
    if (touchEventSender) {
        touchEventSender->EventOnDrag.Disconnect(dragListener);
        touchEventSender->EventOnDragEnd.Disconnect(dragEndListener);
    }
    if (sliderScroll) {
        sliderScroll->ValueChanged.Disconnect(sliderListener);
    }
}

}  // namespace Brevant::Scenes::TeamEdit::MemberScrollList
