#pragma once

#include "foundation/Scripts/GUI/BaseGUI.h"

namespace variant {

// The money screen of play; its coin widgets by rarity join it with CoinRarity_Qv.
class CurrencyGUI_Qv : public HjExtension::GUI::BaseGUI {};

}  // namespace variant
