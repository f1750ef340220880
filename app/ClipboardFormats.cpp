#include "app/ClipboardFormats.h"

#include "framework/Win32.h"
#include "tape/TapeLinesFormat.h"

unsigned RichTextFormatId = 0;

namespace {
// Registered at static initialisation, so that every part of the program sees
// the ids from the start.
struct ClipboardFormatRegistration {
    ClipboardFormatRegistration() {
        TapeLinesFormatId = RegisterClipboardFormatA("Vantor's Pellix Format");
        RichTextFormatId = RegisterClipboardFormatA("Rich Text Format");
    }
};

const ClipboardFormatRegistration registration;
}  // namespace
