// Printing of the history box: its text rendered page by page onto the printer's job.
#pragma once

#include <cstdint>
#include <functional>

#include "PrinterObject.h"
#include "WinApi.h"

class RichTextBox;

using SendMessageFunction = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

// Prints a line of one space, then the whole text of Box inside the margins (twips from the
// edges of the sheet), continued on as many pages as it needs, each further page beginning with
// a line of one space; then ends the job. Opens the job if no output has opened it. Every error
// passes to the caller.
void PrintRichText(PrinterObject& Printer, const SendMessageFunction& SendMessageA,
                   RichTextBox& Box, std::int32_t LeftMargin, std::int32_t TopMargin,
                   std::int32_t RightMargin, std::int32_t BottomMargin);
