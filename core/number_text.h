#pragma once
#include <string>

namespace core {

// The one text form of numbers on every screen: a whole number without decimals ("5000",
// "-250"), any other value with two ("4999.75", "4997.50", "20.83").
std::string numberText(double value);

// One text made from one number, kept from frame to frame: it is made again only when the
// number changes (a screen draws the same numbers frame after frame). Equal numbers share a
// text, so the format must write 0 and -0 alike, as numberText does.
class TextOfNumber {
public:
    template <class Format>
    const std::string& operator()(double value, Format&& format) {
        // A NaN never equals itself, so it is formatted every time, as it would be anyway.
        if (!made_ || value != value_) {
            text_ = format(value);
            value_ = value;
            made_ = true;
        }
        return text_;
    }
    const std::string& operator()(double value) { return (*this)(value, numberText); }

private:
    double value_ = 0;
    bool made_ = false;
    std::string text_;
};

}  // namespace core
