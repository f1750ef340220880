#include "engine/FinanceFormulas.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(FinanceFormulas, KnownValues) {
    EXPECT_NEAR(Payment(10000, 0.08, 30), 73.3764573879378, 1e-10);
    EXPECT_NEAR(Loan(73.3764573879378, 0.08, 30), 10000, 1e-8);
    EXPECT_NEAR(Payment(100000, 0.08, 30), 733.76, 0.01);
    EXPECT_NEAR(Invest(1000, 0.08, 100, 1), 2327.99, 0.01);
    EXPECT_NEAR(Inflate(100, 0.05, 10), 162.89, 0.01);
    EXPECT_NEAR(Deflate(162.889462677744, 0.05, 10), 100, 1e-9);
    // Withdrawals at the start of each month need one month's interest more.
    EXPECT_DOUBLE_EQ(Fund(500, 0.06, 20), Loan(500, 0.06, 20) * (1 + 0.06 / 12));
}

TEST(FinanceFormulas, RateZeroGivesTheLimitsInsteadOfDividingByZero) {
    EXPECT_DOUBLE_EQ(Payment(12000, 0, 10), 100);
    EXPECT_DOUBLE_EQ(Loan(100, 0, 10), 12000);
    EXPECT_DOUBLE_EQ(Fund(100, 0, 10), 12000);
    EXPECT_DOUBLE_EQ(Invest(1000, 0, 50, 2), 2200);
    EXPECT_DOUBLE_EQ(Inflate(250, 0, 7), 250);
    EXPECT_DOUBLE_EQ(Deflate(250, 0, 7), 250);
}

TEST(FinanceFormulas, NearZeroRatesStayWithTheFormulas) {
    // The limit is only taken at exactly 0; a small rate is computed as written.
    EXPECT_NEAR(Payment(12000, 1e-6, 10), 100, 1e-3);
    EXPECT_NE(Payment(12000, 1e-6, 10), 100);
}

TEST(FinanceFormulas, OutOfRangeComesBackNonFinite) {
    EXPECT_FALSE(std::isfinite(Inflate(1, 1, 5000)));
    EXPECT_FALSE(std::isfinite(Payment(1000, 0, 0)));
}
