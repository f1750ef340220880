#include "entry/NumberField.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "entry/EntryControl.h"
#include "framework/Notice.h"
#include "numbers/NumberGlobals.h"

bool AutoDec = false;

namespace {
// Typed numbers up to this length are shown as typed; longer ones formatted.
constexpr std::size_t ShownAsTyped = 14;

bool AutoDecimalsApply() { return AutoDec && Decimals > 0; }

double AutoDecimalDivisor() { return std::pow(10.0, Decimals); }

// Decimals set to another value while in scope: the formats read the global.
class DecimalsAs {
public:
    explicit DecimalsAs(std::int16_t decimals) : saved(Decimals) { Decimals = decimals; }
    ~DecimalsAs() { Decimals = saved; }
    DecimalsAs(const DecimalsAs&) = delete;
    DecimalsAs& operator=(const DecimalsAs&) = delete;

private:
    std::int16_t saved;
};
}  // namespace

NumberField::NumberField(double value) : number(0.0, Units) { SetValue(value, 1); }

bool NumberField::EditingInPlace() const { return control && control->IsEditing(); }

void NumberField::AddChar(char character) {
    if (EditingInPlace()) {
        control->TypeChar(character);
        return;
    }
    SettleText();
    const std::size_t counted = text.size() - (!text.empty() && text[0] == '0' ? 1 : 0);
    const bool refused = counted >= MaxTypedLength || (character == '.' && hasPoint) ||
                         (character == ':' && colonCount >= number.GetFormat().MaxColons());
    if (refused) {
        CurrentNotice().Beep();
    } else {
        AddTyped(character);
        valueValid = false;
    }
    Refresh();
}

// A lone "0" gives way to anything but the point ("05" is "5", "0." stays).
// Every ':' is counted, also one that replaces the "0", so the colon limit
// holds for the whole text.
void NumberField::AddTyped(char character) {
    if (text == "0" && character != '.')
        text.assign(1, character);
    else
        text.push_back(character);
    if (character == '.') hasPoint = true;
    if (character == ':') ++colonCount;
}

void NumberField::StartWithDigit(char character) {
    double v = character - '0';
    if (AutoDecimalsApply()) v /= AutoDecimalDivisor();
    SetValue(v, 0);
}

void NumberField::Backspace() {
    if (EditingInPlace()) {
        control->TypeChar('\b');
        return;
    }
    SettleText();
    if (!text.empty()) {
        if (text.back() == ':') --colonCount;
        if (text.back() == '.') hasPoint = false;
    }
    if (text.size() > 1) {
        text.pop_back();
    } else {
        text = "0";
        sign = 1;
    }
    valueValid = false;
    Refresh();
}

void NumberField::SetValue(double x, int mode) {
    if (EditingInPlace()) control->EndEdit(false);
    number.Set(x);
    sign = x < 0 ? -1 : 1;
    pendingText = PendingText{true, x, mode, Decimals, AutoDecimalsApply(), number.Code()};
    valueValid = true;
    changed = false;
    Refresh();
}

void NumberField::SettleText() const {
    if (!pendingText.pending) return;
    pendingText.pending = false;
    hasPoint = false;
    colonCount = 0;
    const char* magnitude = PendingMagnitude();
    if (std::strchr(magnitude, 'e')) {
        SetTypedExact(pendingText.x);
    } else {
        text = magnitude;
        if (pendingText.dropPoint) DropAutoDecimalPoint();
        CountMarks();
    }
}

// The bare magnitude as the format and Decimals of SetValue's moment print it.
const char* NumberField::PendingMagnitude() const {
    const PendingText& p = pendingText;
    if (p.code == number.Code() && p.decimals == Decimals) return number.GetFormat().Format(p.x, p.mode, false);
    const DecimalsAs decimals(p.decimals);
    if (UnitFamily(p.code) == UnitsTimeFamily) return TimeFormat(p.code).Format(p.x, p.mode, false);
    return NumberFormat(p.code).Format(p.x, p.mode, false);
}

