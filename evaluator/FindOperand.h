// Operand scanning: how far the number beside an operator reaches.
#pragma once

#include <string_view>

// Scans t (positions from 1) outward from the operator at p and returns the operand's bound:
// leftward its first position (p when empty), rightward its last position (p when empty).
int FindOperand(std::string_view t, int p, bool& percent, bool& factorial, bool leftward,
                bool& parenthesised);

// The percent and factorial flags of an operand text: its last character, passing over the
// other postfix character, is "%" or "!".
bool HasPercent(std::string_view operand);
bool HasFactorial(std::string_view operand);

bool IsNegative(double x);
double Negate(double x);
