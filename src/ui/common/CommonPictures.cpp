/*
 * Loads textures and sprites by their bare name from one resource folder, so that "card_star" is
 * asked for as "CommonPictures/card_star".
 */
#include "ui/common/CommonPictures.h"

#include "engine/assets/Resources.h"

namespace Brevant::UI {

std::shared_ptr<Engine::Texture> CommonPictures::Texture(const std::string& name) {
    return Engine::Resources::Load<Engine::Texture>(std::string(Folder) + "/" + name);
}

std::shared_ptr<Engine::Sprite> CommonPictures::Sprite(const std::string& name) {
    return Engine::Resources::Load<Engine::Sprite>(std::string(Folder) + "/" + name);
}

}  // namespace Brevant::UI
