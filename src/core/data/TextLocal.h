#pragma once
// One text of the interface in each language it is written in, keyed by its id.
#include <map>
#include <string>

namespace Loacalization {

enum class TextTypeLocal { None = 0, VietNam = 1, English = 2, France = 3 };

struct TextLocal {
    std::string id;
    std::map<TextTypeLocal, std::string> content;
};

}  // namespace Loacalization
