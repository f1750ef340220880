// The calculator answers its settings reads from one copy of its section;
// here the copy and the profile functions read the same file, and every
// answer the copy gives must agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ProfileSection.h"
#include "tests/gui/Harness.h"

namespace {

TEST(ProfileSectionAgreement, TheCopyOfASectionReadsEveryKeyAsTheProfileFunctions) {
    const std::string path = harness::WindowsDirectory() + "\\pxsection.ini";
    // Syntax also stands under [Other] with 999, so a read that strays outside [Pellix] shows up
    // as 999 instead of 262. Tips and tips differ only in case, Big is 2^32 + 1 and overflows 32
    // bits, and the 300 characters of Long exceed the larger buffer below.
    const std::string text =
        "[Other]\r\nSyntax=999\r\n"
        "[Pellix]\r\nSyntax=262\r\nDecimals=-1\r\n  Left  =  40  \r\nLast Dir=\"C:\\TAPES\"\r\nEmpty=\r\n"
        "Tips=1x\r\nNoValue\r\ntips=0\r\nQuote='\r\nBig=4294967297\r\nPlus=+12\r\nSpaced=\" 7 \"\r\n"
        "Long=" + std::string(300, 'x') + "\r\nDir=C:\\TAPES\r\n";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    // Opened with share mode 0, the file must be closed before the profile functions can open it.
    CloseHandle(file);

    std::vector<char> block(32767, '\0');
    const DWORD length = GetPrivateProfileSectionA("Pellix", block.data(), 32767, path.c_str());
    ProfileSection section;
    section.Assign(block.data(), length);

    const char* keys[] = {"Syntax", "SYNTAX", "Decimals", "Left", "Last Dir", "Empty", "Tips", "NoValue",
                          "Quote",  "Big",    "Plus",     "Spaced", "Long",   "Missing", "Dir"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        // A key the copy declines to answer is skipped, not counted as a disagreement.
        if (!section.Answers(key)) continue;
        EXPECT_EQ(section.ReadInt(key, 77), static_cast<int>(GetPrivateProfileIntA("Pellix", key, 77, path.c_str())));
        // The size includes the terminating null: 261 cuts Long to 260 characters, and 4 leaves
        // three, so 262 still fits whole.
        for (DWORD size : {DWORD{261}, DWORD{4}}) {
            char read[261] = "";
            GetPrivateProfileStringA("Pellix", key, "dflt  ", read, size, path.c_str());
            EXPECT_EQ(section.ReadString(key, "dflt  ", size), read) << "buffer " << size;
        }
    }
    harness::RemoveFile(path);
}

}  // namespace
