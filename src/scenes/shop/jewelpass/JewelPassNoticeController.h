#pragma once

#include <functional>

#include "scenes/shop/jewelpass/JewelPassNoticeView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::Scenes::Shop {

// What the player reads before a pass order. Yes runs onClickOk; No closes it with nothing further.
class JewelPassNoticeController : public UI::UIController<UI::UITouchCheck::Context, JewelPassNoticeView> {
public:
    static constexpr const char* PrefabPath = "Common/JewelPassReedMe";
    static constexpr const char* TitleKey = "Shop_0017";
    static constexpr const char* CommentKey = "Shop_0023";

    static void Open(std::function<void()> onClickOk);

    void OnYesClick();
    void OnCloseClick();

protected:
    void OnDestroy() override;

private:
    std::function<void()> onClickOk;
};

}  // namespace Brevant::Scenes::Shop
