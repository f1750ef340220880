/*
 * With no notice set, CurrentNotice still returns one that answers Cancel.
 */
#include "framework/Notice.h"

#include <gtest/gtest.h>

TEST(Notice, ReportsBeforeAnyInstallAreSilentAndAnswerCancel) {
    SetCurrentNotice(nullptr);
    EXPECT_EQ(CurrentNotice().Show(0, "text", nullptr, NoticeStyle::IconWarning), NoticeAnswer::Cancel);
}
