#pragma once
// The number globals as the program starts with them (decimals as needed,
// plain units, '.' and ',', no pending units, AutoDec off) for as long as the
// guard lives; what they held before is put back when it goes, so a test that
// changes them leaves nothing behind for the next.
#include <cstdint>

#include "entry/NumberField.h"
#include "numbers/NumberGlobals.h"

class DefaultNumberGlobals {
public:
    DefaultNumberGlobals()
        : decimals(Decimals),
          units(Units),
          pendingUnits(PendingUnits),
          decimalChar(DecimalChar),
          thousandsChar(ThousandsChar),
          autoDec(AutoDec) {
        Decimals = -1;
        Units = UnitsPlain;
        PendingUnits = 0;
        DecimalChar = '.';
        ThousandsChar = ',';
        RebuildNumberChars();
        AutoDec = false;
    }
    ~DefaultNumberGlobals() {
        Decimals = decimals;
        Units = units;
        PendingUnits = pendingUnits;
        DecimalChar = decimalChar;
        ThousandsChar = thousandsChar;
        RebuildNumberChars();
        AutoDec = autoDec;
    }
    DefaultNumberGlobals(const DefaultNumberGlobals&) = delete;
    DefaultNumberGlobals& operator=(const DefaultNumberGlobals&) = delete;

private:
    std::int16_t decimals;
    UnitsCode units;
    UnitsCode pendingUnits;
    char decimalChar;
    char thousandsChar;
    bool autoDec;
};
