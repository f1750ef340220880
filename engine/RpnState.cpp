#include "engine/RpnState.h"

void RpnState::Reset() {
    CalcState::Reset();
    stack = std::make_unique<ValueStack>();
}
