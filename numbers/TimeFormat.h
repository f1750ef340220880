#pragma once
// A time in colon-separated fields (years:days:hours:minutes:seconds) above
// the base unit of the format's code, e.g. 01:02:05 for 3725 seconds.
#include "numbers/NumberFormat.h"

class TimeFormat : public NumberFormat {
public:
    explicit TimeFormat(UnitsCode code) : NumberFormat(code) {}

    double Convert(double x, UnitsCode toCode) const override;
    // 2425 - code: seconds 4, minutes 3, hours 2, days 1, years 0.
    std::int16_t MaxColons() const override;
    // mode is ignored: fields are whole units.
    const char* Format(double x, int mode, bool grouped) const override;
    // Fields from the right: the last is in base units, each field to its
    // left in the next larger unit. A sign in front applies to the whole
    // time (-01:30 minutes is -90). `length` is not written back.
    double Parse(const char* text, int& length, bool localized) const override;
};
