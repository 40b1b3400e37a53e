#pragma once
#include <string>
#include <vector>

#include "game/odds/par_sheet.h"

// The PAR sheet as a table for people and as JSON for programs.

namespace sim {

std::string formatText(const std::vector<odds::SpotSheet>& sheets);
std::string formatJson(const std::vector<odds::SpotSheet>& sheets);

}  // namespace sim
