#pragma once
// The tip file beside the program: its name, and which of its numbered tips
// is shown when the dialog asks for a tip number that the file may not have.
#include <string>

// The module's path with its extension replaced by ".tip"
// (C:\PELLIX\PELLIX.EXE gives C:\PELLIX\PELLIX.tip); a name without an
// extension gets ".tip" appended.
std::string TipFilePath(const std::string& modulePath);

// The tip to show for the asked number `n` when the file holds `count` tips:
// stepping back from the first tip wraps to the last and stepping past the
// last wraps to the first. With no tips every number gives tip 1.
int WrapTipNumber(int n, int count);
