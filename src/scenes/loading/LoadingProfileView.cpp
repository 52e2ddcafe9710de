/*
 * Fills the widgets of one card from a DisplayedMember. Initialize does the work in one pass:
 * texts by character, portrait and standing figure by member id, icons and decorations by group
 * and unit. Each widget reference is tested before use, so a card that lacks one still shows the
 * rest.
 */
#include "scenes/loading/LoadingProfileView.h"

#include <string>

#include "engine/assets/Resources.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"

namespace Brevant::Scenes::Loading {
namespace {

using Localizer::LocalizeUtil;

// The character's number completes the catalog key: with 7, "Personal_{0}" becomes "Personal_7",
// and that key is looked up.
std::string catalogText(const char* format, std::int32_t personalId) {
    return LocalizeUtil::GetString(Solvane::CompositeFormat::Format(format, personalId));
}

void showText(const Engine::Ref<Engine::TextWidget>& label, const std::string& text) {
    if (Engine::TextWidget* shown = label.Get()) {
        shown->SetText(text);
    }
}

void showColoured(const Engine::Ref<Engine::TextWidget>& label, const std::string& text,
                  Engine::Color colour) {
    if (Engine::TextWidget* shown = label.Get()) {
        shown->SetText(text);
        shown->SetColor(colour);
    }
}

// Index one-based, as groups and units count; none outside the pictures.
std::shared_ptr<Engine::Sprite> pictureAt(const std::vector<std::shared_ptr<Engine::Sprite>>& pictures,
                                          std::int32_t number) {
    // A number of 0 or less wraps to a huge index here, but the test for at least 1 rejects it
    // before any access. Number 3 reads index 2, which needs three or more pictures.
    const auto index = static_cast<std::size_t>(number - 1);
    return number >= 1 && index < pictures.size() ? pictures[index] : nullptr;
}

// Changes the opacity alone; the objects in the groups are not switched off.
void fade(const std::vector<Engine::Ref<Engine::OpacityGroup>>& groups, bool shown) {
    for (const auto& group : groups) {
        if (Engine::OpacityGroup* faded = group.Get()) {
            faded->SetAlpha(shown ? 1.0f : 0.0f);
        }
    }
}

}  // namespace

void LoadingProfileView::Initialize(const DisplayedMember& member) {
    // Leaves before any widget is touched, so the card keeps whatever it showed before.
    if (member.memberId == 0) {
        return;
    }
    const auto personalId = static_cast<std::int32_t>(member.personal);
    SetDescription(personalId);
    const Engine::Color colour = Define::GameDefine::PersonalColor(member.personal);
    showColoured(charaName, catalogText("PersonalName_{0}", personalId), colour);
    showColoured(charaRuby, catalogText("PersonalNameRuby_{0}", personalId), colour);
    if (UI::UIImageRootObject* portrait = spawlImage.Get()) {
        portrait->ReplaceTexture(UI::TextureType::SprawlPict, member.memberId);
    }
    setSdChara(member);
    setIcons(member);
    // Both sets are written on each call, so a card filled again for the other group loses its
    // earlier decorations. A group other than 1 or 2 hides both.
    fade(OrbettaGraphics, member.groupId == 1);
    fade(SelvarraGraphics, member.groupId == 2);
}

void LoadingProfileView::SetDescription(std::int32_t personalId) {
    showText(charaDescription, catalogText("Personal_{0}", personalId));
}

void LoadingProfileView::setSdChara(const DisplayedMember& member) {
    Engine::ImageWidget* image = sdCharaImage.Get();
    if (!image) {
        return;
    }
    const char* folder = member.groupId == 1 ? SdCharaFolderOrbetta : SdCharaFolderSelvarra;
    const std::string name = Solvane::CompositeFormat::Format("puzzlesdchara{0}", member.memberId);
    std::shared_ptr<Engine::Sprite> found;
    // Compares names across the whole folder; member 20001 would need a sprite named
    // "puzzlesdchara20001". Should several match, the last one is used.
    for (const auto& picture : Engine::Resources::LoadAll<Engine::Sprite>(folder)) {
        if (picture && picture->Name() == name) {
            found = picture;
        }
    }
    // Set even when nothing matched, so that an earlier member's figure does not stay on the card.
    image->SetSprite(found);
}

void LoadingProfileView::setIcons(const DisplayedMember& member) {
    if (Engine::ImageWidget* group = groupImage.Get()) {
        group->SetSprite(pictureAt(groupImages, member.groupId));
    }
    if (Engine::ImageWidget* unit = unitImage.Get()) {
        unit->SetSprite(pictureAt(unitImages, member.unitId));
    }
}

}  // namespace Brevant::Scenes::Loading
