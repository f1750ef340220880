#pragma once
// The conversions between doubles and text that the number formats are
// defined by ("%.*lg", "%.*lf", the exponent of "%le", and the standard
// text-to-double conversion), done with std::to_chars / std::from_chars,
// which give the same text and value in the C locale, much faster.
#include <cstddef>

// "%.*lg" of x into out (at most `capacity` characters, no terminator
// written); returns the length, 0 if it does not fit.
std::size_t PrintSignificant(char* out, std::size_t capacity, double x, int precision);
// "%.*lf" of x, as above.
std::size_t PrintFixed(char* out, std::size_t capacity, double x, int decimals);
// The decimal exponent that "%le" prints for x (0 for zero, inf and nan).
int PrintedExponent(double x);
// strtod of the text in [begin, end) (decimal form only: leading white
// space, optional sign, digits, '.', exponent); 0 when it holds no number,
// +-inf or a denormal/0 when it is out of range. Never reads at or past `end`.
double ReadDouble(const char* begin, const char* end);
