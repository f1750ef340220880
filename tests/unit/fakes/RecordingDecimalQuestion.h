#pragma once
// Records every decimal-character question and answers it with a chosen
// character (0: Cancel); the run's remembered choice is forgotten around it.
#include <string>
#include <vector>

#include "engine/DecimalDecision.h"
#include "engine/DecimalQuestion.h"

class RecordingDecimalQuestion : public DecimalQuestion {
public:
    struct Question {
        std::string withPoint;
        std::string withComma;
        char preferred;
    };

    RecordingDecimalQuestion() {
        SetCurrentDecimalQuestion(this);
        DecimalDecision::Remember(0);
    }
    RecordingDecimalQuestion(const RecordingDecimalQuestion&) = delete;
    RecordingDecimalQuestion& operator=(const RecordingDecimalQuestion&) = delete;
    ~RecordingDecimalQuestion() {
        SetCurrentDecimalQuestion(nullptr);
        DecimalDecision::Remember(0);
    }

    char Ask(WindowRef, const std::string& withPoint, const std::string& withComma, char preferred) override {
        questions.push_back({withPoint, withComma, preferred});
        return answer;
    }

    std::vector<Question> questions;
    char answer = '.';
};
