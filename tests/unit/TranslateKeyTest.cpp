/*
 * Runs TranslateKey over all 256 character codes: the five in the table must come back changed,
 * the rest exactly as typed.
 */
#include "entry/TranslateKey.h"

#include <gtest/gtest.h>

#include <map>

TEST(TranslateKey, ChangesFiveCharactersAndPassesEveryOther) {
    const std::map<int, char> changed = {{10, 's'}, {13, '='}, {'*', 'x'}, {'p', '%'}, {'t', 'T'}};
    for (int code = 0; code < 256; ++code) {
        const char typed = static_cast<char>(code);
        const auto found = changed.find(code);
        EXPECT_EQ(TranslateKey(typed), found == changed.end() ? typed : found->second) << code;
    }
}
