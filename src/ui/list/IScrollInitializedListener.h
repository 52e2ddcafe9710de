#pragma once

namespace Brevant::UI {

class CommonUIList;

// A screen controller above a list, told once that the list is ready for its rows.
class IScrollInitializedListener {
public:
    virtual ~IScrollInitializedListener() = default;
    virtual void OnInitializedScroll(CommonUIList& scroll) = 0;
};

}  // namespace Brevant::UI
