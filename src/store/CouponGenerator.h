#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class Random;

/// Makes gift codes from the system's entropy. One generator never issues the same code twice.
class CouponGenerator {
public:
    static constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    /// Of the long form, and of the shift table.
    static constexpr int Length = 10;
    /// Of the short form, the one that players are given.
    static constexpr int ShortLength = 6;

    std::vector<std::string> Generate(int amount);
    /// The short form: six characters that hold the number's low 30 bits, the lowest first.
    static std::string CouponCode2(uint32_t onumber);
    static uint32_t CodeFromCoupon(std::string_view coupon);
    /// The long form, which is random whatever the number.
    static std::string CouponCode(uint32_t number);

    /// No form of code uses it.
    std::vector<int> shiftTable{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

private:
    static std::vector<int> RandomShiftTable(Random& random);
    /// From `min` to `max`, both included, and not yet in `used`, to which it is added.
    static int RandomInt(int min, int max, std::set<int>& used, Random& random);

    std::set<std::string> codes;
};
