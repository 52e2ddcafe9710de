/*
 * Moves the beginner tutorial through its steps, reports them through the PlayerRequests hooks,
 * and opens the help popups. A step changes locally first and is then reported, so a failed report
 * can be sent again without moving it. The popups share one open flag kept in the session, while
 * the first-view flags live in the object and are saved with it. Page contents come from
 * TutorialHelpBook as catalog keys and are turned into text just before opening.
 */
#include "player/tutorial/Tutorial.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Session.h"
#include "engine/scene/SceneManager.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/T.h"
#include "player/PlayerRequests.h"
#include "player/tutorial/TutorialHelpBook.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::App::ClientData {

namespace {
namespace TutorialOpening {

// The open guard of the run's help popups. A popup that a scene change destroyed never reports its
// close, so every loaded scene releases the guard; the listener goes with the session.
struct TutorialOpenGuard {
    TutorialOpenGuard() {
        // The listener looks the guard up again through the session instead of capturing this, so
        // it holds no pointer to a particular guard.
        Engine::SceneManager::AddSceneLoadedListener(
            [](const std::string&) { Engine::Session::Current().Get<TutorialOpenGuard>().isOpen = false; });
    }
    bool isOpen = false;
};

std::string catalogText(const std::string& key) {
    return Solvane::Localize::T::Get()->GetString(key);
}

}  // namespace TutorialOpening
}  // namespace

using Extensions::ActionExtension;
using TutorialOpening::TutorialOpenGuard;

Tutorial::Tutorial() {
    // The result is dropped on purpose: fetching the guard is enough to have its constructor
    // register the scene listener.
    Engine::Session::Current().Get<TutorialOpenGuard>();
}

bool Tutorial::IsOpend() {
    return Engine::Session::Current().Get<TutorialOpenGuard>().isOpen;
}

void Tutorial::SetIsOpend(bool isOpen) {
    Engine::Session::Current().Get<TutorialOpenGuard>().isOpen = isOpen;
}

// Takes the values as given, without reporting or saving them; the substep restarts because it
// counts within one step.
void Tutorial::SetTutorialStep(TutorialStep step, bool isEnd, bool isStageEnd) {
    TutorialSubStep = 0;
    tutorialstep = step;
    IsTutorialEnd = isEnd;
    IsTutorialStageEnd = isStageEnd;
}

void Tutorial::IncrementTutorialStep(std::function<void()> onEnd, std::function<void()> onError) {
    tutorialstep = static_cast<TutorialStep>(static_cast<std::int32_t>(tutorialstep) + 1);
    TutorialSubStep = 0;
    if (tutorialstep == TutorialStep::End) {
        IsTutorialEnd = true;
        IsTutorialStageEnd = false;
    } else if (tutorialstep == TutorialStep::TeamEdit) {
        tutorialstep = TutorialStep::GameCycle;
    }
    ReportTutorialStep(std::move(onEnd), std::move(onError));
}

void Tutorial::ReportTutorialStep(std::function<void()> onEnd, std::function<void()> onError) {
    // Fixed before the request goes out, so the reply is judged by the step that was reported even
    // if the step has changed meanwhile.
    const bool completed = tutorialstep == TutorialStep::End;
    const auto& report = PlayerRequests::Current().updateTutorialData;
    if (!report) {
        ActionExtension::SafeCall(onError);
        return;
    }
    report(
        static_cast<std::int32_t>(tutorialstep), IsTutorialEnd,
        [completed, onEnd, onError](bool stored) {
            if (!stored) {
                ActionExtension::SafeCall(onError);
                return;
            }
            // The attribution event counts only completions the server has taken.
            if (completed) {
                ActionExtension::SafeCall(PlayerRequests::Current().completeTutorial);
            }
            ActionExtension::SafeCall(onEnd);
        },
        onError);
}

void Tutorial::OpenTutorialDialog(TutorialPopup popupIndex, std::function<void()> onOk) {
    OpenTutorialDialog(popupIndex, true, std::move(onOk));
}

void Tutorial::OpenTutorialDialog(TutorialPopup popupIndex, bool forceLook, std::function<void()> onOk) {
    if (IsOpend()) {
        return;
    }
    // Checked before the guard is taken; otherwise a missing hook would leave the guard set with
    // no popup to release it.
    const auto& open = PlayerRequests::Current().openTutorialHelp;
    if (!open) {
        return;
    }
    SetIsOpend(true);
    std::vector<PageData> pages = generatePageData(popupIndex);
    for (PageData& page : pages) {
        if (!page.Title.empty()) {
            page.Title = TutorialOpening::catalogText(page.Title);
        }
        page.Text = TutorialOpening::catalogText(page.Text);
    }
    open(forceLook, std::move(pages), [onOk = std::move(onOk)] {
        // Released before onOk runs, so onOk can open the next popup without having its request
        // dropped.
        SetIsOpend(false);
        ActionExtension::SafeCall(onOk);
    });
}

void Tutorial::OpenFirstViewDialog(FirstViewIndex index, std::function<void()> onOk) {
    if (isFirstViewed(index)) {
        ActionExtension::SafeCall(onOk);
        return;
    }
    // The flag is set when the popup closes, not when it opens: a popup lost to a scene change, or
    // a request dropped because another is open, leaves the help unseen and it is offered again.
    // The callback keeps this, so the object must outlive the popup.
    OpenTutorialDialog(getPopupIndexByFirstViewIndex(index), true, [this, index, onOk = std::move(onOk)] {
        markFirstViewed(index);
        ActionExtension::SafeCall(onOk);
    });
}

void Tutorial::OpenFirstViewOriginDialog(FirstViewIndex index, std::function<void(bool)> openDialog) {
    if (isFirstViewed(index)) {
        ActionExtension::SafeCall(openDialog, false);
        return;
    }
    // Marked before the callback, unlike OpenFirstViewDialog, since nothing here learns when the
    // caller's own help closes.
    markFirstViewed(index);
    ActionExtension::SafeCall(openDialog, true);
}

Tutorial::TutorialPopup Tutorial::getPopupIndexByFirstViewIndex(FirstViewIndex index) {
    return index == FirstViewIndex::FollowerBoost ? TutorialPopup::FollowerBoost : TutorialPopup::None;
}

std::vector<Tutorial::PageData> Tutorial::generatePageData(TutorialPopup index) {
    return TutorialHelpBook::Pages(index);
}

std::string Tutorial::generatePuzzleHelp(TutorialPopup index) {
    return TutorialHelpBook::PuzzleHint(index);
}

bool Tutorial::isFirstViewed(FirstViewIndex index) const {
    const auto at = static_cast<std::size_t>(index);
    // An index beyond the stored array counts as not seen, so an older, shorter record shows the
    // help once instead of failing.
    return at < FirstViewed.size() && FirstViewed[at];
}

// A stored object whose flag array is shorter than the indexes is widened rather than written past.
void Tutorial::markFirstViewed(FirstViewIndex index) {
    const auto at = static_cast<std::size_t>(index);
    if (at >= FirstViewed.size()) {
        FirstViewed.resize(at + 1, false);
    }
    FirstViewed[at] = true;
    // Saves the whole object, so the current step and phase flags go to storage along with the
    // first-view flags.
    Core::Manager::KvsManager::Instance().SetData(*this);
}

}  // namespace Brevant::App::ClientData
