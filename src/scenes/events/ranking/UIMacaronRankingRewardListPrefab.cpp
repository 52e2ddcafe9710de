/*
 * Fills one reward band from its data: the rank range, the marks for the player's own band, the
 * item grid and the title image.
 */
#include "scenes/events/ranking/UIMacaronRankingRewardListPrefab.h"

#include <string>

#include "ui/picture/TextureType.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::Events::Ranking {

void UIMacaronRankingRewardListPrefab::SetUI(const ClassData& data) {
    if (textRanking) {
        textRanking->SetText(std::to_string(data.RankUp) + "位 ~ " + std::to_string(data.RankBottom) + "位");
    }
    for (const auto& now : {objNow, objNowBg}) {
        if (now) {
            now->SetActive(data.isNow);
        }
    }
    UI::UIPopupScoreRewardListHighScoreItemPrefab::FillGrid(objItemPrefab, transItemGrid, data.itemListData);
    if (imageTitle) {
        // Id 0 hides the image and leaves its texture alone, so a band without a title asks for no
        // texture.
        imageTitle->GetSceneObject()->SetActive(data.TitleId != 0);
        if (data.TitleId != 0) {
            imageTitle->ReplaceTexture(UI::TextureType::TitleIcon, data.TitleId);
        }
    }
}

}  // namespace Brevant::Scenes::Events::Ranking
