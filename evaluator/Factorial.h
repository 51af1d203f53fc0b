// x! for the postfix "!": the product for whole x, Euler's integral for any other x.
#pragma once

// Throws EvaluationFault for a negative whole x, an overflow or a division by zero.
double Factorial(double x);
