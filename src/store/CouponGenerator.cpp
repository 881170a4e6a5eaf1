/*
 * Issues batches of random short codes and can turn one back into its number. Generate draws
 * numbers, CouponCode2 spells them, and the set of codes rejects repeats across calls.
 */
#include "store/CouponGenerator.h"

#include <limits>

#include "engine/core/Lists.h"
#include "engine/core/Random.h"

namespace {

constexpr int kBitsPerCharacter = 5;
constexpr uint32_t kCharacterMask = 31;
constexpr int kLeastNumber = 1000;

}  // namespace

std::vector<std::string> CouponGenerator::Generate(int amount) {
    Random random(Random::Entropy());
    shiftTable = RandomShiftTable(random);
    std::vector<std::string> issued;
    while (Count(issued) < amount) {
        const std::string code = CouponCode2(random.Int(kLeastNumber, std::numeric_limits<int>::max()));
        // Six characters hold 30 bits, so numbers that differ only above those spell the same
        // code. That is why codes are compared, not numbers.
        if (codes.insert(code).second) issued.push_back(code);
    }
    return issued;
}

std::string CouponGenerator::CouponCode2(uint32_t onumber) {
    std::string code;
    // Five bits reach only the first 32 characters, so 6 to 9 never occur. 1000 is 8 + 31 * 32 and
    // becomes I5AAAA.
    for (int i = 0; i < ShortLength; ++i) code += At(ALPHABET, (onumber >> (kBitsPerCharacter * i)) & kCharacterMask);
    return code;
}

// Undoes CouponCode2 for numbers below 2^30. Expects six characters out of the alphabet's first
// 32.
uint32_t CouponGenerator::CodeFromCoupon(std::string_view coupon) {
    uint32_t number = 0;
    for (int i = 0; i < ShortLength; ++i)
        number |= static_cast<uint32_t>(ALPHABET.find(At(coupon, i))) << (kBitsPerCharacter * i);
    return number;
}

std::string CouponGenerator::CouponCode(uint32_t) {
    Random random(Random::Entropy());
    std::string code;
    for (int i = 0; i < Length; ++i) code += random.Pick(ALPHABET);
    return code;
}

std::vector<int> CouponGenerator::RandomShiftTable(Random& random) {
    std::set<int> used;
    std::vector<int> table;
    while (Count(table) < Length) table.push_back(RandomInt(1, Length, used, random));
    return table;
}

// Draws until a value is new, so the range must still hold an unused one. RandomShiftTable takes
// ten values from 1 to 10, which makes a shuffle.
int CouponGenerator::RandomInt(int min, int max, std::set<int>& used, Random& random) {
    while (true) {
        const int value = random.Int(min, max + 1);
        if (used.insert(value).second) return value;
    }
}
