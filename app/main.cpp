#include <CLI/CLI.hpp>

#include <iostream>

#include "engine/Application.h"
#include "engine/Loop.h"
#include "engine/Settings.h"

int main(int argc, char** argv) {
    CLI::App cli{"Brevant game client"};
    long long maxFrames = 0;
    std::string settingsFile;
    cli.add_option("--frames", maxFrames, "Stop after this many frames (0: run until told to quit)");
    cli.add_option("--settings", settingsFile, "Settings file to read in place of the default one");
    CLI11_PARSE(cli, argc, argv);

    if (!settingsFile.empty()) {
        Engine::Settings::LoadFile(settingsFile);
    }
    Engine::Loop::BindMainThread();
    for (long long frame = 0;
         (maxFrames == 0 || frame < maxFrames) && !Engine::Application::IsQuitRequested(); ++frame) {
        Engine::Loop::StepRealTime();
    }
    // Ending after the last frame is a quit too: the quit callbacks (the preference store's save among
    // them) run once, whichever way the loop ended.
    Engine::Application::Quit();
    return 0;
}
