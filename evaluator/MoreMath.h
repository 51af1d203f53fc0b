// The evaluator's numeric functions. Each step is one double operation in the order written;
// a fault throws EvaluationFault.
#pragma once

namespace MoreMath {

double FloatMod(double a, double b);
double Pi();
double DegToRad(double x);
double RadToDeg(double x);
double DegToGrad(double x);
double GradToDeg(double x);
double RadToGrad(double x);
double GradToRad(double x);
double SinDeg(double x);
double CosDeg(double x);
double TanDeg(double x);
double SinGrad(double x);
double CosGrad(double x);
double TanGrad(double x);
double ArcSin(double x);
double ArcCos(double x);
double ArcSinDeg(double x);
double ArcCosDeg(double x);
double ArcTanDeg(double x);
double ArcSinGrad(double x);
double ArcCosGrad(double x);
double ArcTanGrad(double x);
double Log10(double x);

}  // namespace MoreMath
