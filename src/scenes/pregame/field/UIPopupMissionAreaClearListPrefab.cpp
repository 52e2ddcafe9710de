/*
 * Fills one row of the area reward list from a ClassData. SetUI writes the area texts and marks
 * and leaves the reward to showReward, which shows a card face or an item picture, or neither.
 * Widgets that are not set are skipped.
 */
#include "scenes/pregame/field/UIPopupMissionAreaClearListPrefab.h"

#include "engine/scene/SceneObject.h"

namespace Brevant::App::PreGame {
namespace {

void setAreaRowText(const Engine::Ref<Engine::TextWidget>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void showAreaRowPart(Engine::Component* part, bool shown) {
    if (part) {
        part->GetSceneObject()->SetActive(shown);
    }
}

}  // namespace

std::string UIPopupMissionAreaClearListPrefab::AreaSpan(std::int32_t area, bool isTutorial) {
    const std::int32_t size = isTutorial ? 5 : 20;
    // Area 2 spans 20 * 2 - 19 = 21 to 40, or 6 to 10 in the tutorial.
    const std::int32_t first = size * area - (size - 1);
    const std::int32_t last = size * area;
    return "(ミッション" + std::to_string(first) + "~" + std::to_string(last) + ")";
}

void UIPopupMissionAreaClearListPrefab::SetUI(const ClassData& data) {
    setAreaRowText(textArea, std::to_string(data.Area));
    setAreaRowText(textAreaSpan, AreaSpan(data.Area, data.isTutorial));
    showReward(data);
    if (imageNow) {
        imageNow->SetEnabled(data.isNow);
    }
    if (imageGet) {
        imageGet->SetEnabled(data.isGet);
    }
}

void UIPopupMissionAreaClearListPrefab::showReward(const ClassData& data) {
    // The texts are emptied and both pictures switched off, so a row filled earlier does not keep
    // its old reward.
    if (!data.itemData) {
        setAreaRowText(textItemName, "");
        setAreaRowText(textItemNum, "");
        showAreaRowPart(imageItem.Get(), false);
        if (transCard) {
            transCard->GetSceneObject()->SetActive(false);
        }
        return;
    }
    const ItemData& item = *data.itemData;
    setAreaRowText(textItemName, item.ItemName);
    setAreaRowText(textItemNum, "×" + std::to_string(item.ItemNum));
    showAreaRowPart(imageItem.Get(), !data.isCard);
    if (transCard) {
        transCard->GetSceneObject()->SetActive(data.isCard);
    }
    if (data.isCard) {
        if (transCard) {
            // ItemId is a card id here, as isCard says. Star and level are switched off, since the
            // row's data holds no more than an id, a count and a name.
            if (auto* face = UI::CardBasePrefab::MakeOrRefill(cardFace, item.ItemId, transCard.Get())) {
                face->SetActiveStar(false);
                face->SetActiveLv(false);
            }
        }
    } else if (imageItem) {
        imageItem->ReplaceTexture(UI::TextureType::ItemIcon, item.ItemId);
    }
}

}  // namespace Brevant::App::PreGame
