/*
 * Checks the text EntryCopyText gives for an entry: the value formatted with sign, thousands
 * separator and decimal point of the current number settings, or the control's own text while the
 * entry is being edited in place.
 */
#include "app/EntryCopyText.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/NumberField.h"
#include "tests/unit/fakes/DefaultNumberGlobals.h"
#include "tests/unit/fakes/RecordingEntryControl.h"
#include "tests/unit/fakes/RecordingNotice.h"

namespace {

class EntryCopyTextTest : public ::testing::Test {
protected:
    // The first character goes through StartWithDigit and the rest through AddChar, so `digits`
    // must hold at least one character.
    static void TypeDigits(NumberField& field, const char* digits) {
        field.StartWithDigit(digits[0]);
        for (const char* p = digits + 1; *p; ++p) field.AddChar(*p);
    }

    DefaultNumberGlobals numberGlobals;
    RecordingNotice notice;
};

TEST_F(EntryCopyTextTest, ANegativeEntryKeepsItsSign) {
    NumberField entry;
    TypeDigits(entry, "1234.5");
    entry.Negate();

    EXPECT_EQ(entry.GetText(), "1234.5");  // the typed characters alone lose the sign
    EXPECT_EQ(EntryCopyText(entry), "-1,234.5");
}

TEST_F(EntryCopyTextTest, TheDecimalPointImpliedByAutoDecimalInsertionIsWritten) {
    Decimals = 2;
    AutoDec = true;
    NumberField entry;
    TypeDigits(entry, "1234");

    EXPECT_EQ(EntryCopyText(entry), "12.34");
}

TEST_F(EntryCopyTextTest, TheLocaleSeparatorsAreUsed) {
    DecimalChar = ',';
    ThousandsChar = '.';
    RebuildNumberChars();
    NumberField entry(-98765.25);

    EXPECT_EQ(EntryCopyText(entry), "-98.765,25");
}

TEST_F(EntryCopyTextTest, WhileEditedInPlaceTheControlsTextIsCopied) {
    NumberField entry(5);
    RecordingEntryControl control(entry);
    control.editing = true;
    // Neither the value 5 nor a formatted number, so a match means the control's text came through
    // untouched.
    control.text = "12e3";

    EXPECT_EQ(EntryCopyText(entry), "12e3");
}

}  // namespace
