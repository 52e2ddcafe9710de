#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/controllers/UIController.h"
#include "ui/popup/UIPopupFramePrefabBase.h"
#include "ui/popup/UIPopupHelpContent.h"
#include "ui/popup/UIPopupHelpView.h"
#include "ui/popup/UIPopupTutorialFramePrefab.h"

namespace Brevant::UI {

// The paged help: its pages on a carousel in a standard or tutorial frame, whose title follows the
// centred page and whose Next and Back move one page. The frame opens only once every page's picture
// has arrived. With force look the popup cannot be closed before its last page has been shown.
class UIPopupHelp : public UIController<UITouchCheck::Context, UIPopupHelpView> {
public:
    static constexpr const char* PrefabPath = "Help/UIPopupHelp";
    static constexpr int Priority = 9;
    using PageData = UIPopupHelpContent::PageData;
    using FrameType = UIPopupFramePrefabBase::FrameType;
    using Category = UIPopupTutorialFramePrefab::Category;
    using BackgroundImage = UIPopupTutorialFramePrefab::BackgroundImage;

    // Each is none when the template cannot be used. onQuit runs once, when the player closes it.
    static UIPopupHelp* Open(bool forceLook, std::vector<PageData> pageData, std::function<void()> onQuit);
    static UIPopupHelp* OpenTutorial(bool forceLook, std::vector<PageData> pageData,
                                     std::function<void()> onQuit);
    static UIPopupHelp* OpenHelp(bool forceLook, BackgroundImage bgType, std::vector<PageData> pageData,
                                 std::function<void()> onQuit);
    static UIPopupHelp* Open(FrameType frameType, Category category, BackgroundImage bgType, bool forceLook,
                             std::vector<PageData> pageDataList, std::function<void()> onQuit);
    // The popups made and not closed yet, the newest last.
    static const std::vector<Engine::Ref<UIPopupHelp>>& Shown();
    // Whether one of them still waits for its pages' pictures before its frame opens.
    static bool IsAnyLoading();

    const std::vector<PageData>& Pages() const { return pages; }
    std::size_t PageIndex() const { return pageIndex; }
    bool IsForceLook() const { return forceLook; }
    bool CanClose() const { return !forceLook || lastPageSeen; }
    // Once the carousel runs they move it; before, they move the page the reading has reached, so that
    // code can read a popup through while it has no display.
    void OnClickNext();
    void OnClickBack();
    // The frame's close: onQuit, once, and the frame closes. Nothing while the popup may not close yet.
    void onClickClose();

protected:
    void OnDestroy() override;

private:
    void init(std::vector<PageData> pageDataList, bool forceLook, std::function<void()> onQuit);
    template <class Data>
    void fillFrame(Data& data);
    template <class Data>
    void openWhenLoaded(Data data);
    void pageCentred(int index);
    bool carouselRuns() const;
    void reach(std::size_t index);

    std::vector<PageData> pages;
    std::function<void()> onQuitCallback;
    Engine::Ref<UIPopupFramePrefabBase> frame;
    std::size_t pageIndex = 0;
    bool forceLook = false;
    bool lastPageSeen = false;
    bool quitted = false;
};

}  // namespace Brevant::UI
