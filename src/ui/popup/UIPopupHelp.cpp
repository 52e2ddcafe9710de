/*
 * Opens the paged help, tracks how far it has been read and closes it at most once. The full Open
 * makes the popup, lists it for the session, stores the pages, fills the frame's data and starts
 * loading; the frame itself is made later, in the view's load callback. Page changes then come
 * back through pageCentred, which updates the title and the progress CanClose depends on. Closing
 * from the frame or from code meets in onClickClose.
 */
#include "ui/popup/UIPopupHelp.h"

#include <algorithm>
#include <utility>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/dialogs/PagingActions.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::UI {

namespace {
namespace HelpPopups {

struct ShownHelp {
    std::vector<Engine::Ref<UIPopupHelp>> popups;
};

std::vector<Engine::Ref<UIPopupHelp>>& shown() {
    return Engine::Session::Current().Get<ShownHelp>().popups;
}

void forget(const UIPopupHelp* popup) {
    // Also sweeps out references whose popup is gone, so passing null is a pure clean-up.
    std::erase_if(shown(), [popup](const Engine::Ref<UIPopupHelp>& held) { return !held || held == popup; });
}

}  // namespace HelpPopups
}  // namespace

UIPopupHelp* UIPopupHelp::Open(bool forceLook, std::vector<PageData> pageData, std::function<void()> onQuit) {
    return Open(FrameType::Default, Category::Help, BackgroundImage::PolkaDot, forceLook, std::move(pageData),
                std::move(onQuit));
}

UIPopupHelp* UIPopupHelp::OpenTutorial(bool forceLook, std::vector<PageData> pageData,
                                       std::function<void()> onQuit) {
    return Open(FrameType::Tutorial, Category::Tutorial, BackgroundImage::PolkaDot, forceLook,
                std::move(pageData), std::move(onQuit));
}

UIPopupHelp* UIPopupHelp::OpenHelp(bool forceLook, BackgroundImage bgType, std::vector<PageData> pageData,
                                   std::function<void()> onQuit) {
    return Open(FrameType::Tutorial, Category::Help, bgType, forceLook, std::move(pageData),
                std::move(onQuit));
}

UIPopupHelp* UIPopupHelp::Open(FrameType frameType, Category category, BackgroundImage bgType, bool forceLook,
                               std::vector<PageData> pageDataList, std::function<void()> onQuit) {
    auto* help = instantiate<UIPopupHelp>(PrefabPath, Priority);
    if (!help) {
        return nullptr;
    }
    if (!help->view) {
        refuse(help->GetSceneObject(), PrefabPath);
        return nullptr;
    }
    // Listed before loading starts, so that IsAnyLoading can find it while it has no frame. init
    // comes before fillFrame, which reads the pages.
    HelpPopups::shown().emplace_back(help);
    help->init(std::move(pageDataList), forceLook, std::move(onQuit));
    if (frameType == FrameType::Tutorial) {
        UIPopupTutorialFramePrefab::ClassData data;
        data.category = category;
        data.backgroundType = bgType;
        help->fillFrame(data);
        help->openWhenLoaded(std::move(data));
    } else {
        UIPopupFramePrefab::ClassData data;
        help->fillFrame(data);
        help->openWhenLoaded(std::move(data));
    }
    return help;
}

const std::vector<Engine::Ref<UIPopupHelp>>& UIPopupHelp::Shown() {
    // The result is the live list: closing a popup erases from it, so a loop that closes popups
    // needs a copy.
    HelpPopups::forget(nullptr);
    return HelpPopups::shown();
}

bool UIPopupHelp::IsAnyLoading() {
    const auto& shown = Shown();
    return std::any_of(shown.begin(), shown.end(), [](const Engine::Ref<UIPopupHelp>& help) {
        return help && help->view && help->view->IsLoadTexture();
    });
}

void UIPopupHelp::init(std::vector<PageData> pageDataList, bool look, std::function<void()> onQuit) {
    pages = std::move(pageDataList);
    forceLook = look;
    // With zero or one page there is nothing to turn to, so even a forced popup may close.
    lastPageSeen = pages.size() <= 1;
    onQuitCallback = std::move(onQuit);
}

