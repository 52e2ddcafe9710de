/*
 * Turns the costs of a draw into records, makes a button of each and arranges them. Params asks
 * each cost for every kind in the fixed order, Init instantiates the buttons in the row, and
 * layout moves them to the two pages when there are too many. From then on OnUpdate centres the
 * pages and follows the page in view, while UpdateCost and UpdateTicket rewrite the records of the
 * buttons already there.
 */
#include "scenes/draws/shared/buttons/GachaButtons.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/scene/Template.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "scenes/draws/shared/GachaHoldings.h"
#include "player/User.h"

namespace Brevant::Scenes::Gacha {
namespace {

using Type = Define::GameDefine::GachaType;
using Param = GachaButton::Param;

constexpr const char* FirstPointColor = "FFF850FF";
constexpr const char* OtherPointColor = "D9FB88FF";

// The record of one kind of paying for the cost, none when the cost does not offer it.
std::optional<Param> param(const GachaButtons::IGachaCost& cost, Type type, std::size_t pointNumber) {
    Param made;
    made.GachaType = type;
    switch (type) {
        case Type::Free:
            if (!cost.IsFree()) {
                return std::nullopt;
            }
            made.StepCount = cost.DailyFreeCount();
            break;
        case Type::Gold:
            if (cost.UseGold() == 0) {
                return std::nullopt;
            }
            made.Price = cost.UseGold();
            break;
        case Type::Jewel:
            // Either jewel price is enough for the offer; the step-up flag then decides which of
            // the two is shown and whether a step is given.
            if (cost.UseJewel() == 0 && cost.StepupUseJewel() == 0) {
                return std::nullopt;
            }
            if (cost.StepupFlag()) {
                made.StepCount = cost.StepupPlayCount();
                made.Price = cost.StepupUseJewel();
            } else {
                made.Price = cost.UseJewel();
            }
            made.IsContinuedPurchasable = cost.IsContinuedPurchasable();
            break;
        case Type::Ticket:
            if (cost.TicketId() == 0) {
                return std::nullopt;
            }
            // For a ticket the number shown is how many the player holds, not what a play costs;
            // UpdateTicket writes to the same field.
            made.Price = HeldItems(cost.TicketId());
            made.ItemId = cost.TicketId();
            break;
        case Type::Medal:
            if (cost.UseMedal() == 0) {
                return std::nullopt;
            }
            made.Price = cost.UseMedal();
            break;
        case Type::Point: {
            const std::vector<std::int32_t> prices = cost.NeedPointList();
            // Covers an empty price list as well as a zero price, so both give no button.
            if (pointNumber >= prices.size() || prices[pointNumber] == 0) {
                return std::nullopt;
            }
            made.Price = prices[pointNumber];
            made.ItemId = cost.ImageId();
            // The first point price has a colour of its own; every later one shares the second's.
            made.GachaName = std::string("<color=#") + (pointNumber == 0 ? FirstPointColor : OtherPointColor) + ">" +
                             cost.PointGachaName() + "</color>";
            break;
        }
    }
    made.IsPlayable = !cost.IsDailyPlayLimitOver();
    made.ResultCount = cost.ResultCount();
    return made;
}

}  // namespace

std::vector<GachaButtons::Made> GachaButtons::Params(const std::vector<const IGachaCost*>& costs) {
    std::vector<Made> made;
    for (const IGachaCost* cost : costs) {
        if (!cost) {
            continue;
        }
        for (Type type : orderedGachaType) {
            // Only points can give several records for one cost. Prices of 100, 0 and 300 give
            // two, numbered 0 and 2: the gap stays, so a number always means the same place in the
            // list.
            const std::size_t points = type == Type::Point ? std::max<std::size_t>(cost->NeedPointList().size(), 1) : 1;
            for (std::size_t number = 0; number < points; ++number) {
                if (std::optional<Param> record = param(*cost, type, number)) {
                    made.push_back({std::move(*record), static_cast<std::int32_t>(number)});
                }
            }
        }
    }
    return made;
}

void GachaButtons::Init(const IGachaCost& cost, OnClicked onClicked) {
    Init(std::vector<const IGachaCost*>{&cost}, std::move(onClicked));
}

void GachaButtons::Init(const std::vector<const IGachaCost*>& costs, OnClicked onClicked) {
    // Loaded at the first Init and kept for later ones.
    if (!buttonPrefab) {
        buttonPrefab = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(ButtonPath);
    }
    // The old buttons go before the template is checked, so a failed load leaves an empty list and
    // not stale buttons.
    clear();
    const auto* prefab = dynamic_cast<const Engine::Template*>(buttonPrefab.get());
    if (!prefab || !transGridNormal) {
        return;
    }
    for (const Made& made : Params(costs)) {
        // Every button starts in the plain row; layout can only choose between row and pages once
        // the whole number is known.
        Engine::SceneObject* copy = prefab->Instantiate(transGridNormal.Get());
        auto* button = copy ? copy->GetComponent<GachaButton>() : nullptr;
        if (!button) {
            continue;
        }
        copy->GetTransform()->SetLocalScale({buttonScale, buttonScale, 1.0f});
        // The record does not carry the point number, so it is kept on the button for UpdateCost
        // to match against.
        button->pointNumber = made.pointNumber;
        button->SetUI(made.param, onClicked);
        gachaButtons.emplace_back(button);
    }
    layout();
}

// Also drops a centring still pending from the previous set and forgets which page was in view.
void GachaButtons::clear() {
    for (const Engine::Ref<GachaButton>& button : gachaButtons) {
        if (button) {
            Engine::Destroy(button->GetSceneObject());
        }
    }
    gachaButtons.clear();
    framesToCentre = -1;
    shownPage = -1;
}

// Three buttons stay in the row. With two jewel and two other buttons the row is hidden and each
// page gets two.
void GachaButtons::layout() {
    const bool row = gachaButtons.size() <= RowMax;
    if (transGridNormal) {
        transGridNormal->GetSceneObject()->SetActive(row);
    }
    if (objGridScroll) {
        objGridScroll->SetActive(!row);
    }
    if (row) {
        if (objJewelBlock) {
            objJewelBlock->SetActive(false);
        }
        return;
    }
    for (const Engine::Ref<GachaButton>& button : gachaButtons) {
        const std::size_t page = button->LocalParam().GachaType == Type::Jewel ? 0 : 1;
        if (transButtonsGrid[page]) {
            button->GetSceneObject()->GetTransform()->SetParent(transButtonsGrid[page].Get(), false);
        }
    }
    // Counts down in OnUpdate: the first update takes it from 1 to 0 and leaves, giving the layout
    // its frame; the second takes it to -1 and centres the pages.
    framesToCentre = 1;
}

void GachaButtons::OnUpdate() {
    // Below zero no centring is pending, and the only work is to notice that the centred page
    // differs from the one last shown, whether an arrow or a drag moved it.
    if (framesToCentre < 0) {
        if (centerButtons && centerButtons->IsInit() && centerButtons->GetCenterNo() != shownPage) {
            onPageChanged();
        }
        return;
    }
    // The decrement comes first in the condition, so the countdown runs out even without a
    // centring component.
    if (framesToCentre-- > 0 || !centerButtons) {
        return;
    }
    centerButtons->ReInit();
    centerButtons->CenterOnNoAnim(0);
    onPageChanged();
}

// With two pages the left arrow belongs to the second and the right arrow to the first, so one
// test settles both arrows and both captions.
void GachaButtons::onPageChanged() {
    shownPage = centerButtons ? centerButtons->GetCenterNo() : 0;
    const bool first = shownPage <= 0;
    if (objArrowLeft) {
        objArrowLeft->SetActive(!first);
    }
    if (objArrowRight) {
        objArrowRight->SetActive(first);
    }
    if (objJewelBlock) {
        objJewelBlock->SetActive(first);
    }
    if (objMedalBlock) {
        objMedalBlock->SetActive(!first);
    }
}

// Matches on kind, result count and point number. A kind that the new costs no longer offer gives
// no record, so its button keeps the old one.
void GachaButtons::UpdateCost(const std::vector<const IGachaCost*>& newCosts) {
    for (const Made& made : Params(newCosts)) {
        for (const Engine::Ref<GachaButton>& button : gachaButtons) {
            // A point button keeps to its own point price.
            if (button && button->IsCompareParam(made.param) && button->pointNumber == made.pointNumber) {
                button->UpdateUI(made.param);
            }
        }
    }
}

void GachaButtons::UpdateTicket(std::int32_t num, std::int32_t id) {
    Param ticket;
    ticket.GachaType = Type::Ticket;
    ticket.Price = num;
    ticket.ItemId = id;
    for (const Engine::Ref<GachaButton>& button : gachaButtons) {
        if (button && button->IsCompareParam(ticket)) {
            button->UpdateUI(ticket);
        }
    }
}

void GachaButtons::OnClickArrowLeft() {
    if (centerButtons) {
        centerButtons->CenterOnBack();
    }
}

void GachaButtons::OnClickArrowRight() {
    if (centerButtons) {
        centerButtons->CenterOnNext();
    }
}

}  // namespace Brevant::Scenes::Gacha
