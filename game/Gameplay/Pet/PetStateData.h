#pragma once

namespace game {

// Per-pet state record; the saved flags of the pet data hold the state today.
struct PetStateData {};

}  // namespace game