// The typed form of a value that plain printing shows with an exponent: its 14
// significant digits written out in full (1e20 is 21 digits, 1.5e-7 is
// 0.00000015), so that the entry never holds an exponent.
void NumberField::SetTypedExact(double x) const {
    char printed[40];
    std::snprintf(printed, sizeof printed, "%.13e", std::fabs(x));
    std::string digits(1, printed[0]);
    digits.append(printed + 2, 13);
    const int pointAt = std::atoi(std::strchr(printed, 'e') + 1) + 1;
    if (pointAt < 1) {
        text = "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
        text.erase(text.find_last_not_of('0') + 1);
        hasPoint = true;
    } else {
        text = digits + std::string(pointAt > 14 ? static_cast<std::size_t>(pointAt - 14) : 0, '0');
    }
}

// Under AutoDec the typed form of a value carries its decimals without the
// point: 12.30 with two decimals is "1230", 0.00 the empty text.
void NumberField::DropAutoDecimalPoint() const {
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.erase(point, 1);
    text.erase(0, text.find_first_not_of('0'));  // npos: all zeros go
}

void NumberField::CountMarks() const {
    hasPoint = text.find('.') != std::string::npos;
    colonCount = 0;
    for (char c : text)
        if (c == ':') ++colonCount;
}

double NumberField::GetValue() {
    if (EditingInPlace()) control->EndEdit(true);
    if (!valueValid) {
        number.Set(TypedValue());
        valueValid = true;
    }
    return number.Value();
}

double NumberField::TypedValue() const {
    if (valueValid) return number.Value();
    int length = static_cast<int>(text.size());
    double v = number.GetFormat().Parse(text.c_str(), length, false) * sign;
    if (AutoDecimalsApply() && !hasPoint) v /= AutoDecimalDivisor();
    return v;
}

double NumberField::GetValueInUnits() {
    GetValue();
    return number.ValueIn(Units);
}

void NumberField::Negate() {
    SettleText();
    sign = -sign;
    valueValid = false;
    Refresh();
}

void NumberField::ToggleAutoDecimal() {
    const double v = GetValue();
    AutoDec = !AutoDec;
    SetValue(v, 1);
}

std::string NumberField::GetText() const {
    if (EditingInPlace()) return control->Text();
    SettleText();
    return text;
}

void NumberField::Refresh() {
    if (control && !held) control->Show(DisplayText());
}

const char* NumberField::DisplayText() {
    SettleText();
    if (text.size() <= ShownAsTyped && !EditingInPlace() && (!AutoDec || hasPoint))
        return GroupDigits(text.c_str(), text.size(), sign < 0);
    const double v = GetValue();
    return number.GetFormat().Format(v, AutoDec ? 1 : 0, true);
}

bool NumberField::CommitText(const char* controlText, int length) {
    const double v = number.GetFormat().Parse(controlText, length, true);
    if (v != GetValue()) {
        SetValue(v, 1);
        changed = true;
    }
    return changed;
}

NumberField::Snapshot NumberField::TakeSnapshot() const {
    SettleText();
    return Snapshot{text, sign, hasPoint, colonCount, valueValid, number};
}

void NumberField::Restore(const Snapshot& snapshot) {
    if (EditingInPlace()) control->EndEdit(false);
    pendingText.pending = false;
    text = snapshot.text;
    sign = snapshot.sign;
    hasPoint = snapshot.hasPoint;
    colonCount = snapshot.colonCount;
    valueValid = snapshot.valueValid;
    number = snapshot.number;
    changed = false;
    Refresh();
}

// The text goes in while the control still does not draw: it then paints
// once, when redrawing is back on.
void NumberField::SetRedraw(bool on) {
    held = !on;
    if (on) Refresh();
    if (control) control->SetRedraw(on);
}
