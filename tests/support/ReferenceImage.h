#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Texture.h"

namespace TestSupport {

// Compares a picture with a reference PNG kept under tests/ (`referencePath` is relative to it, as
// "engine/render/references/sorting.png"), channel by channel, each within `tolerance`. On a mismatch the
// picture is written to test-pictures/ in the build folder, named as the reference, for a person to
// look at. With BREVANT_UPDATE_REFERENCES=1 in the environment the reference is written from the picture
// instead, and the comparison passes: references change only when someone asks for it.
::testing::AssertionResult MatchesReference(const Engine::Texture& actual, const std::string& referencePath,
                                            int tolerance = 2);

}  // namespace TestSupport
