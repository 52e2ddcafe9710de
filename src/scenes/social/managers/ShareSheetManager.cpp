/*
 * The two shorter overloads fill in the missing parts and end in the last one, which alone talks
 * to the sheet and reports to the caller.
 */
#include "scenes/social/managers/ShareSheetManager.h"

#include "foundation/extensions/ActionExtension.h"
#include "platform/share/ShareSheet.h"

namespace Brevant::Scenes::Social {

void ShareSheetManager::Post(const std::string& text, const OnPost& onPost) {
    // An absent part is passed as nullopt, which Share can tell from an empty string.
    Post(text, std::nullopt, std::nullopt, onPost);
}

void ShareSheetManager::Post(const std::string& text, const std::optional<std::string>& address,
                             const OnPost& onPost) {
    Post(text, address, std::nullopt, onPost);
}

void ShareSheetManager::Post(const std::string& text, const std::optional<std::string>& address,
                             const std::optional<std::string>& picturePath, const OnPost& onPost) {
    Platform::ShareSheet::Get().Share({text, address, picturePath});
    Extensions::ActionExtension::SafeCall(onPost, ShareTarget::Twitter, true);
}

}  // namespace Brevant::Scenes::Social
