/*
 * Writes a colour as an upper-case hex string, one byte per channel.
 */
#include "game/utilities/ColorExtensions.h"

#include <cstdio>

#include "engine/core/Mathf.h"

namespace {

int ChannelByte(float channel) { return engine::Mathf::RoundToInt(engine::Mathf::Clamp01(channel) * 255.f); }

}  // namespace

std::string ColorExtensions::ToHex(engine::Color color) {
    // Clamping keeps each channel to two digits, so "#", six digits and the closing zero fill
    // these eight bytes.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", ChannelByte(color.r), ChannelByte(color.g),
                  ChannelByte(color.b));
    return text;
}
