#pragma once
// A text asset: the whole content of a text file, or text that code made, by path.
#include <memory>
#include <string>

namespace engine {

struct TextAsset {
    std::string name;
    std::string text;
};

using TextAssetPtr = std::shared_ptr<TextAsset>;

}  // namespace engine
