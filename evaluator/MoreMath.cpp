// The evaluator's numeric functions: remainder, pi, angle conversions, trigonometry in degrees
// and grads, inverse trigonometry and the base-10 logarithm. Every step is a single double
// operation in the order written, because the order decides the last bits.
#include "MoreMath.h"

#include <cmath>

#include "EvaluationFault.h"

namespace MoreMath {

double FloatMod(double a, double b) {
    double q = Checked(a / b);
    q = std::trunc(q);
    return Checked(a - q * b);
}

double Pi() {
    return Checked(std::atan(1.0) * 4);
}

double DegToRad(double x) {
    double p = Pi();
    return Checked((p * x) / 180);
}

double RadToDeg(double x) {
    double p = Pi();
    return Checked((x * 180) / p);
}

double DegToGrad(double x) {
    return Checked((x * 10) / 9);
}
double GradToDeg(double x) {
    return Checked((x * 9) / 10);
}
double RadToGrad(double x) {
    return DegToGrad(RadToDeg(x));
}
double GradToRad(double x) {
    return DegToRad(GradToDeg(x));
}

double SinDeg(double x) {
    return std::sin(DegToRad(x));
}
double CosDeg(double x) {
    return std::cos(DegToRad(x));
}
double TanDeg(double x) {
    return std::tan(DegToRad(x));
}
double SinGrad(double x) {
    return std::sin(GradToRad(x));
}
double CosGrad(double x) {
    return std::cos(GradToRad(x));
}
double TanGrad(double x) {
    return std::tan(GradToRad(x));
}

// Built on the arctangent; the exact ends of the domain are taken apart, where the square root
// below would be 0.
double ArcSin(double x) {
    if (x == 1) {
        return Checked(Pi() / 2);
    }
    if (x == -1) {
        return Checked((-Pi()) / 2);
    }
    double s = Checked((-x) * x + 1);
    double r = Checked(std::sqrt(s));
    double q = Checked(x / r);
    return std::atan(q);
}

double ArcCos(double x) {
    if (x == 1) {
        return 0;
    }
    if (x == -1) {
        return Pi();
    }
    double s = Checked((-x) * x + 1);
    double r = Checked(std::sqrt(s));
    double p = Pi();
    double q = Checked((-x) / r);
    double a = std::atan(q);
    return Checked(a + p / 2);
}

double ArcSinDeg(double x) {
    return RadToDeg(ArcSin(x));
}
double ArcCosDeg(double x) {
    return RadToDeg(ArcCos(x));
}
double ArcTanDeg(double x) {
    return RadToDeg(std::atan(x));
}
double ArcSinGrad(double x) {
    return RadToGrad(ArcSin(x));
}
double ArcCosGrad(double x) {
    return RadToGrad(ArcCos(x));
}
double ArcTanGrad(double x) {
    return RadToGrad(std::atan(x));
}

double Log10(double x) {
    double l10 = std::log(10.0);
    double lx = Checked(std::log(x));
    return Checked(lx / l10);
}

}  // namespace MoreMath
