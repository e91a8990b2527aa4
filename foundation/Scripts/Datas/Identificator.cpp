#include "foundation/Scripts/Datas/Identificator.h"

#include <random>

#include <fmt/format.h>

namespace foundation {

void Identificator::ResetID() {
    // Not the game's seeded generator: an identity must differ across runs with the same seed.
    static std::mt19937_64 generator{std::random_device{}()};
    UniqueID = fmt::format("{:016x}{:016x}", generator(), generator());
}

}  // namespace foundation
