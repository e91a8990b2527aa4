#pragma once

#include <string>

#include "publisher/GUI/ShowMrecGUI.h"

namespace game {

// The get-money popup. Opened by type; its content and behaviour come with its template.
class GetMoneyGUIBrk_Qv : public publisher::ShowMrecGUI {
public:
    std::string Location() const override { return "GetMoney"; }
};

}  // namespace game
