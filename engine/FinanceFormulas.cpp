/*
 * Works in months: the yearly rate is divided by twelve and the years multiplied by it. Loan is
 * derived from Payment, and Fund from Loan, so a change to Payment reaches all three.
 */
#include "engine/FinanceFormulas.h"

#include <cmath>

namespace {
constexpr double MonthsPerYear = 12.0;
}

double Payment(double amount, double rate, double years) {
    if (rate == 0.0) return amount / (MonthsPerYear * years);
    const double monthly = rate / MonthsPerYear;
    // 1000 at 0.12 over one year: 1000 * 0.01 / (1 - 1.01^-12), about 88.85.
    return amount * monthly / (1.0 - std::pow(1.0 + monthly, -(MonthsPerYear * years)));
}

double Loan(double payment, double rate, double years) {
    if (rate == 0.0) return payment * (MonthsPerYear * years);
    // Payment is proportional to the amount, so dividing by the payment for 1 inverts it.
    return payment / Payment(1.0, rate, years);
}

double Fund(double withdrawal, double rate, double years) {
    return Loan(withdrawal, rate, years) * (1.0 + rate / MonthsPerYear);
}

double Invest(double initial, double rate, double monthly, double years) {
    if (rate == 0.0) return initial + MonthsPerYear * years * monthly;
    const double growth = 1.0 + rate / MonthsPerYear;
    const double compound = std::pow(growth, MonthsPerYear * years);
    // The first term sums the additions, each made at a month's end: two months at 1.01 give 2.01
    // additions.
    return (1.0 - compound) * monthly / (1.0 - growth) + initial * compound;
}

double Inflate(double amount, double rate, double years) {
    return amount * std::pow(1.0 + rate, years);
}

double Deflate(double amount, double rate, double years) {
    return amount / std::pow(1.0 + rate, years);
}

double FinancialFunction(char letter, double a, double b, double c) {
    switch (letter) {
    case 'D': return Deflate(a, b, c);
    case 'F': return Fund(a, b, c);
    case 'L': return Loan(a, b, c);
    case 'N': return Inflate(a, b, c);
    default: return Payment(a, b, c);
    }
}