template <class Data>
void UIPopupHelp::fillFrame(Data& data) {
    const Engine::Ref<UIPopupHelp> self(this);
    data.strTitle = pages.empty() ? std::string() : pages.front().Title;
    data.objPopupContents = GetSceneObject();
    data.actionClose = [self] {
        if (self) {
            self->onClickClose();
        }
    };
    // Two or more pages add the paging buttons, where Yes is captioned as Next and No as Back.
    data.popupMode = pages.size() < 2 ? UIPopupFramePrefabBase::EnumPopupMode::Normal
                                      : UIPopupFramePrefabBase::EnumPopupMode::NormalAndYesNo;
    BindPaging(data, self);
    data.strButtonYes = Localizer::LocalizeUtil::GetString("TutorialDialog_Next");
    data.strButtonNo = Localizer::LocalizeUtil::GetString("TutorialDialog_Back");
}

template <class Data>
void UIPopupHelp::openWhenLoaded(Data data) {
    const Engine::Ref<UIPopupHelp> self(this);
    view->OnChangePage = [self](int index) {
        if (self) {
            self->pageCentred(index);
        }
    };
    // Shared so that the callback can move the data out of its const capture; once moved from, it
    // cannot open a second frame.
    auto record = std::make_shared<Data>(std::move(data));
    view->Init(pages, forceLook, [self, record] {
        const Engine::Ref<UIPopupController> layer = UIPopupController::Instance();
        if (!self || !layer) {
            return;
        }
        self->frame = layer->OpenPopup(std::move(*record));
    });
}

void UIPopupHelp::pageCentred(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < pages.size()) {
        view->SetTitle(pages[static_cast<std::size_t>(index)].Title);
        // Before the carousel is initialised a report changes the title but does not count as
        // reading, so it cannot unlock closing.
        if (carouselRuns()) {
            reach(static_cast<std::size_t>(index));
        }
    }
}

bool UIPopupHelp::carouselRuns() const {
    return view && view->center && view->center->IsInit();
}

void UIPopupHelp::reach(std::size_t index) {
    pageIndex = index;
    // Sticky, so paging back does not lock the popup again. With three pages, index 2 gives 2 + 1
    // >= 3 and sets it; index 1 does not.
    lastPageSeen = lastPageSeen || pageIndex + 1 >= pages.size();
}

void UIPopupHelp::OnClickNext() {
    // The carousel's move updates pageIndex through pageCentred; without it the index is stepped
    // here and stops at the last page.
    if (carouselRuns()) {
        view->OnClickNext();
    } else if (pageIndex + 1 < pages.size()) {
        reach(pageIndex + 1);
    }
}

void UIPopupHelp::OnClickBack() {
    if (carouselRuns()) {
        view->OnClickBack();
    } else if (pageIndex > 0) {
        reach(pageIndex - 1);
    }
}

void UIPopupHelp::onClickClose() {
    if (!CanClose() || quitted) {
        return;
    }
    // Set before frame->Close(), because the frame's exit runs actionClose, which leads back here
    // and must find the work done.
    quitted = true;
    HelpPopups::forget(this);
    // Moved to a local because OnDestroy clears the member. It runs last, when this popup is
    // already off the list.
    auto onQuit = std::move(onQuitCallback);
    onQuitCallback = nullptr;
    // A frame already closing needs neither branch; with no frame yet, the popup disposes of
    // itself.
    if (frame && !frame->IsClosing()) {
        // Closed from code: the frame goes the way its close button takes it.
        frame->Close();
    } else if (!frame) {
        Dispose();
    }
    Extensions::ActionExtension::SafeCall(onQuit);
}

// A popup destroyed without being closed drops onQuit instead of running it.
void UIPopupHelp::OnDestroy() {
    onQuitCallback = nullptr;
    HelpPopups::forget(this);
}

}  // namespace Brevant::UI
