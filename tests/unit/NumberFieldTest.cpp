/*
 * Drives NumberField with keys, values and edits, and compares what it yields: the typed text, the
 * text on display and the value. The typed text is plain, without sign or thousands separators,
 * while the display follows the global number settings. RecordingEntryControl attaches itself to a
 * field and records what it is shown and how edits end; RecordingNotice counts refused keys as
 * beeps. The tests set the globals first, then make the field and its control, and only then type.
 */
#include "entry/NumberField.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/fakes/DefaultNumberGlobals.h"
#include "tests/unit/fakes/RecordingEntryControl.h"
#include "tests/unit/fakes/RecordingNotice.h"

namespace {

// Tests write Decimals, AutoDec, Units and the separator characters without putting them back.
// GoogleTest builds a new fixture for each test, and with it new numberGlobals and a beep count of
// its own.
class NumberFieldTest : public ::testing::Test {
protected:
    // Keys as the engine hands them on: a digit first starts a new number, a
    // first '.' or ':' starts one at 0; '<' is backspace and '~' the sign key.
    static void Type(NumberField& field, const std::string& keys) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const char key = keys[i];
            if (key == '<')
                field.Backspace();
            else if (key == '~')
                field.Negate();
            else if (i == 0 && key >= '0' && key <= '9')
                field.StartWithDigit(key);
            else {
                // Without this the key would be added to the old value; starting at 0 makes ".5"
                // show as "0.5".
                if (i == 0) field.SetValue(0, 0);
                field.AddChar(key);
            }
        }
    }

    DefaultNumberGlobals numberGlobals;
    RecordingNotice notice;
};

struct TypingCase {
    const char* keys;
    int decimals;
    bool autoDec;
    const char* display;
    double value;
};

// Test lists and failures name a case by its keys and settings.
void PrintTo(const TypingCase& c, std::ostream* out) {
    *out << "keys " << ::testing::PrintToString(c.keys) << " with Decimals " << c.decimals
         << (c.autoDec ? " and AutoDec" : "");
}

// WithParamInterface instead of TestWithParam, because the fixture already derives from Test and a
// second Test base would be ambiguous.
class NumberFieldTyping : public NumberFieldTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(NumberFieldTyping, ShowsAndReadsTheTypedNumber) {
    const TypingCase& c = GetParam();
    Decimals = static_cast<std::int16_t>(c.decimals);
    AutoDec = c.autoDec;
    NumberField field;
    RecordingEntryControl control(field);

    Type(field, c.keys);

    EXPECT_EQ(control.Display(), c.display);
    EXPECT_DOUBLE_EQ(field.TypedValue(), c.value) << "read from the typed text, before GetValue keeps it";
    EXPECT_DOUBLE_EQ(field.GetValue(), c.value);
    EXPECT_EQ(notice.beeps, 0);
}

// In "5~<" the backspace takes the last digit and the sign with it, while "12~<" leaves -1. A
// typed point overrules AutoDec, so "12.5" stays 12.5, and with Decimals -1 or 0 there are no
// places to fill, so "53" stays 53.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFieldTyping,
    ::testing::Values(TypingCase{"05", -1, false, "5", 5}, TypingCase{"0.", -1, false, "0.", 0},
                      TypingCase{".5", -1, false, "0.5", 0.5}, TypingCase{"1234567", -1, false, "1,234,567", 1234567},
                      TypingCase{"12.05", 2, false, "12.05", 12.05}, TypingCase{"12<", -1, false, "1", 1},
                      TypingCase{"5~", -1, false, "-5", -5}, TypingCase{"5~<", -1, false, "0", 0},
                      TypingCase{"12~<", -1, false, "-1", -1},
                      // Longer than 14 characters: the formatted value.
                      TypingCase{"123456789012346", -1, false, "1.2345678901235e+14", 123456789012346.0},
                      // Automatic decimals: digits without a point are hundredths.
                      TypingCase{"5", 2, true, "0.05", 0.05}, TypingCase{"53", 2, true, "0.53", 0.53},
                      TypingCase{"1234", 2, true, "12.34", 12.34}, TypingCase{"12.5", 2, true, "12.5", 12.5},
                      TypingCase{"53", -1, true, "53", 53}, TypingCase{"53", 0, true, "53", 53}));

