/*
 * Builds a key/value pair from strings it takes over and renders it as two lines.
 */
#include "game/persistence/FolderData.h"

#include <utility>

FolderData::FolderData(std::string key_, std::string value_)
    : key(std::move(key_)), value(std::move(value_)) {}

std::string FolderData::ToString() const { return "Key : " + key + "\nValue : " + value; }
