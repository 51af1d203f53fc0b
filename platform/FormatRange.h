// The rich-text box's page rendering: the meaning of EM_FORMATRANGE for the history box.
#pragma once

#include "WinApi.h"

class RichTextBox;

// With a range: lays out the box's text from range->chrg.cpMin for range->hdcTarget and, when
// render is set, draws on range->hdc what fits into range->rc. Returns the index of the first
// character that did not fit (cpMin itself when not even one line fits), or the end of the
// range. Indices count the box's plain text, a CRLF as two characters. The layout of the
// paragraph that a page break cut is kept for the next call.
// Without a range: frees the kept layout and returns 0.
LRESULT FormatRange(RichTextBox& box, bool render, const FORMATRANGE* range);
