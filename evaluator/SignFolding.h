// Sign folding: a run of "+" and "-" becomes a single sign, or none when it opens the text.
#pragma once

#include <string>

// Folds one run of signs by the passes of the folding rule; `opensText` when the run stands at
// position 1, where a "--" goes away instead of becoming "+".
std::string FoldSignRun(std::string run, bool opensText);
