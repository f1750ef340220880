#pragma once
// The six money formulas shared by the engine's financial keys and the
// financial calculator dialogs. Rates are yearly fractions (0.08 for 8 %),
// durations are years, payments, additions and withdrawals are monthly.
//
// A rate of exactly 0 would make Payment, Loan, Fund and Invest divide zero
// by zero; they give the limit values for it instead (no interest: the sum
// is spread evenly over the months). Every other rate uses the formulas as
// they stand, so a result out of range comes back as an infinity or NaN for
// the caller to report.

// Monthly payment that pays off a loan `amount` in `years`.
double Payment(double amount, double rate, double years);
// The loan that a monthly `payment` pays off in `years`.
double Loan(double payment, double rate, double years);
// Funds needed for a monthly `withdrawal` made at the start of each month.
double Fund(double withdrawal, double rate, double years);
// What `initial` plus a `monthly` addition grows to in `years`.
double Invest(double initial, double rate, double monthly, double years);
// What `amount` grows to in `years`.
double Inflate(double amount, double rate, double years);
// The amount that grows to `amount` in `years`.
double Deflate(double amount, double rate, double years);

// The three-operand function of a financial key: 'D' Deflate, 'F' Fund,
// 'L' Loan, 'N' Inflate, 'P' Payment (any other letter: Payment).
double FinancialFunction(char letter, double a, double b, double c);
