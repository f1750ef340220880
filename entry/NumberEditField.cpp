#include "entry/NumberEditField.h"

#include <cstring>

#include "entry/InPlaceFilter.h"
#include "framework/WideText.h"
#include "numbers/NumberGlobals.h"

namespace {
// Text read back from the control is cut at this length.
constexpr int MaxControlText = 327;

// Number text in the control, its grouping characters as themselves.
void ShowNumberText(HWND control, const char* text) {
    if (control) SetWindowTextW(control, WideText::FromNumberTextFor(control, text, std::strlen(text)).c_str());
}
}  // namespace

NumberEditField::NumberEditField(double value) : EditField(NumberKind), field(value) {}

NumberEditField::~NumberEditField() {
    EndEdit(false, 0, 0);
    Destroy();
    field.AttachControl(nullptr);
}

HWND NumberEditField::Create(HWND parentWindow, const RECT& rectangle, DWORD alignment) {
    pixelWidth = rectangle.right - rectangle.left - 2;
    field.AttachControl(&control);
    if (!EditField::Create(parentWindow, rectangle, alignment)) {
        field.AttachControl(nullptr);
        return nullptr;
    }
    // What is typed or pasted is held to what the commit reads back: the
    // control lays out its line character by character, and a pasted page of
    // digits would keep it busy for minutes.
    SendMessageA(handle, EM_LIMITTEXT, MaxControlText, 0);
    return handle;
}

std::string NumberEditField::ControlText() const {
    wchar_t text[MaxControlText + 1] = {};
    const int length = handle ? GetWindowTextW(handle, text, MaxControlText + 1) : 0;
    return WideText::NumberTextFromWide(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

LRESULT NumberEditField::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR) {
        const char character = static_cast<char>(wParam);
        if (wParam == 12) {
            // Selected, the "0" gives way to the next digit typed.
            SetWindowTextA(handle, "0");
            SendMessageA(handle, EM_SETSEL, 0, -1);
            return 0;
        }
        // The control is a Unicode one: a character beyond the code page's
        // bytes is no number character.
        if (wParam != '\b' && wParam != 27 && (wParam > 0xFF || !IsAcceptable(character))) {
            EndEdit(true, static_cast<int>(wParam), lParam);
            return 0;
        }
    }
    const LRESULT result = EditField::HandleMessage(message, wParam, lParam);
    if (message == WM_SETFOCUS && editing) SetActiveNumberEdit(this);
    return result;
}

void NumberEditField::ReplaceAndCommit(const char* text, char key) {
    ShowNumberText(handle, text);
    EndEdit(true, static_cast<unsigned char>(key), 0);
}

bool NumberEditField::IsAcceptable(char character) {
    if (character == '+' || character == '-') return AcceptsSignHere();
    return IsNumberChar(character, NumberChars.CStr());
}

// The sign rule needs the control's text, selection, caret and character
// widths in the control's own font.
bool NumberEditField::AcceptsSignHere() {
    const std::string text = ControlText();
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(handle, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    POINT caret{};
    GetCaretPos(&caret);
    int widths[256] = {};
    HDC context = GetDC(handle);
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(handle, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = font ? SelectObject(context, font) : nullptr;
    GetCharWidthA(context, 0, 255, widths);
    if (previous) SelectObject(context, previous);
    ReleaseDC(handle, context);
    const SignContext edit{text.c_str(), text.size(), start, end, static_cast<int>(caret.x), pixelWidth, widths};
    return AcceptsSign(edit);
}

bool NumberEditField::EndEdit(bool accept, int key, LPARAM keyParam) {
    if (!editing) return field.changed;
    EditField::EndEdit(true, 0, 0);
    if (ActiveNumberEdit() == this) SetActiveNumberEdit(nullptr);
    if (accept) {
        const std::string text = ControlText();
        field.CommitText(text.c_str(), static_cast<int>(text.size()));
        if (key != 0 && key != 12) SendMessageA(parent, WM_CHAR, static_cast<WPARAM>(key), keyParam);
    } else {
        field.Refresh();
    }
    if (key != 12) SetFocus(parent);
    return field.changed;
}

void NumberEditField::Control::TypeChar(char character) {
    SendMessageA(owner.handle, WM_CHAR, static_cast<unsigned char>(character), 0);
}

void NumberEditField::Control::Show(const char* text) { ShowNumberText(owner.handle, text); }

// Text set while redrawing was off shows once it is back on.
void NumberEditField::Control::SetRedraw(bool on) {
    if (!owner.handle) return;
    SendMessageA(owner.handle, WM_SETREDRAW, on ? TRUE : FALSE, 0);
    if (on) InvalidateRect(owner.handle, nullptr, TRUE);
}
