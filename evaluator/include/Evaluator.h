// The expression evaluator's public entry: one expression text in, one result text out.
#pragma once

#include <string>
#include <string_view>

// What an evaluation reads from its window, each at the moment it needs it: the previous
// result at the start of every call (nested calls included), the angle unit at every
// trigonometric function.
class WindowValues {
  public:
    virtual ~WindowValues() = default;
    virtual std::string PreviousResult() const = 0;
    virtual std::string AngleMode() const = 0;
};

// Window values that never change; for callers without a window.
class FixedWindowValues : public WindowValues {
  public:
    FixedWindowValues(std::string previousResult, std::string angleMode)
        : previousResult_(std::move(previousResult)), angleMode_(std::move(angleMode)) {}
    std::string PreviousResult() const override { return previousResult_; }
    std::string AngleMode() const override { return angleMode_; }

  private:
    std::string previousResult_;
    std::string angleMode_;
};

inline constexpr std::string_view ErrorText = "Error";
inline constexpr std::string_view SyntaxErrorText = "Syntax error";

// Returns a Number text, a fraction text, ErrorText or SyntaxErrorText; never throws.
std::string EvaluateExpression(std::string_view expression, const WindowValues& window);
