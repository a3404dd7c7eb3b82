/*
 * Keeps the texts of one office in a fixed array, addressed by field number, with two flags beside
 * them.
 */
#pragma once

// The record of one tax office, which the host fills.
//
//     Finanzamtsdaten amt;
//     if (environment.getFinanzamtsdaten("9901", &amt, 0) == 0) { use(amt.getName()); }

#include <array>
#include <cstddef>
#include <string>

#include "host/plugin2/environment.h"

namespace dorv::qim2 {

class Finanzamtsdaten final : public plugin2::iface::IFinanzamtsdaten {
public:
    Finanzamtsdaten() = default;
    // The number becomes text 0 and the other texts stay empty. flag1_ starts false here, but true
    // after the default constructor.
    explicit Finanzamtsdaten(int nummer) : texte_{std::to_string(nummer)}, flag1_(false) {}

    // at() throws std::out_of_range for a field of TEXT_COUNT or above.
    const std::string& getText(std::size_t field) const override { return texte_.at(field); }
    void setText(std::size_t field, const std::string& text) override { texte_.at(field) = text; }
    bool getFlag1() const override { return flag1_; }
    void setFlag1(bool flag) override { flag1_ = flag; }
    bool getFlag2() const override { return flag2_; }
    void setFlag2(bool flag) override { flag2_ = flag; }

private:
    std::array<std::string, TEXT_COUNT> texte_;
    bool flag1_ = true;
    bool flag2_ = false;
};

}  // namespace dorv::qim2
