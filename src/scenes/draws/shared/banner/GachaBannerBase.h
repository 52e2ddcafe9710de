#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/time/DateTime.h"
#include "services/gacha/IGachaListRecord.h"
#include "ui/picture/TextureType.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::Gacha {

// One draw's banner on a draw list: the draw's picture, its end time, and on a point draw the player's
// point balance, on a ticket draw the tickets held. A press hands the draw shown to the list's owner.
class GachaBannerBase : public Engine::Component {
public:
    using Record = Data::Record::Gacha::Interface::IGachaListRecord;
    using OnClick = std::function<void(const Record&)>;
    // Points show in at most seven digits.
    static constexpr int PointFigures = 7;

    // The end time as a draw shows it: the date, its weekday and the time.
    static std::string LimitText(Solvane::DateTime endTime);
    // A point balance held to seven digits, with digit grouping.
    static std::string PointText(std::int32_t points);

    void SetView(OnClick action) { onClickBanner = std::move(action); }
    // Shows `record`, which outlives the banner (the list keeps it).
    void UpdateDisplay(const Record& record);
    void OnClickBanner();
    const Record* Shown() const { return gachaRecord; }

    Engine::Ref<UI::UIImageRootObject> bannerImage;
    Engine::Ref<Engine::SceneObject> objLimitBlock;
    Engine::Ref<Engine::TextWidget> gachaLimit;
    Engine::Ref<Engine::SceneObject> objPointBlock;
    Engine::Ref<Engine::TextWidget> textPointName;
    Engine::Ref<Engine::TextWidget> textPoint;
    Engine::Ref<Engine::TextWidget> textPointLimit;
    Engine::Ref<UI::UIImageRootObject> imagePoint;
    Engine::Ref<Engine::SceneObject> objTicket;
    Engine::Ref<Engine::TextWidget> textTicketNum;
    Engine::Ref<UI::UIImageRootObject> imageTicket;
    std::int32_t ticketId = 0;

protected:
    // The kind of picture the banner is loaded as.
    virtual UI::TextureType textureType() const = 0;

private:
    const Record* gachaRecord = nullptr;
    OnClick onClickBanner;
};

}  // namespace Brevant::Scenes::Gacha
