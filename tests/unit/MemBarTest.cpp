/*
 * Checks that the memory keeps its value with or without an indicator, and that an attached
 * indicator is told of changes only.
 */
#include "entry/MemBar.h"

#include <gtest/gtest.h>

#include "fakes/RecordingMemoryIndicator.h"

TEST(MemBar, KeepsTheValueAndShowsTheIndicatorWhileAttached) {
    MemBar memory;
    RecordingMemoryIndicator indicator;
    memory.AttachIndicator(&indicator);

    memory.Set(5);
    EXPECT_EQ(indicator.Current(), "M");
    memory.Add(2.5);
    EXPECT_DOUBLE_EQ(memory.Memory(), 7.5);
    memory.Clear();
    EXPECT_DOUBLE_EQ(memory.Memory(), 0);
    EXPECT_EQ(indicator.Current(), "");
    memory.Set(0);  // storing 0 still marks the memory as used
    EXPECT_EQ(indicator.Current(), "M");
}

TEST(MemBar, WorksWithoutIndicatorAndAttachingShowsNothingUntilTheNextChange) {
    MemBar memory;
    RecordingMemoryIndicator indicator;
    memory.Set(5);
    memory.AttachIndicator(&indicator);
    // The memory already holds 5, but attaching alone reports nothing.
    EXPECT_TRUE(indicator.shown.empty());
    EXPECT_DOUBLE_EQ(memory.Memory(), 5);
    // Detaches the indicator; the Add that follows still takes the memory from 5 to 6.
    memory.AttachIndicator(nullptr);
    memory.Add(1);
    EXPECT_TRUE(indicator.shown.empty());
    EXPECT_DOUBLE_EQ(memory.Memory(), 6);
}
