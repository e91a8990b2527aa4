#pragma once

namespace game {

// Stored as int.
enum class HouseType { Empty = 0, Player_Qv = 1, Bot_Qv = 2 };

}  // namespace game
