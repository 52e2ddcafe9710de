#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace Engine {
class Transform;
}

namespace Brevant {
class MoviePlayer;
}

namespace Brevant::Core::Scene {

// The scenes a run starts with and what they bring: "SceneBoot" with its logo pages, "SceneOpening"
// with the opening movie on a quad, "SceneTitle" with its title page, "SceneLoading" with the intro
// movie, "SceneHome" as far as it is built, and the boot's
// asset set, whose persistent "Common" directory holds the four common screen parts the start-up places
// under the root object and the shared templates (card faces, item icon, header), whose "Tutorial"
// directory holds the tutorial's arrow and whose "Help" directory the paged help; and the sound root's
// template.
class StartupScenes {
public:
    static constexpr const char* BootScene = "SceneBoot";
    static constexpr const char* OpeningScene = "SceneOpening";
    static constexpr const char* TitleScene = "SceneTitle";
    // The title's popups: the top menu, the terms dialog, the transfer entry with its confirmation,
    // the service-end notice with the refund steps, and the contact chooser.
    static constexpr const char* TitleTopDirectory = "Top";
    // What the title opens from the in-game menu's set: the contact popup.
    static constexpr const char* TitleMenuDirectory = "Menu";
    // The opening movie among the built-in files.
    static constexpr const char* OpeningMovie = "movie/sample.usm";
    // Where the built-in logo pictures are registered: "Boot/logo1" to "Boot/logo3".
    static constexpr const char* LogoFolder = "Boot";

    // Registers the built-in pictures of `streamingAssets` and the scenes with the engine.
    static void Register(const std::string& streamingAssets);
    // The contents of the title's "Top" set.
    static std::vector<std::shared_ptr<Engine::Asset>> TitleTopSet();
    // A full-screen movie under parent: a quad with the player and the camera it is sized for.
    static MoviePlayer* BuildMovie(Engine::Transform* parent, const std::string& moviePath);

private:
    static void buildBoot();
    static void buildOpening(const std::string& moviePath);
    static void buildTitle();
    static void registerBootAssets();
};

}  // namespace Brevant::Core::Scene
