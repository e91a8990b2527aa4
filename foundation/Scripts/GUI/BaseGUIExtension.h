#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/TypeName.h"

namespace HjExtension::GUI {

class BaseGUI;

// An editor aid: the names of the concrete screen types. There is no type reflection, so a screen
// type that wants to be listed registers itself once:
//   static inline const bool listed = BaseGUIExtension::Register<MyGUI>();
class BaseGUIExtension {
public:
    template <typename T>
    static bool Register() {
        static_assert(std::is_base_of_v<BaseGUI, T>, "screens derive from BaseGUI");
        if constexpr (!std::is_abstract_v<T>) Add(engine::SimpleTypeName<T>());
        return true;
    }
    // In registration order.
    static std::vector<std::string> AllImplements();

private:
    static void Add(std::string_view name);
};

}  // namespace HjExtension::GUI
