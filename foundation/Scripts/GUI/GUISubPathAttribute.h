#pragma once

#include <string>
#include <utility>

namespace foundation {

// Puts a screen's template in a sub-folder of the screens folder. A screen type carries one as
// `static inline const foundation::GUISubPathAttribute guiSubPath{"Popups/"};`; the text is inserted
// as given, with no separator added.
class GUISubPathAttribute {
public:
    explicit GUISubPathAttribute(std::string path) : path(std::move(path)) {}
    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace foundation
