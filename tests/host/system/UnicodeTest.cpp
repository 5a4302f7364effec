/*
 * Checks case mapping and blankness on UTF-8 text, where the invalid byte 0xFF must pass through
 * unchanged and is not blank.
 */
#include "host/system/Unicode.h"

#include <gtest/gtest.h>

namespace {

TEST(UnicodeTest, CaseIsMappedBeyondAsciiAndStrayBytesSurvive) {
    EXPECT_EQ(host::ToUpper("école \xff ж"), "ÉCOLE \xff Ж");
    EXPECT_EQ(host::ToLower("ÉCOLE \xff Ж"), "école \xff ж");
}

TEST(UnicodeTest, BlankCoversEveryKindOfSpace) {
    EXPECT_TRUE(host::IsBlank(" \t\r\n\u00a0\u2003"));
    EXPECT_FALSE(host::IsBlank(" \xff"));
}

} // namespace
