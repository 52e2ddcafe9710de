/*
 * Builds the parts common to the ranking rows under a given root and stores them in the row's
 * fields, which EventRankingListElement fills later. Whatever depends on the entry, such as the
 * rank badges, the own-row marks and the title, starts switched off, so nothing of it shows before
 * showCommon has run. The member icon isn't made here: the row gets only its template and the root
 * to put it under.
 */
#include "scenes/events/ranking/EventRankingRowTemplate.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextStyle.h"
#include "scenes/events/ranking/EventRankingListElement.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/RecyclingListTemplate.h"
#include "ui/widgets/CharaIconTemplate.h"

namespace Brevant::Scenes::Events::Ranking {
namespace {

using P = UI::PopupTemplateParts;
constexpr Engine::Color RankingOwnColor{1.0f, 0.80f, 0.45f, 1.0f};
constexpr Engine::Color RankingIconGround{1.0f, 0.98f, 0.93f, 1.0f};
constexpr Engine::Color RankingMarkColor{0.95f, 0.45f, 0.2f, 1.0f};
// Indexed by badge: the first three are for places 1 to 3, the last for the badge that holds a
// written rank.
constexpr Engine::Color RankingBadgeColors[] = {{0.93f, 0.74f, 0.20f, 1.0f},
                                                {0.70f, 0.72f, 0.78f, 1.0f},
                                                {0.78f, 0.52f, 0.30f, 1.0f},
                                                {0.45f, 0.40f, 0.55f, 1.0f}};
constexpr Engine::Color RankingLightText{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void EventRankingRowTemplate::Common(Engine::SceneObject& root, EventRankingListElement& row, Engine::Vec2 size) {
    UI::RecyclingListTemplate::RowRoot(root, size);
    Engine::Transform* at = root.GetTransform();
    // Positions count from the row's centre, so these are its left and top edges: a width of 600
    // gives left = -300, and the badges at left + 50 sit at -250.
    const float left = -size.x / 2;
    const float top = size.y / 2;
    auto* own = P::Image("ImageOwn", at, {0, 0}, size, RankingOwnColor);
    own->SetEnabled(false);
    row.imageOwn[0] = own;
    // Being 8 smaller both ways and centred alike, the ground leaves a band 4 wide of ImageOwn
    // uncovered along each edge.
    P::Image("Ground", at, {0, 0}, {size.x - 8, size.y - 8}, P::RowColor);
    for (int i = 0; i < 4; ++i) {
        // The four badges share one spot, as setRankingImage turns on at most one of them.
        auto* badge = P::Image("RankingIcon" + std::to_string(i + 1), at, {left + 50, 0}, {72, 72}, RankingBadgeColors[i]);
        if (i < 3) {
            P::Centred(P::Text("Place", badge->GetTransform(), {0, 0}, {72, 72}, 34, RankingLightText))
                ->SetText(std::to_string(i + 1));
        }
        badge->GetSceneObject()->SetActive(false);
        row.objRankingIcons[static_cast<std::size_t>(i)] = badge->GetSceneObject();
    }
    // Placed under the fourth badge, so the written rank shows and hides together with it.
    row.textRanking = P::Centred(P::Text("TextRanking", row.objRankingIcons[3]->GetTransform(), {0, 0}, {72, 72}, 26,
                                         RankingLightText));
    row.charaIconTemplate = UI::CharaIconTemplate::Make({IconSide, RankingIconGround, P::TextColor, RankingMarkColor});
    row.charaRoot = P::Rect("CharaRoot", at, {left + 155, 0}, {IconSide, IconSide})->GetTransform();
    row.textUserName = P::Text("TextUserName", at, {left + 365, top - 30}, {200, 36}, 24);
    // The style is copied, changed and set back, which keeps its other settings.
    Engine::TextStyle typed = row.textUserName->Style();
    typed.richText = false;  // other players' names show as they typed them, tags and all
    row.textUserName->SetStyle(typed);
    P::Text("StarMark", at, {left + 235, 0}, {30, 30}, 22)->SetText("★");
    row.textStar = P::Text("TextStar", at, {left + 325, 0}, {120, 30}, 22);
    // -top is the bottom edge, so this text sits 30 above it, mirroring the user name 30 below the
    // top.
    row.textEventItem = P::Text("TextEventItem", at, {left + 355, -top + 30}, {180, 32}, 24);
    auto* mark = P::Image("ImageOwnMark", at, {left + 10, 0}, {12, size.y - 8}, RankingMarkColor);
    mark->SetEnabled(false);
    row.imageOwn[1] = mark;
    row.titleImage = P::Picture("TitleImage", at, {left + 510, top - 28}, {80, 36});
    row.titleImage->GetSceneObject()->SetActive(false);
}

}  // namespace Brevant::Scenes::Events::Ranking
