// The calculator's clipboard meets programs that are not Windows programs:
// under Wine the Windows clipboard is the X11 CLIPBOARD selection, and xclip,
// a native X11 program, reads what the calculator copies and offers text
// that the calculator pastes as tape entries.
#include <algorithm>
#include <cstring>

#include "tests/gui/PellixDriver.h"
#include "tests/gui/UnixHost.h"

using namespace harness;
using namespace pellix_test;

namespace {

class Exchange : public ::testing::Test {
protected:
    void SetUp() override {
        if (!unixhost::Available()) GTEST_SKIP() << "needs Wine";
        const int status = scratch.Run("command -v xclip");
        if (status != 0) GTEST_SKIP() << "xclip is not installed";
        WriteSettings({{"Tips", "0"}, {"Exit Style", "1"}, {"Syntax", "261"}});
        ASSERT_TRUE(pellix.Start());
    }
    void TearDown() override {
        StopOffering();
        if (pellix.program.Running()) pellix.Close();
        RemoveFile(SettingsFile());
    }

    // What xclip reads from the X11 clipboard as `target`.
    std::string ReadX11(const std::string& target) {
        const int status =
            scratch.Run("xclip -o -selection clipboard -t " + unixhost::Quote(target) + " >x11.out 2>x11.err");
        EXPECT_EQ(status, 0) << target << ": " << scratch.Read("x11.err");
        return scratch.Read("x11.out");
    }

    // xclip owns the X11 clipboard with `text` until StopOffering (or until
    // another program takes the clipboard); the Windows clipboard follows.
    void OfferFromX11(const std::string& text) {
        scratch.Write("offered.txt", text);
        ASSERT_EQ(scratch.Run("xclip -i -selection clipboard -quiet offered.txt >/dev/null 2>&1 &\n"
                              "echo $! >xclip.pid"),
                  0);
        offering = true;
        std::string seen;
        const bool shown = WaitUntil([&] {
            seen = ClipboardText();
            seen.erase(std::remove(seen.begin(), seen.end(), '\r'), seen.end());
            return seen == text;
        });
        if (!shown) FAIL() << "the Windows clipboard never showed xclip's text; last: " << seen;
    }
    void StopOffering() {
        // Only while that process is still the xclip started here.
        if (offering) scratch.Run("p=$(cat xclip.pid); grep -q xclip /proc/$p/cmdline 2>/dev/null && kill $p; true");
        offering = false;
    }

    void SelectOnly(int index) const {
        pellix.Command(IDM_DESELECT_ALL);
        SendMessageA(pellix.TapeList(), LB_SETSEL, TRUE, index);
        pellix.Settle();
    }

    Pellix pellix;
    unixhost::Scratch scratch;
    bool offering = false;
};

// A native program reads copied lines as text (X11 has LF line ends), as
// rich text, and in the program's own format; the blocks other than text
// reach it byte for byte, the terminating zero included.
TEST_F(Exchange, CopiedLinesReachANativeProgramInEveryFormat) {
    pellix.Type("12+3=");
    pellix.Command(IDM_SELECT_ALL);
    pellix.Command(IDM_COPY);

    // A native program first asks which targets there are, as X11 clients
    // do; Wine answers a registered format's target only after that.
    const std::string targets = "\n" + ReadX11("TARGETS");
    EXPECT_NE(targets.find("\ntext/rtf\n"), std::string::npos) << targets;
    EXPECT_NE(targets.find("\nVantor's Pellix Format\n"), std::string::npos) << targets;

    EXPECT_EQ(ReadX11("UTF8_STRING"), "12\t +\n3\t =\n15\t T\n");
    EXPECT_EQ(ReadX11("text/rtf"),
              "{\\rtf1\\ansi \\tqr\\tx2160\\tqc\\tx2520 \\tab 12\\tab  +\\line \\tab 3\\tab  =\\line "
              "\\tab 15\\tab  T\\par }" + std::string(1, '\0'));
    const std::string block = ReadX11("Vantor's Pellix Format");
    ASSERT_EQ(block.size(), 40u);
    double count = 0;
    double last = 0;
    std::memcpy(&count, block.data(), sizeof count);
    std::memcpy(&last, block.data() + 30, sizeof last);
    EXPECT_EQ(count, 3.0);
    EXPECT_EQ(last, 15.0);
    EXPECT_EQ(block.substr(38, 2), std::string("T\0", 2));

    // One number alone copies as the bare number.
    SelectOnly(2);
    pellix.Command(IDM_COPY_NUMBERS);
    EXPECT_EQ(ReadX11("UTF8_STRING"), "15");
}

// A spreadsheet's tab-separated columns, offered by a native program: the
// labels are skipped, the thousands separators read, a leading minus kept,
// and the Total row is an entry like any other.
TEST_F(Exchange, SpreadsheetTextFromANativeProgramPastesAsEntries) {
    const std::string sheet =
        "Region\tSales\n"
        "North\t1,234.50\n"
        "South\t-2,000\n"
        "East\t\n"
        "West\t12,345,678.90\n"
        "Total\t12,344,913.40\n";
    struct Case {
        int command;
        const char* op;
    };
    for (const Case& c : {Case{IDM_PASTE, " +"}, Case{IDM_PASTE_NUMBERS, " #"}}) {
        SCOPED_TRACE(c.command);
        pellix.Command(IDM_CLEAR);
        OfferFromX11(sheet);
        pellix.Command(c.command);
        StopOffering();
        // The paste has been handled, or a box it opened shows: a short look
        // suffices.
        ASSERT_EQ(WaitForDialog(pellix.program.Id(), 300), nullptr) << "the paste reported a problem";
        const std::string op = c.op;
        EXPECT_EQ(pellix.Tape(), (std::vector<std::string>{"1,234.5\t" + op, "-2,000\t" + op,
                                                             "12,345,678.9\t" + op, "12,344,913.4\t" + op}));
    }
}

}  // namespace
