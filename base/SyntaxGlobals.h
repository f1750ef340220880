#pragma once
// Program-wide state of the calculation engine.
#include <cstdint>

#include "framework/Notice.h"

// The error a computation ran into, reported once by the engine ("Value
// Outside of Legal Range!" and the factorial's message), or null.
extern const char* PendingError;
// The syntax in use: 261 calculator, 262 adding machine, 263 RPN. Set by the
// main window when it makes the engine.
extern std::uint16_t SyntaxId;
// The main window, owner of the engine's message boxes; set by the shell when
// it has created the window (0 until then: boxes without owner).
extern WindowRef MainWindowRef;

namespace SyntaxIds {
constexpr std::uint16_t Calculator = 261;
constexpr std::uint16_t AddingMachine = 262;
constexpr std::uint16_t Rpn = 263;
}  // namespace SyntaxIds

namespace EngineMessage {
constexpr const char* OutOfRange = "Value Outside of Legal Range!";
constexpr const char* Factorial = "Factorial Requires A Positive Whole Number!";
constexpr const char* InsideFunction = "Intermediate operations not allowed within function!";
constexpr const char* NoLines = "No Tape Lines Selected!";
constexpr const char* NoValidLines = "No Valid Tape Lines Selected!";
}  // namespace EngineMessage
