#pragma once
// A list of assets loaded once: owns them and hands out one stable list of pointers.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/content/ContentProblems.h"
#include "game/content/LoadedAsset.h"

template <class T>
class AssetCache {
public:
    // The list, loaded with load(problems) on the first call; problems are logged as errors.
    template <class Load>
    const std::vector<const T*>& Get(Load load) {
        if (!loaded_) {
            ContentProblems problems;
            for (auto& entry : load(problems)) {
                view_.push_back(entry.asset.get());
                owned_.push_back(std::move(entry.asset));
            }
            for (const std::string& line : problems.lines()) engine::Log::Error(line);
            loaded_ = true;
        }
        return view_;
    }
    void Clear() {
        loaded_ = false;
        view_.clear();
        owned_.clear();
    }

private:
    bool loaded_ = false;
    std::vector<std::unique_ptr<const T>> owned_;
    std::vector<const T*> view_;
};
