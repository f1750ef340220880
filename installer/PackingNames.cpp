/*
 * Decides which packing list names may be used as files, which build each belongs to and what it
 * is called once installed. The tests work on the text of the name alone and never look at the
 * disk. IsPlainFileName rejects bad characters first and leaves device names to IsDeviceName.
 */
#include "installer/PackingNames.h"

#include <cctype>
#include <cstring>

namespace {
bool Holds(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

// toupper is undefined for negative values, which a signed char above 0x7F would give.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// CON, PRN, AUX, NUL and COM1..COM9, LPT1..LPT9 name devices in every
// directory, whatever extension follows them.
bool IsDeviceName(const std::string& name) {
    // Without a dot, find gives npos and the whole name is kept; "nul.txt" is tested as "NUL".
    std::string base = name.substr(0, name.find('.'));
    for (char& c : base) c = Upper(c);
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
    return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
           base[3] >= '1' && base[3] <= '9';
}
}  // namespace

bool IsBuild16(const std::string& name) { return Holds(name, "._16"); }

bool IsBuild32(const std::string& name) { return Holds(name, "._32"); }

bool IsOtherBuild(const std::string& name, bool use32) { return use32 ? IsBuild16(name) : IsBuild32(name); }

std::string InstalledName(const std::string& name) {
    const std::size_t mark = name.find("._");
    return mark == std::string::npos ? name : name.substr(0, mark) + ".exe";
}

bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || Holds(name, "..")) return false;
    for (const char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        // NUL has to fail the range test first, as strchr would also find it, at the string's end.
        if (u < 0x20 || u == 0x7F || std::strchr("\\/:<>\"|?*", c)) return false;
    }
    return !IsDeviceName(name);
}

bool IsSameFileName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i])) return false;
    }
    return true;
}
