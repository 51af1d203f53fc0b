// SendMessageA: delivers the one message that windows of this program answer.
#include "FormatRange.h"
#include "RichTextBox.h"
#include "WinApi.h"

LRESULT SendMessageA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* box = qobject_cast<RichTextBox*>(hWnd);
    if (box == nullptr || msg != EM_FORMATRANGE) {
        return 0;
    }
    return FormatRange(*box, wParam != 0, reinterpret_cast<const FORMATRANGE*>(lParam));
}
