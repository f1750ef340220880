/*
 * Derives the tip file's path from the module's and keeps tip numbers within the file's range.
 */
#include "finance/TipFile.h"

std::string TipFilePath(const std::string& modulePath) {
    const std::size_t nameStart = modulePath.find_last_of("\\/:");
    const std::size_t dot = modulePath.find_last_of('.');
    // A dot counts only after the last separator: in C:\MY.APP\CALC it belongs to the folder, so
    // ".tip" is appended to the whole path.
    const bool hasExtension =
        dot != std::string::npos && (nameStart == std::string::npos || dot > nameStart);
    return (hasExtension ? modulePath.substr(0, dot) : modulePath) + ".tip";
}

// With 5 tips, 0 gives 5 and 6 gives 1.
int WrapTipNumber(int n, int count) {
    if (n < 1) return count < 1 ? 1 : count;
    if (n > count) return 1;
    return n;
}
