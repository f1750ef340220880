#include "finance/TipFile.h"

#include <gtest/gtest.h>

TEST(TipFile, IsTheModulePathWithTheTipExtension) {
    EXPECT_EQ(TipFilePath("C:\\PELLIX\\PELLIX.EXE"), "C:\\PELLIX\\PELLIX.tip");
    EXPECT_EQ(TipFilePath("C:\\MY.DIR\\PELLIX"), "C:\\MY.DIR\\PELLIX.tip");
}

TEST(TipFile, StepsWrapAroundTheTips) {
    struct Case {
        int asked, count, shown;
    };
    const Case cases[] = {
        {11, 10, 1},  // past the last: the first
        {0, 10, 10},  // before the first: the last
        {5, 10, 5},   {1, 0, 1}, {0, 0, 1},  // no tips: always tip 1
    };
    for (const Case& c : cases) EXPECT_EQ(WrapTipNumber(c.asked, c.count), c.shown) << c.asked << "/" << c.count;
}
