#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

// Counts this run's pet purchases and equips from the moment the boot scene is built.
void StartPetTally();
// "pets_owned": pets owned this run; "pets_equipped": times a pet was equipped this run.
void DescribePetTally(std::vector<std::pair<std::string, std::string>>& out);

}  // namespace content
