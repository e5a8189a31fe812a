/*
 * Gives out the version text that the build compiles in.
 */
#include "game/flow/GameVersion.h"

#ifndef CANDY_VERSION
#error "GameVersion.cpp needs CANDY_VERSION from the build"
#endif

std::string GameVersion::Text() { return CANDY_VERSION; }
// The two literals join at compile time, so CANDY_VERSION must be a quoted string.
std::string GameVersion::Label() { return "v" CANDY_VERSION; }
