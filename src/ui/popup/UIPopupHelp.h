#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "ui/popup/UIPopupHelpContent.h"

namespace Brevant::UI {

// The paged help, as far as the game's model drives it: the pages shown, the page in the centre, and
// the close that hands control back. It draws nothing yet; the shown popups are kept in the session so
// that a screen or a test can page through and close them.
class UIPopupHelp {
public:
    using PageData = UIPopupHelpContent::PageData;

    // Opens the pages in the tutorial frame; onQuit runs once, when the popup closes. With forceLook
    // the popup closes only after its last page has been shown.
    static std::shared_ptr<UIPopupHelp> OpenTutorial(bool forceLook, std::vector<PageData> pages,
                                                     std::function<void()> onQuit);
    // The open popups, the newest last.
    static const std::vector<std::shared_ptr<UIPopupHelp>>& Shown();

    const std::vector<PageData>& Pages() const { return pages; }
    std::size_t PageIndex() const { return pageIndex; }
    bool IsForceLook() const { return forceLook; }
    void OnClickNext();
    void OnClickBack();
    bool CanClose() const { return !forceLook || lastPageSeen; }
    // Nothing while the popup may not close yet.
    void onClickClose();

private:
    UIPopupHelp(bool forceLook, std::vector<PageData> pages, std::function<void()> onQuit);

    std::vector<PageData> pages;
    std::function<void()> onQuitCallback;
    std::size_t pageIndex = 0;
    bool forceLook = false;
    bool lastPageSeen = false;
};

}  // namespace Brevant::UI
