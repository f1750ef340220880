/*
 * Checks a string class that owns a heap copy of its text: construction, copying, moving, filling
 * a reserved buffer, and assigning or appending, even from the string's own text. A string built
 * from null or "" has a null Text(), while CStr() still gives "". For a copied text Size() counts
 * the terminating NUL, so "Pellix" has size 7.
 */
#include "framework/SimpleString.h"

#include <cstring>

#include <gtest/gtest.h>

TEST(SimpleString, EmptyAndNullTextsHoldNoCopy) {
    for (const SimpleString& s : {SimpleString(), SimpleString(""), SimpleString(nullptr)}) {
        EXPECT_EQ(s.Text(), nullptr);
        EXPECT_EQ(s.Size(), 0u);
        EXPECT_STREQ(s.CStr(), "");
        EXPECT_TRUE(s.Empty());
    }
}

TEST(SimpleString, CopiesAreIndependentHeapCopies) {
    char source[] = "Pellix";
    SimpleString s(source);
    source[0] = 'X';
    SimpleString copy(s);
    s.Assign("other");
    EXPECT_STREQ(copy.Text(), "Pellix");
    EXPECT_EQ(copy.Size(), 7u);
    copy = s;
    EXPECT_STREQ(copy.Text(), "other");
    EXPECT_NE(copy.Text(), s.Text());
}

TEST(SimpleString, CapacityGivesAFillableEmptyBuffer) {
    SimpleString s(SimpleString::Capacity{260});
    EXPECT_EQ(s.Size(), 260u);
    ASSERT_NE(s.Buffer(), nullptr);
    EXPECT_STREQ(s.Text(), "");
    std::memset(s.Buffer(), 'a', 260);
    // memset overwrote the NUL that ended the empty text, so Length() needs a new one. Index 260
    // is valid because the capacity leaves out the terminator.
    s.Buffer()[260] = '\0';
    EXPECT_EQ(s.Length(), 260u);
}

TEST(SimpleString, AssignTakesTextFromItself) {
    SimpleString s("C:\\PELLIX\\PELLIX.EXE");
    // The argument points into the string's own buffer, past the ten characters of C:\PELLIX\, so
    // Assign must take the text before that buffer is freed or overwritten.
    s.Assign(s.Text() + 10);
    EXPECT_STREQ(s.Text(), "PELLIX.EXE");
    EXPECT_EQ(s.Size(), 11u);
    s.Assign(s.Text(), 6);
    EXPECT_STREQ(s.Text(), "PELLIX");
    s.Assign("ab\0cd", 5);  // stops at the NUL
    EXPECT_STREQ(s.Text(), "ab");
    s.Assign(nullptr);
    EXPECT_EQ(s.Text(), nullptr);
    EXPECT_EQ(s.Size(), 0u);
}

TEST(SimpleString, AppendJoinsOntoAbsentOrPresentText) {
    SimpleString s;
    s.Append("PELLIX");
    s.Append(".ini");
    EXPECT_STREQ(s.Text(), "PELLIX.ini");
    EXPECT_EQ(s.Size(), 11u);
    s.Append(s.Text());
    EXPECT_STREQ(s.Text(), "PELLIX.iniPELLIX.ini");
    s.Append(nullptr);
    EXPECT_STREQ(s.Text(), "PELLIX.iniPELLIX.ini");
}

TEST(SimpleString, MovedFromIsEmpty) {
    SimpleString a("text");
    SimpleString b(std::move(a));
    EXPECT_STREQ(b.Text(), "text");
    EXPECT_EQ(a.Text(), nullptr);  // a moved-from string is left empty
    a = std::move(b);
    EXPECT_STREQ(a.Text(), "text");
}
