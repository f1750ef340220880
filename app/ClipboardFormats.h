#pragma once
// The clipboard formats the program registers before its entry point runs:
// rich text ("Rich Text Format") here, and the program's own tape-lines
// format ("Vantor's Pellix Format"), whose id the engine reads as
// TapeLinesFormatId (tape/TapeLinesFormat.h).
extern unsigned RichTextFormatId;
