#pragma once
#include <string>
#include <vector>

#include "app/sim/par_sheet.h"

// The PAR sheet as a table for people and as JSON for programs.

namespace sim {

std::string formatText(const std::vector<SpotSheet>& sheets);
std::string formatJson(const std::vector<SpotSheet>& sheets);

}  // namespace sim
