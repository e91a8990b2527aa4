/*
 * Keeps the registered screen names in one list, skipping a name already there and handing out
 * copies.
 */
#include "foundation/Scripts/GUI/BaseGUIExtension.h"

#include <algorithm>

namespace HjExtension::GUI {

namespace {
std::vector<std::string>& Names() {
    // Built on first use, so static initialisers in other source files can register in whatever
    // order they run.
    static std::vector<std::string> names;
    return names;
}
}  // namespace

void BaseGUIExtension::Add(std::string_view name) {
    auto& names = Names();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

std::vector<std::string> BaseGUIExtension::AllImplements() { return Names(); }

}  // namespace HjExtension::GUI
