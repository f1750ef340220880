// More of MainWindow (app/MainWindow.h), kept apart from MainWindow.cpp for its length.
// The main window's clipboard traffic: selected tape lines (or the entry) go
// out in four formats, and tape lines or text come back in as new entries.
#include <cstring>

#include "app/ClipboardFormats.h"
#include "app/EntryCopyText.h"
#include "app/MainWindow.h"
#include "framework/WideText.h"
#include "resources/ids.h"
#include "tape/NoteText.h"
#include "tape/TapeLinesFormat.h"

namespace {
void Warn(HWND owner, const char* text) {
    CurrentNotice().Show(reinterpret_cast<WindowRef>(owner), text, nullptr, NoticeStyle::IconWarning);
}
}  // namespace

void MainWindow::Copy(int id) {
    if (!OpenClipboard(handle)) {
        Warn(handle, "Unable to open clipboard!");
        return;
    }
    EmptyClipboard();
    std::string text;
    if (id != IDM_COPY_ENTRY && tape.FirstSelected()) {
        const TapeRendering rendering = tape.RenderSelection(id);
        PutClipboardBlock(TapeLinesFormatId, rendering.tapeLines.data(), rendering.tapeLines.size());
        PutClipboardBlock(RichTextFormatId, rendering.richText.c_str(), rendering.richText.size() + 1);
        text = rendering.text;
    } else {
        text = EntryCopyText(entryLine.Field());
    }
    // Notes make the text UTF-8: programs that read Unicode get it whole, the
    // others in their code page. Other text is the code page's, whose number
    // text may stand in for a locale's separator that programs reading
    // Unicode see as itself.
    std::wstring wide;
    if (WideFromUtf8(text, wide))
        text = AnsiText(wide);
    else
        wide = WideText::FromNumberText(text.c_str(), text.size());
    PutClipboardBlock(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    PutClipboardBlock(CF_TEXT, text.c_str(), text.size() + 1);
    CloseClipboard();
    UpdatePasteItems();
}

HGLOBAL MainWindow::PutClipboardBlock(UINT format, const void* data, std::size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block) {
        Warn(handle, "Out of memory!");
        return nullptr;
    }
    void* bytes = GlobalLock(block);
    if (!bytes) {
        GlobalFree(block);
        Warn(handle, "Unable to lock memory!");
        return nullptr;
    }
    std::memcpy(bytes, data, size);
    GlobalUnlock(block);
    // From here on the block is the clipboard's, unless it refuses it.
    if (!SetClipboardData(format, block)) {
        GlobalFree(block);
        return nullptr;
    }
    return block;
}

void MainWindow::Paste(int id) {
    if (!OpenClipboard(handle)) {
        Warn(handle, "Unable to open clipboard.");
        return;
    }
    HANDLE data = nullptr;
    unsigned kind = 0;
    if (IsClipboardFormatAvailable(TapeLinesFormatId)) {
        data = GetClipboardData(TapeLinesFormatId);
        kind = TapeLinesFormatId;
    } else if (IsClipboardFormatAvailable(CF_UNICODETEXT)) {
        data = GetClipboardData(CF_UNICODETEXT);
        kind = Syntax::KindUnicodeText;
    } else if (IsClipboardFormatAvailable(CF_TEXT)) {
        data = GetClipboardData(CF_TEXT);
        kind = Syntax::KindText;
    }
    if (!data) {
        Warn(handle, "Unable to get applicable input.");
    } else if (const void* bytes = GlobalLock(data)) {
        // Whatever program put the data there, the engine reads no further
        // than the block's real size.
        if (!engine->EnterData(bytes, GlobalSize(data), kind, static_cast<std::uint16_t>(id)))
            Warn(handle, "Problem encountered pasting data!");
        GlobalUnlock(data);
    } else {
        Warn(handle, "Unable to lock memory.");
    }
    CloseClipboard();
}

void MainWindow::UpdatePasteItems() {
    const bool text = IsClipboardFormatAvailable(CF_UNICODETEXT) || IsClipboardFormatAvailable(CF_TEXT);
    const UINT state = MF_BYCOMMAND | (text ? MF_ENABLED : MF_GRAYED);
    EnableMenuItem(MainMenu, IDM_PASTE, state);
    EnableMenuItem(MainMenu, IDM_PASTE_NUMBERS, state);
}