// Only the display uses the locale characters. Keys and typed text keep '.' as the point, even
// where '.' separates thousands on display.
TEST_F(NumberFieldTest, ShowsTheLocaleCharactersAndReadsThemBack) {
    DecimalChar = ',';
    ThousandsChar = '.';
    NumberField field;
    RecordingEntryControl control(field);

    Type(field, "1234.5");

    EXPECT_EQ(control.Display(), "1.234,5");
    EXPECT_EQ(field.GetText(), "1234.5");
    EXPECT_DOUBLE_EQ(field.GetValue(), 1234.5);
}

struct RefusalCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    UnitsCode units;
    const char* keys;
    int beeps;
    const char* display;
};

// The name says what a case shows; test lists add its keys and units.
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << "keys " << ::testing::PrintToString(c.keys) << " in units " << c.units;
}

class NumberFieldRefusal : public NumberFieldTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refused key beeps and is dropped, and typing goes on after it: "1.2.3" loses its second point
// and ends as "1.23".
TEST_P(NumberFieldRefusal, BeepsAndKeepsTheText) {
    const RefusalCase& c = GetParam();
    Units = c.units;
    NumberField field;
    RecordingEntryControl control(field);

    Type(field, c.keys);

    EXPECT_EQ(notice.beeps, c.beeps);
    EXPECT_EQ(control.Display(), c.display);
}

