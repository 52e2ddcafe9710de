#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "scenes/draws/shared/buttons/GachaButton.h"
#include "services/gacha/IGachaCost.h"
#include "ui/widgets/CenterOnChild.h"

namespace Brevant::Scenes::Gacha {

// The cost buttons of a draw page: one button per way of paying each cost offers, in a fixed order of
// kinds, in one row for up to three, else on two pages (the jewel buttons first, the others after)
// with arrows and a caption per page. They follow new costs and ticket counts in place.
class GachaButtons : public Engine::Component {
public:
    using IGachaCost = Data::Record::Gacha::Interface::IGachaCost;
    using GachaType = Define::GameDefine::GachaType;
    using OnClicked = GachaButton::OnClicked;
    static constexpr const char* ButtonPath = "Gacha/GachaButton";
    static constexpr std::array<GachaType, 6> orderedGachaType{GachaType::Gold,  GachaType::Free,
                                                                GachaType::Medal, GachaType::Jewel,
                                                                GachaType::Ticket, GachaType::Point};
    static constexpr std::size_t RowMax = 3;

    // A button's record with the point price it stands for.
    struct Made {
        GachaButton::Param param;
        std::int32_t pointNumber = 0;
    };

    void Init(const IGachaCost& cost, OnClicked onClicked);
    void Init(const std::vector<const IGachaCost*>& costs, OnClicked onClicked);
    // Existing buttons of the same kind and play count take the new records; none is made or removed.
    void UpdateCost(const std::vector<const IGachaCost*>& newCosts);
    void UpdateTicket(std::int32_t num, std::int32_t id);
    void OnClickArrowLeft();
    void OnClickArrowRight();

    // The records the costs give, in the order of the buttons.
    static std::vector<Made> Params(const std::vector<const IGachaCost*>& costs);
    const std::vector<Engine::Ref<GachaButton>>& Buttons() const { return gachaButtons; }
    bool IsTwoPages() const { return objGridScroll && objGridScroll->ActiveSelf(); }

    float buttonScale = 1.0f;
    Engine::Ref<Engine::Transform> transGridNormal;
    Engine::Ref<Engine::SceneObject> objGridScroll;
    std::array<Engine::Ref<Engine::Transform>, 2> transButtonsGrid;
    Engine::Ref<UI::CenterOnChild> centerButtons;
    Engine::Ref<Engine::SceneObject> objArrowLeft;
    Engine::Ref<Engine::SceneObject> objArrowRight;
    Engine::Ref<Engine::SceneObject> objMedalBlock;
    Engine::Ref<Engine::SceneObject> objJewelBlock;

protected:
    void OnUpdate() override;

private:
    void clear();
    void layout();
    void onPageChanged();

    std::vector<Engine::Ref<GachaButton>> gachaButtons;
    std::shared_ptr<Engine::Asset> buttonPrefab;
    // The two pages are centred once the layout has had a frame.
    int framesToCentre = -1;
    int shownPage = -1;
};

}  // namespace Brevant::Scenes::Gacha
