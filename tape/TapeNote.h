#pragma once
// The rules a tape line's note keeps wherever it comes from (the note editor,
// a tape file, the recovery file, the clipboard): one line of valid UTF-8 of
// at most TapeNoteLimit characters.
#include <cstddef>
#include <string>

constexpr std::size_t TapeNoteLimit = 80;

// `text` made a note: a byte sequence that is no UTF-8 character becomes
// U+FFFD, control characters (tabs and line breaks among them) become
// spaces, and characters past TapeNoteLimit are dropped.
std::string BoundedNote(const std::string& text);

// Whether `note` holds `text`, compared without regard to case in ASCII
// letters. An empty `text` is found in no note.
bool NoteContains(const std::string& note, const std::string& text);
