// The window's number facilities: formatting with the DecimalsPattern ("0.00" or empty) and the
// numeric value of a shown text, as the running total reads them.
#pragma once

#include <QString>
#include <optional>

// Empty pattern: the text itself. "0.00": a Number text with two decimals; any other text
// (a fraction text, "Error", "Syntax error") unchanged.
QString FormatResultText(const QString& resultText, const QString& pattern);

// Empty pattern: the Number text. "0.00": two decimals, no grouping and no exponent.
QString FormatNumber(double value, const QString& pattern);

// The Number written at the start of the text, 0 when it begins with none; nothing when that
// number lies beyond the range of a Number.
std::optional<double> LeadingNumberValue(const QString& text);

// A fraction text counts by its quotient; every other text by its leading number.
std::optional<double> ShownResultValue(const QString& text);

// The RunningTotal after a result: the old total's and the shown result's values added and
// formatted with the pattern, or "Error" when a value or the sum lies beyond the range of a Number.
QString RunningTotalText(const QString& oldTotal, const QString& shownResult,
                         const QString& pattern);
