#pragma once
// An asset together with the file it came from (problem lines name the file).
#include <memory>
#include <string>

template <class T>
struct LoadedAsset {
    std::string file;
    std::unique_ptr<const T> asset;
};
