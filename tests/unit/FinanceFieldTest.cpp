// A financial calculator's fields: the text a value shows as, and reading a
// field back, which keeps the exact value while the text is unchanged.
#include "finance/FinanceField.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/fakes/DefaultNumberGlobals.h"

namespace {
// The number settings a field is shown with; restored afterwards.
class FinanceField : public ::testing::Test {
protected:
    static void Use(std::int16_t decimals, UnitsCode units, char decimal, char thousands) {
        Decimals = decimals;
        Units = units;
        PendingUnits = 0;
        DecimalChar = decimal;
        ThousandsChar = thousands;
        RebuildNumberChars();
    }

    DefaultNumberGlobals numberGlobals;
};
}  // namespace

TEST_F(FinanceField, ShowsValuesWithTheNumberSettings) {
    struct Row {
        std::int16_t decimals;
        UnitsCode units;
        char decimal, thousands;
        double value;
        bool percent;
        const char* text;
    };
    const Row rows[] = {
        {-1, UnitsPlain, '.', ',', 100000, false, "100,000"},
        {-1, UnitsPlain, '.', ',', 733.764573879378, false, "733.76457387938"},
        {2, UnitsPlain, '.', ',', 733.764573879378, false, "733.76"},
        {2, UnitsPlain, ',', '.', 1234567.891, false, "1.234.567,89"},
        {-1, UnitsPlain, '.', ',', -2500, false, "-2,500"},
        {-1, UnitsPlain, '.', ',', 0.08, true, "8%"},
        {-1, UnitsPlain, '.', ',', 0.07, true, "7%"},
        {2, UnitsPlain, '.', ',', 0.08, true, "8.00%"},
        {1, UnitsPlain, ',', '.', 0.0756, true, "7,6%"},
        {-1, UnitsMinutes, '.', ',', 90, false, "01:30"},
    };
    for (const Row& row : rows) {
        Use(row.decimals, row.units, row.decimal, row.thousands);
        EXPECT_EQ(FinanceFieldText(row.value, row.percent), row.text) << row.text;
    }
}

TEST_F(FinanceField, UnchangedTextKeepsTheExactValue) {
    Use(2, UnitsPlain, '.', ',');
    const double payment = 733.764573879378;
    EXPECT_EQ(ReadFinanceField("733.76", payment, false), payment);
    EXPECT_EQ(ReadFinanceField("7.25%", 0.0725, true), 0.0725);
    // The same number typed differently is read as typed.
    EXPECT_EQ(ReadFinanceField("733.760", payment, false), 733.76);
    EXPECT_EQ(ReadFinanceField("733.77", payment, false), 733.77);
}

TEST_F(FinanceField, ChangedTextIsReadInTheLocaleForm) {
    struct Row {
        char decimal, thousands;
        const char* text;
        bool percent;
        double value;
    };
    const Row rows[] = {
        {'.', ',', "8", true, 0.08},          // 8 means 8 %
        {'.', ',', "7.5%", true, 0.075},
        {'.', ',', "1,250,000.5", false, 1250000.5},
        {',', '.', "1.250.000,5", false, 1250000.5},
        {'.', ',', "-40", false, -40},
        {'.', ',', "12+3", false, 12},       // a sign inside ends the number
        {'.', ',', "abc", false, 0},          // no number: what the parser makes of it
        {'.', ',', "", false, 0},
    };
    for (const Row& row : rows) {
        Use(-1, UnitsPlain, row.decimal, row.thousands);
        EXPECT_DOUBLE_EQ(ReadFinanceField(row.text, 12345.678, row.percent), row.value) << row.text;
    }
    Use(-1, UnitsMinutes, '.', ',');
    EXPECT_EQ(ReadFinanceField("1:30", 0, false), 90);
}

TEST_F(FinanceField, ReadsAtMostAFieldsLengthOfText) {
    // 100 digits and more: only the first 100 count.
    const std::string text = "1" + std::string(FinanceFieldLength - 1, '0') + "999";
    EXPECT_DOUBLE_EQ(ReadFinanceField(text.c_str(), 0, false), 1e99);
}