// Minutes take three colons, so the fourth in "1:2:3:4:5" is refused and the 5 joins the 4. A
// leading colon uses up one of the three. Colons are counted from the text as it stands, so one
// removed by backspace may be typed again.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFieldRefusal,
    ::testing::Values(RefusalCase{"SecondPoint", UnitsPlain, "1.2.3", 1, "1.23"},
                      RefusalCase{"ColonInPlainUnits", UnitsPlain, "12:3", 1, "123"},
                      RefusalCase{"ColonsUpToTheMinutesLimit", UnitsMinutes, "1:2:3:4:5", 1, "1:2:3:45"},
                      RefusalCase{"LeadingColonCounts", UnitsMinutes, ":1:2:3:4", 1, ":1:2:34"},
                      RefusalCase{"BackspacedColonMayBeTypedAgain", UnitsHours, "1:2:<:3", 0, "1:2:3"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(NumberFieldTest, TimeTextIsReadInTheUnitsOfItsFormat) {
    Units = UnitsMinutes;
    NumberField field;
    RecordingEntryControl control(field);

    Type(field, "1:30");

    EXPECT_EQ(control.Display(), "1:30");
    // The text is read as hours and minutes, and the value is in minutes: 1 * 60 + 30 = 90.
    EXPECT_DOUBLE_EQ(field.GetValue(), 90);
}

TEST_F(NumberFieldTest, RefusesCharactersBeyond308NotCountingALeadingZero) {
    // "1" and 307 more make 308 characters. "0." and 307 more make 309, of which the leading zero
    // is not counted; the point is.
    struct {
        const char* start;
        std::size_t accepted;
    } cases[] = {{"1", 307}, {"0.", 307}};
    for (const auto& c : cases) {
        NumberField field;
        Type(field, c.start);
        for (std::size_t i = 0; i < c.accepted; ++i) field.AddChar('1');
        EXPECT_EQ(notice.beeps, 0) << c.start;
        const std::string full = field.GetText();

        field.AddChar('1');

        EXPECT_EQ(notice.beeps, 1) << c.start;
        EXPECT_EQ(field.GetText(), full) << c.start;
        // The notice is shared by both rounds, so the count has to start again at 0.
        notice.beeps = 0;
    }
}

// A value set by the program, with the typed text and the display expected for it. The typed text
// has no sign: -0.5 gives "0.5" and "-0.5".
struct ShownValueCase {
    double value;
    int mode;
    int decimals;
    const char* typed;
    const char* display;
};

// Test lists and failures name a case by its value and settings.
void PrintTo(const ShownValueCase& c, std::ostream* out) {
    *out << c.value << " in mode " << c.mode << " with Decimals " << c.decimals;
}

class NumberFieldShownValue : public NumberFieldTest, public ::testing::WithParamInterface<ShownValueCase> {};

TEST_P(NumberFieldShownValue, KeepsAnExponentFreeTypedForm) {
    const ShownValueCase& c = GetParam();
    Decimals = static_cast<std::int16_t>(c.decimals);
    NumberField field;
    RecordingEntryControl control(field);

    field.SetValue(c.value, c.mode);

    EXPECT_EQ(field.GetText(), c.typed);
    EXPECT_EQ(control.Display(), c.display);
    // Compared exactly, because the value must not be rounded to its typed form: 1234567.891 has
    // the typed text "1234567.89" but is returned whole.
    EXPECT_EQ(field.GetValue(), c.value);
}

// Large values are written out in full in the typed text even where the display turns to an
// exponent. Decimals 2 pads 12.3 to "12.30", but does not cut -2.5e-9 down to zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFieldShownValue,
    ::testing::Values(ShownValueCase{1e20, 1, -1, "100000000000000000000", "1e+20"},
                      ShownValueCase{-1e20, 1, -1, "100000000000000000000", "-1e+20"},
                      ShownValueCase{1.5e-7, 1, -1, "0.00000015", "0.00000015"},
                      ShownValueCase{-2.5e-9, 0, 2, "0.0000000025", "-0.0000000025"},
                      ShownValueCase{12.3, 1, 2, "12.30", "12.30"}, ShownValueCase{-0.5, 1, -1, "0.5", "-0.5"},
                      ShownValueCase{1234567.891, 1, 2, "1234567.89", "1,234,567.89"}));

TEST_F(NumberFieldTest, TypedFormOfAnExtremeValueReadsBackAsTheValue) {
    // One value near the top of the range of a double, the smallest positive double, and a large
    // negative one; without an exponent their typed texts run to hundreds of characters.
    for (double value : {1e308, 4.9406564584124654e-324, -1.25e300}) {
        NumberField field;
        field.SetValue(value, 1);
        field.Negate();
        field.Negate();  // the value is read again from the typed text

        EXPECT_EQ(field.GetText().find('e'), std::string::npos) << value;
        EXPECT_DOUBLE_EQ(field.GetValue(), value) << value;
    }
}

TEST_F(NumberFieldTest, AutoDecimalResultAndBackspace) {
    Decimals = 2;
    AutoDec = true;
    NumberField field;
    RecordingEntryControl control(field);
    Type(field, "1234");
    ASSERT_EQ(control.Display(), "12.34");

    field.SetValue(7, 1);
    EXPECT_EQ(control.Display(), "7.00");
    // With AutoDec the typed text holds hundredths without a point, so 7 becomes "700". Backspace
    // then works on these digits: "70" is 0.70.
    EXPECT_EQ(field.GetText(), "700");

    field.Backspace();
    EXPECT_EQ(field.GetText(), "70");
    EXPECT_EQ(control.Display(), "0.70");
    EXPECT_DOUBLE_EQ(field.GetValue(), 0.7);
}

TEST_F(NumberFieldTest, AutoDecimalZeroHasAnEmptyTypedForm) {
    Decimals = 2;
    AutoDec = true;
    NumberField field;
    RecordingEntryControl control(field);

    field.SetValue(0, 1);
    // Zero leaves no digits to type on from, though the display shows "0.00". Backspace on the
    // empty text gives "0".
    EXPECT_EQ(field.GetText(), "");
    EXPECT_EQ(control.Display(), "0.00");

    field.Backspace();
    EXPECT_EQ(field.GetText(), "0");
    EXPECT_EQ(field.GetValue(), 0);
}

TEST_F(NumberFieldTest, ToggleAutoDecimalKeepsTheValueShown) {
    Decimals = 2;
    NumberField field;
    RecordingEntryControl control(field);
    Type(field, "12.34");

    // The digits are rewritten for the new reading, "12.34" to "1234" and back. Left alone, "1234"
    // would be read as 1234 once AutoDec is off.
    field.ToggleAutoDecimal();
    EXPECT_TRUE(AutoDec);
    EXPECT_EQ(control.Display(), "12.34");
    EXPECT_EQ(field.GetText(), "1234");
    // Negating twice restores the sign but makes the value come from the new text, which shows
    // that "1234" now reads as 12.34.
    field.Negate();
    field.Negate();
    EXPECT_DOUBLE_EQ(field.GetValue(), 12.34);

    field.ToggleAutoDecimal();
    EXPECT_FALSE(AutoDec);
    EXPECT_EQ(control.Display(), "12.34");
    EXPECT_EQ(field.GetText(), "12.34");
}

TEST_F(NumberFieldTest, ValueInTheCurrentUnits) {
    Units = UnitsMinutes;
    NumberField field;
    // The field's own format differs from the global Units here: 1.5 hours are asked for in
    // minutes, which gives 90.
    field.number.SetFormat(UnitsHours);
    field.SetValue(1.5, 1);

    EXPECT_DOUBLE_EQ(field.GetValueInUnits(), 90);
}

TEST_F(NumberFieldTest, WorksWithoutAControl) {
    NumberField field(42);
    // The first digit replaces the 42. The sign is kept apart from the text, so GetText gives
    // "7.5" and GetValue -7.5.
    Type(field, "7.5~");
    EXPECT_EQ(field.GetText(), "7.5");
    EXPECT_DOUBLE_EQ(field.GetValue(), -7.5);
    field.SetRedraw(false);  // nothing to switch
}

TEST_F(NumberFieldTest, EditsInPlaceGoToTheControl) {
    NumberField field(3);
    RecordingEntryControl control(field);
    control.editing = true;

    field.AddChar('4');
    field.Backspace();

    // While the control is editing, keys are passed on to it, a backspace as '\b', and the field's
    // own text is not touched.
    EXPECT_EQ(control.typed, std::string("4\b"));
    EXPECT_EQ(field.GetText(), "");  // the control's text while editing
}

TEST_F(NumberFieldTest, GetValueCommitsARunningEdit) {
    NumberField field(3);
    RecordingEntryControl control(field);
    control.editing = true;
    control.text = "1,234.5";

    EXPECT_DOUBLE_EQ(field.GetValue(), 1234.5);
    EXPECT_TRUE(field.changed);
    // The edit is ended once, with true to keep its text; SetValue ends one with false to discard
    // it.
    EXPECT_EQ(control.ends, std::vector<bool>{true});
    EXPECT_EQ(field.GetText(), "1234.5");
}

// The value kept for the next start is read while the user edits: the edit
// runs on, and its text is not taken yet.
TEST_F(NumberFieldTest, TypedValueLeavesARunningEditAlone) {
    NumberField field(3);
    RecordingEntryControl control(field);
    control.editing = true;
    control.text = "1,234.5";

    // The field still answers with its own 3, not the 1,234.5 being edited.
    EXPECT_DOUBLE_EQ(field.TypedValue(), 3);
    EXPECT_TRUE(control.ends.empty());
    EXPECT_FALSE(field.changed);
}

TEST_F(NumberFieldTest, SetValueDiscardsARunningEditAndClearsChanged) {
    NumberField field(3);
    RecordingEntryControl control(field);
    // Sets changed first, so that the check after SetValue can show it was cleared.
    field.CommitText("8", 1);
    ASSERT_TRUE(field.changed);
    control.editing = true;
    control.text = "99";

    field.SetValue(5, 1);

    EXPECT_EQ(control.ends, std::vector<bool>{false});
    EXPECT_FALSE(field.changed);
    EXPECT_DOUBLE_EQ(field.GetValue(), 5);
}

TEST_F(NumberFieldTest, CommitOfTheSameValueChangesNothing) {
    NumberField field;
    Type(field, "2.50");

    // The texts differ but both read as 2.5, so the commit reports no change and the typed "2.50"
    // keeps its trailing zero.
    EXPECT_FALSE(field.CommitText("2.5", 3));
    EXPECT_EQ(field.GetText(), "2.50");
}

TEST_F(NumberFieldTest, CommitComparesWithTheTypedValue) {
    NumberField field;
    Type(field, "12");  // typed on from 1: the stored double is stale

    // Compared with the stale 1 this commit would look like no change, and the field would stay at
    // 12.
    EXPECT_TRUE(field.CommitText("1", 1));
    EXPECT_DOUBLE_EQ(field.GetValue(), 1);
    EXPECT_EQ(field.GetText(), "1");
}

// While redrawing is off the values of a batch go by unseen; the last one is
// shown once, before the control draws again.
TEST_F(NumberFieldTest, RedrawOffHoldsTheTextsAndShowsTheLastWhenOn) {
    NumberField field;
    RecordingEntryControl control(field);
    // Drops whatever was shown while the control was attached, so that only the batch is counted.
    control.shown.clear();
    field.SetRedraw(false);
    field.SetValue(12, 1);
    field.SetValue(34, 1);
    EXPECT_TRUE(control.shown.empty());
    field.SetRedraw(true);
    // One text for the two values: the 12 never reaches the control.
    EXPECT_EQ(control.shown, std::vector<std::string>{"34"});
    EXPECT_EQ(control.redraws, (std::vector<bool>{false, true}));
    field.SetValue(5, 1);
    EXPECT_EQ(control.Display(), "5");
}

// The typed form of a result is made only when read, but it is the one of the
// moment SetValue ran, whatever changed in between.
TEST_F(NumberFieldTest, TypedFormOfAResultIsTheOneOfItsMoment) {
    // A setting to alter between SetValue and GetText. The lambdas capture nothing, which lets
    // them convert to plain function pointers.
    struct Change {
        const char* what;
        void (*apply)(NumberField&);
    };
    const Change changes[] = {
        {"Decimals", [](NumberField&) { Decimals = 0; }},
        {"AutoDec", [](NumberField&) { AutoDec = !AutoDec; }},
        {"format", [](NumberField& field) {
             // Switches to the other of the two formats, so it is a real change whichever one the
             // loop has set.
             field.number.SetFormat(field.number.Code() == UnitsPlain ? UnitsHours : UnitsPlain);
         }},
    };
    for (const Change& change : changes) {
        for (UnitsCode code : {UnitsPlain, UnitsHours}) {
            for (bool autoDec : {false, true}) {
                // Set again in each round, because the change applied in the round before may have
                // altered these globals.
                Decimals = 2;
                AutoDec = autoDec;
                NumberField now;
                NumberField later;
                now.number.SetFormat(code);
                later.number.SetFormat(code);
                now.SetValue(90.5, 1);
                later.SetValue(90.5, 1);
                // Read before the change, this is the text the other field must still give after
                // it, though both were set to the same value under the same settings.
                const std::string typed = now.GetText();

                change.apply(later);
                EXPECT_EQ(later.GetText(), typed) << change.what << ", units " << code << ", AutoDec " << autoDec;
            }
        }
    }
}

}  // namespace
