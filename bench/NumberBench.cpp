// Display and reading of numbers against the printf/strtod conversions they
// are defined by. Each benchmark walks the same set of values, so the figures
// of one run compare directly.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "numbers/Number.h"
#include "numbers/NumberGlobals.h"

namespace {
constexpr std::size_t kCount = 1024;

// Values of the kind a tape shows: up to 14 digits, magnitudes 1e-4..1e10.
const std::vector<double>& Values() {
    static const std::vector<double> values = [] {
        std::mt19937_64 engine(42);
        std::vector<double> v(kCount);
        for (double& x : v) {
            const double digits = std::uniform_int_distribution<int>(1, 14)(engine);
            const double mantissa = std::floor(std::uniform_real_distribution<double>(1, 10)(engine) * std::pow(10, digits - 1));
            x = (engine() & 1 ? 1 : -1) * mantissa * std::pow(10.0, std::uniform_int_distribution<int>(-4, 10)(engine) - digits + 1);
        }
        return v;
    }();
    return values;
}

// The same values as the user sees them (grouped, locale characters).
const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (double x : Values()) t.emplace_back(Number(x, UnitsPlain).Text());
        return t;
    }();
    return texts;
}

void SnprintfSignificant(benchmark::State& state) {
    char text[64];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.14lg", Values()[i++ % kCount]));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SnprintfSignificant);

void ToCharsSignificant(benchmark::State& state) {
    char text[64];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text, Values()[i++ % kCount], std::chars_format::general, 14));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ToCharsSignificant);

void NumberTextOfFreshValue(benchmark::State& state) {
    Number number(0, UnitsPlain);
    std::size_t i = 0;
    for (auto _ : state) {
        number.Set(Values()[i++ % kCount]);
        benchmark::DoNotOptimize(number.Text());
    }
    state.SetLabel("goal: within 1.2 x ToCharsSignificant");
}
BENCHMARK(NumberTextOfFreshValue);

void StrtodOfPrintedText(benchmark::State& state) {
    std::vector<std::string> printed;
    for (double x : Values()) {
        char text[64];
        std::snprintf(text, sizeof text, "%.14lg", x);
        printed.emplace_back(text);
    }
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(std::strtod(printed[i++ % kCount].c_str(), nullptr));
}
BENCHMARK(StrtodOfPrintedText);

void ParseLocalized(benchmark::State& state) {
    const Number number(0, UnitsPlain);
    const NumberFormat& format = number.GetFormat();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& text = Texts()[i++ % kCount];
        int length = static_cast<int>(text.size());
        benchmark::DoNotOptimize(format.Parse(text.c_str(), length, true));
    }
}
BENCHMARK(ParseLocalized);

// What the digit-loss correction costs at most: a print and a read.
void SnprintfAndStrtod(benchmark::State& state) {
    char text[64];
    std::size_t i = 0;
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%.*lg", 9, Values()[i++ % kCount]);
        benchmark::DoNotOptimize(std::strtod(text, nullptr));
    }
}
BENCHMARK(SnprintfAndStrtod);

// old - (old * (1 + small)): the sum always shrinks, so the correction runs.
void AddWithCancellation(benchmark::State& state) {
    std::vector<double> addends;
    std::mt19937_64 engine(9);
    for (double x : Values()) addends.push_back(-x * (1 + std::uniform_real_distribution<double>(-1e-3, -1e-9)(engine)));
    Number number(0, UnitsPlain);
    std::size_t i = 0;
    for (auto _ : state) {
        number.Set(Values()[i % kCount]);
        benchmark::DoNotOptimize(number.Add(addends[i++ % kCount]));
    }
}
BENCHMARK(AddWithCancellation);
}  // namespace
