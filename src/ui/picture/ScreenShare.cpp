/*
 * Shares a picture of the whole screen: the capture runs first, and its callback passes the text
 * and the saved file's path to the share sheet, whose result goes on to onPosted.
 */
#include "ui/picture/ScreenShare.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/render/Texture.h"
#include "foundation/log/Debug.h"
#include "scenes/social/managers/SNSLinkManager.h"
#include "ui/picture/Screenshot.h"

namespace Brevant::UI {

void ScreenShare::Post(std::string text, OnPosted onPosted) {
    Screenshot::Load(Screenshot::RectFullScreen,
                     [text = std::move(text), onPosted = std::move(onPosted)](
                         const std::shared_ptr<Engine::Texture>& picture, const std::string& path) {
                         // The picture is null also when only its file could not be written, so
                         // past this check path names a written file.
                         if (!picture) {
                             Debug::LogWarning("SS読み込みに失敗しました");
                             return;
                         }
                         Scenes::Social::SNSLinkManager::ShareSheet().Post(
                             text, std::nullopt, path, [onPosted](Scenes::Social::ShareTarget, bool success) {
                                 if (onPosted) {
                                     onPosted(success);
                                 }
                             });
                     });
}

}  // namespace Brevant::UI
