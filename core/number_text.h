#pragma once
#include <string>

namespace core {

// The one text form of numbers on every screen: a whole number without decimals ("5000",
// "-250"), any other value with two ("4999.75", "4997.50", "20.83").
std::string numberText(double value);

}  // namespace core
