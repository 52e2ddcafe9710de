/*
 * Waits until the figure's skeleton exists, then gives two of its parts copies of their materials
 * and puts random pictures on the copies. The figure's animation event triggers a new choice for
 * both. Destruction disconnects the listener, takes the overrides off and releases the copies.
 */
#include "scenes/draws/shared/direction/PasteliaKibboContainer.h"

#include "engine/core/Random.h"

namespace Brevant::Scenes::Gacha {
namespace {

std::shared_ptr<Engine::Material> copyOf(const std::shared_ptr<Engine::Material>& material) {
    // Copying the material itself, not the pointer, keeps the new texture off the original; a
    // missing material stays null and its part is skipped from then on.
    return material ? std::make_shared<Engine::Material>(*material) : nullptr;
}

}  // namespace

void PasteliaKibboContainer::OnUpdate() {
    if (attached_) return;
    if (auto* figure = targetSkeleton.Get(); figure && figure->Skeleton()) attach(*figure);
}

void PasteliaKibboContainer::attach(Engine::TrackAnimator& figure) {
    attached_ = true;
    // The listener captures this, so OnDestroy has to disconnect it.
    listener_ = figure.EventFired.Connect([this](int, const Engine::AnimationEvent& event) {
        if (event.name == KibboChangeEventName) choosePictures();
    });
    replacedMaterialA_ = copyOf(targetMaterialA);
    replacedMaterialB_ = copyOf(targetMaterialB);
    if (replacedMaterialA_) figure.SetMaterialOverride(targetPartA, replacedMaterialA_);
    if (replacedMaterialB_) figure.SetMaterialOverride(targetPartB, replacedMaterialB_);
    // A first choice right away, without waiting for the first event.
    choosePictures();
}

std::shared_ptr<Engine::Texture> PasteliaKibboContainer::anyPicture() const {
    if (kibboTextures.empty()) return nullptr;
    // Int takes the last index as included: 4 pictures give 0 to 3. The empty list returned
    // earlier, as it would give 0 to -1.
    const int last = static_cast<int>(kibboTextures.size()) - 1;
    const int pick = pictureSource ? pictureSource->Int(0, last) : Engine::Random::Int(0, last);
    return kibboTextures[static_cast<size_t>(pick)];
}

void PasteliaKibboContainer::choosePictures() {
    // Drawn apart: the two may wear the same picture.
    if (replacedMaterialA_) replacedMaterialA_->SetTexture(Engine::Material::kMainTextureProperty, anyPicture());
    if (replacedMaterialB_) replacedMaterialB_->SetTexture(Engine::Material::kMainTextureProperty, anyPicture());
}

void PasteliaKibboContainer::OnDestroy() {
    if (!attached_) return;
    if (auto* figure = targetSkeleton.Get()) {
        figure->EventFired.Disconnect(listener_);
        if (replacedMaterialA_) figure->SetMaterialOverride(targetPartA, nullptr);
        if (replacedMaterialB_) figure->SetMaterialOverride(targetPartB, nullptr);
    }
    replacedMaterialA_.reset();
    replacedMaterialB_.reset();
}

}  // namespace Brevant::Scenes::Gacha
