#pragma once
// What a panel button's tooltip says: the button's caption, what it does and
// the keys that do the same, "MS: store in memory (S)". The keys are found
// from the key code the button sends (its control id) through the tables the
// keyboard goes by: the typed characters that TranslateKey turns into that
// code, and the main window's accelerators, so that a tip cannot name a key
// that no longer does what the button does.
#include <cstdint>
#include <string>
#include <vector>

// One entry of an accelerator table as Win32 keeps it (ACCEL): the flags
// (FVIRTKEY 0x01, FSHIFT 0x04, FCONTROL 0x08, FALT 0x10), the key (a virtual
// key, or a character without FVIRTKEY) and the command it sends.
struct AcceleratorKey {
    std::uint8_t flags;
    std::uint16_t key;
    std::uint16_t command;
};

// The keys that reach key code `code`, in the order a user tries them: the
// code's own character first ("=", then "Enter"), then the other typed
// characters, then accelerators ("Shift+Backspace", "Alt+S"). A character
// that an accelerator takes before it is typed (Ctrl+L) is left out. Empty
// for a code no key reaches.
std::vector<std::string> PanelButtonKeys(std::uint16_t code, const std::vector<AcceleratorKey>& accelerators);

// The tip of the button with `caption` (its '&' dropped) that sends `code`:
// "caption: what it does (key or key)"; without a known meaning or without
// keys that part is left out.
std::string PanelButtonTip(const char* caption, std::uint16_t code, const std::vector<AcceleratorKey>& accelerators);

// The button's accessible name, what a screen reader says for it: what it
// does, capitalised, and its keys, "Store in memory (S)", "Multiply (x or *)";
// a digit is its caption, and so is a button without a known meaning.
std::string PanelButtonName(const char* caption, std::uint16_t code, const std::vector<AcceleratorKey>& accelerators);
