/*
 * The import's question goes through one shared pointer, which starts at, and returns on null to,
 * an object that answers `preferred` unasked.
 */
#include "engine/DecimalQuestion.h"

namespace {
class OfferedChoice final : public DecimalQuestion {
public:
    char Ask(WindowRef, const std::string&, const std::string&, char preferred) override { return preferred; }
};

OfferedChoice offered;
DecimalQuestion* current = &offered;
}  // namespace

DecimalQuestion& CurrentDecimalQuestion() { return *current; }

void SetCurrentDecimalQuestion(DecimalQuestion* question) { current = question ? question : &offered; }
