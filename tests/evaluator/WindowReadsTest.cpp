// When an evaluation reads its window: the previous result at the start of every call, nested
// calls included, and the angle unit at every trigonometric application, never cached.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Evaluator.h"

namespace {

// Counts the reads; the angle unit may change from one read to the next.
class CountingWindow : public WindowValues {
  public:
    explicit CountingWindow(std::vector<std::string> angleModes = {"DEG"})
        : angleModes_(std::move(angleModes)) {}
    std::string PreviousResult() const override {
        ++previousResultReads;
        return "5";
    }
    std::string AngleMode() const override {
        const auto& mode = angleModes_[angleModeReads % angleModes_.size()];
        ++angleModeReads;
        return mode;
    }
    mutable int previousResultReads = 0;
    mutable int angleModeReads = 0;

  private:
    std::vector<std::string> angleModes_;
};

struct ReadsCase {
    const char* expression;
    const char* result;
    int previousResultReads;
    int angleModeReads;
};

TEST(WindowReads, EveryCallReadsThePreviousResultAndEveryTrigonometricStepTheAngleUnit) {
    const ReadsCase cases[] = {
        {"5", "5", 1, 0},
        {"", "Error", 1, 0},
        // the group's inside, then the unwrapping of its plain result
        {"(1+2)", "3", 3, 0},
        // "ans" brings its own parentheses
        {"ans+1", "6", 2, 0},
        {"(ans)", "5", 4, 0},
        {"sqr(4)", "2", 2, 0},
        {"sin(30)+cos(60)", "1", 3, 2},
        // the outer sine's argument holds the inner call
        {"sin(sin(30))", "0.00872653549837393", 3, 2},
        // the angle unit is read after the argument, so a failed argument never reads it
        {"sin(1/0)", "Error", 2, 0},
        {"log(100)+atn(1)", "47", 3, 1},
    };
    for (const auto& c : cases) {
        CountingWindow window;
        EXPECT_EQ(EvaluateExpression(c.expression, window), c.result) << c.expression;
        EXPECT_EQ(window.previousResultReads, c.previousResultReads) << c.expression;
        EXPECT_EQ(window.angleModeReads, c.angleModeReads) << c.expression;
    }
}

TEST(WindowReads, TheAngleUnitIsNotCachedBetweenApplications) {
    CountingWindow window({"DEG", "RAD"});
    EXPECT_EQ(EvaluateExpression("sin(90)+sin(90)", window), "1.89399666360056");
    EXPECT_EQ(window.angleModeReads, 2);
}

}  // namespace
