/*
 * Checks the byte layout of a block of tape lines, written by Encode and read back by RecordCount
 * and ReadRecord. Header and record take ten bytes each, so n records fill 10 + 10n. A reader asks
 * RecordCount first and then reads only indexes below its answer.
 */
#include "tape/TapeLinesFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {
using Bytes = std::vector<unsigned char>;

// A block whose header says `count` and which holds `size` bytes in all.
Bytes BlockClaiming(double count, std::size_t size) {
    Bytes block(size, 0xAB);
    // Below eight bytes there is no room for a count. The copy uses the machine's own byte order,
    // so the helper relies on a little-endian host.
    if (size >= 8) std::memcpy(block.data(), &count, 8);
    return block;
}
}  // namespace

TEST(TapeLinesFormat, EncodesCountSpareAndRecordsLittleEndian) {
    const Bytes block = TapeLinesFormat::Encode({{12.0, {'+', 0}}, {0.0, {' ', 0}}, {5.0, {'T', 0}}});
    const Bytes expected = {
        0, 0, 0, 0, 0, 0, 0x08, 0x40, 0, 0,           // 3.0, spare
        0, 0, 0, 0, 0, 0, 0x28, 0x40, '+', 0,         // 12.0
        0, 0, 0, 0, 0, 0, 0,    0,    ' ', 0,         // 0.0
        0, 0, 0, 0, 0, 0, 0x14, 0x40, 'T', 0,         // 5.0
    };
    EXPECT_EQ(block, expected);
}

TEST(TapeLinesFormat, EmptySelectionIsTenBytesCountingZero) {
    EXPECT_EQ(TapeLinesFormat::Encode({}), Bytes(10, 0));
}

TEST(TapeLinesFormat, RecordsReadBackExactly) {
    // A third has no exact binary form, so equality holds only if all eight bytes of the double
    // survive.
    const double third = 1.0 / 3.0;
    const Bytes block = TapeLinesFormat::Encode({{third, {'+', '%'}}, {-2.5e-300, {'x', 'E'}}});
    ASSERT_EQ(TapeLinesFormat::RecordCount(block.data(), block.size()), 2u);
    const TapeLinesRecord first = TapeLinesFormat::ReadRecord(block.data(), 0);
    const TapeLinesRecord second = TapeLinesFormat::ReadRecord(block.data(), 1);
    EXPECT_EQ(first.value, third);
    EXPECT_EQ(std::string(first.text, 2), "+%");
    EXPECT_EQ(second.value, -2.5e-300);
    EXPECT_EQ(std::string(second.text, 2), "xE");
}

// The count comes from another program: only records that are really in
// the block are ever read.
TEST(TapeLinesFormat, CountIsTrustedOnlyAsFarAsTheBytes) {
    // The count is cut to a whole number, then capped by the full records present: 39 bytes leave
    // 29 after the header, so two. NaN and negatives give none, while infinity gives all three.
    // 4294967297 is 2^32 + 1, which would shrink to 1 in 32 bits.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double count;
        std::size_t size;
        std::size_t expected;
    } cases[] = {
        {3, 40, 3},   {3.99, 40, 3}, {2.5, 40, 2},  {0.5, 40, 0},  {0, 40, 0},
        {-0.0, 40, 0}, {-1, 40, 0},  {-1e300, 40, 0}, {nan, 40, 0}, {-nan, 40, 0},
        {inf, 40, 3}, {1e300, 40, 3}, {4294967297.0, 40, 3},
        {5, 40, 3},   {3, 39, 2},    {3, 10, 0},    {1, 9, 0},     {1, 0, 0},
    };
    for (const Case& c : cases) {
        const Bytes block = BlockClaiming(c.count, c.size);
        EXPECT_EQ(TapeLinesFormat::RecordCount(block.data(), block.size()), c.expected)
            << "count " << c.count << ", " << c.size << " bytes";
    }
    // A null block holds no records, whatever size is claimed for it.
    EXPECT_EQ(TapeLinesFormat::RecordCount(nullptr, 100), 0u);
}
