/*
 * Turns one cost record into the look of a cost button and gives that record back on a tap. SetUI
 * stores the record and the action, puts the parts that differ between kinds back to a common
 * start, then lets showKind choose the words or picture, showCurrency the icon and setPlayable the
 * greying. The parts are filled in from outside and most are checked before use, so a button built
 * without one still works with the rest.
 */
#include "scenes/draws/shared/buttons/GachaButton.h"

#include <algorithm>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/picture/TextureType.h"

namespace Brevant::Scenes::Gacha {
namespace {

using Type = Define::GameDefine::GachaType;
using Localizer::LocalizeUtil;

void setActive(const Engine::Ref<Engine::SceneObject>& part, bool active) {
    if (part) {
        part->SetActive(active);
    }
}

}  // namespace

// Also runs for updates through UpdateUI, which passes the button's own action; taking it by value
// makes that a copy, so moving it back into onClicked loses nothing.
void GachaButton::SetUI(const Param& param, OnClicked clicked) {
    localParam = param;
    onClicked = std::move(clicked);
    if (priceText) {
        priceText->SetText("x" + std::to_string(param.Price));
    }
    // A button may have shown another step or kind before, and showKind mostly switches parts on,
    // so whatever an earlier record left is undone first.
    if (stepupImage) {
        stepupImage->GetSceneObject()->SetActive(false);
    }
    setActive(gacha11Image, false);
    setActive(ImageMedal10, false);
    setActive(objFreeGacha, false);
    setActive(priceGroup, true);
    if (howToBuyText) {
        howToBuyText->GetSceneObject()->SetActive(true);
    }
    showKind(param);
    showCurrency(param);
    // Comes last so that a first greying records the white that showStep and showCurrency have
    // just given their pictures, not an earlier colour.
    setPlayable(param.IsPlayable);
}

// StepCount is read by kind: for a free play it is the number of plays left, for a jewel play the
// step of the step-up.
void GachaButton::showKind(const Param& param) {
    const bool single = param.ResultCount <= 1;
    switch (param.GachaType) {
        case Type::Free:
            showFree(param.StepCount);
            break;
        case Type::Gold:
            setHowToBuy(LocalizeUtil::GetString("CardGacha_0003"));
            break;
        case Type::Jewel:
            if (single) {
                // The words are set first because showStep hides them only when it has a picture;
                // with StepCount 0 they stay as the caption.
                setHowToBuy(LocalizeUtil::GetString("CardGacha_0004"));
                showStep(stepupSprites, param.StepCount);
            } else if (param.StepCount >= 1 && param.IsContinuedPurchasable &&
                       param.StepCount <= static_cast<std::int32_t>(stepup10Sprites.size())) {
                // The step range is tested before the call because showStep does nothing outside
                // it, which would leave neither picture. With three pictures, step 2 shows the
                // second, while step 4 falls to the multi-play picture below.
                showStep(stepup10Sprites, param.StepCount);
            } else {
                setHowToBuy("");
                setActive(gacha11Image, true);
            }
            break;
        case Type::Ticket:
            setHowToBuy(LocalizeUtil::GetString("CardGacha_0005"));
            break;
        case Type::Medal:
            if (single) {
                setHowToBuy(LocalizeUtil::GetString("CardGacha_0006"));
            } else {
                setHowToBuy("");
                setActive(ImageMedal10, true);
            }
            break;
        case Type::Point:
            setHowToBuy(param.GachaName);
            break;
    }
}

void GachaButton::showFree(std::int32_t left) {
    setActive(objFreeGacha, true);
    // The empty check also guards the index below, where size() - 1 on an empty list would wrap
    // round to a huge number. With four digits held, 2 left shows index 2 and 5 left shows index
    // 3.
    const bool on = left >= 1 && !spriteFreeNum.empty();
    setActive(objFreeGachaOn, on);
    setActive(objFreeGachaOff, !on);
    if (on && imageFreeNum) {
        // More plays left than digits held shows the last digit.
        const auto index = std::min<std::size_t>(static_cast<std::size_t>(left), spriteFreeNum.size() - 1);
        imageFreeNum->SetSprite(spriteFreeNum[index]);
    }
    setActive(priceGroup, false);
    if (howToBuyText) {
        howToBuyText->GetSceneObject()->SetActive(false);
    }
}

// The step's picture in place of the way of paying; a step beyond the pictures leaves both as they are.
void GachaButton::showStep(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites, std::int32_t step) {
    if (step < 1 || step > static_cast<std::int32_t>(sprites.size()) || !stepupImage) {
        return;
    }
    stepupImage->SetSprite(sprites[static_cast<std::size_t>(step - 1)]);
    stepupImage->SetColor(Engine::Color::White());
    stepupImage->GetSceneObject()->SetActive(true);
    if (howToBuyText) {
        howToBuyText->GetSceneObject()->SetActive(false);
    }
}

void GachaButton::showCurrency(const Param& param) {
    if (!itemImage) {
        return;
    }
    const auto sprite = [this](const std::shared_ptr<Engine::Sprite>& icon) {
        if (Engine::ImageWidget* image = itemImage->Image()) {
            image->SetSprite(icon);
            image->SetColor(Engine::Color::White());
        }
    };
    switch (param.GachaType) {
        case Type::Gold:
            sprite(goldIcon);
            break;
        case Type::Jewel:
            sprite(jewelIcon);
            break;
        case Type::Medal:
            sprite(medalIcon);
            break;
        case Type::Ticket:
        case Type::Point:
            // Tickets and points have no fixed icon; the picture is looked up by the record's item
            // id.
            itemImage->ReplaceTexture(UI::TextureType::ItemIcon, param.ItemId);
            break;
        case Type::Free:
            break;
    }
}

void GachaButton::setHowToBuy(const std::string& text) {
    if (howToBuyText) {
        howToBuyText->SetText(text);
    }
}

void GachaButton::setPlayable(bool playable) {
    if (playable) {
        for (const auto& [graphic, color] : greyed) {
            if (graphic) {
                graphic->SetColor(color);
            }
        }
        // An empty list is what marks the button as not grey. Greying twice without this test
        // would record the grey tint as the original colour, and the real one could not be given
        // back.
        greyed.clear();
    } else if (greyed.empty()) {
        for (Engine::Graphic* graphic : GetSceneObject()->GetComponentsInChildren<Engine::Graphic>(true)) {
            greyed.emplace_back(Engine::Ref<Engine::Graphic>(graphic), graphic->GetColor());
            graphic->SetColor(GreyTint);
        }
    }
    if (button) {
        button->SetInteractable(playable);
    }
}

// Reports the record of the latest SetUI or UpdateUI, so after an update the action receives the
// new price and not the one the button was made with.
void GachaButton::OnClick() {
    Extensions::ActionExtension::SafeCall(onClicked, localParam);
}

}  // namespace Brevant::Scenes::Gacha
