// The fixed layout of the printed report, shared by the print commands and their tests.
#pragma once

// Spaces before the title and before the rule under it.
inline constexpr int ReportIndent = 15;
// Characters of the rule under the title.
inline constexpr int ReportRuleLength = 52;
// Twips from every edge of the sheet to the history's rectangle.
inline constexpr int ReportMargin = 1000;
// Twips right of and below the top left corner of the printable area where the title of the
// hidden print path begins.
inline constexpr int HiddenTitleOffset = 1000;
