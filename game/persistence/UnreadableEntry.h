#pragma once
// An entry of the save file that this version of the game cannot read: a type it does not
// know (a later version may save more kinds of value), or a value that does not decode.
// The game leaves it out, but writes it back unchanged under its key at its place in the
// file, so nothing the player had is lost by a run of this version.
#include <string>
#include <utility>

struct UnreadableEntry {
    std::string json;    // the entry's JSON value as it stood in the file (compact)
    std::string reason;  // why it cannot be read, for the log

    UnreadableEntry() = default;
    UnreadableEntry(std::string json_, std::string reason_)
        : json(std::move(json_)), reason(std::move(reason_)) {}

    bool operator==(const UnreadableEntry&) const = default;
};
