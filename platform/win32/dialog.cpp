// Message boxes.
#include "backend.h"
#include "trace.h"

using namespace win32;

// MessageBoxA: modal, over its owner (or alone for NULL), with the caption as
// title and the icon of MB_ICONERROR or MB_ICONINFORMATION; returns the button
// that closed it. Only the OK button: other button sets are shown as OK.
int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType)
{
    Trace trace("MessageBoxA");
    trace.handle("hWnd", hWnd).text("lpText", lpText).text("lpCaption", lpCaption).number("uType", uType);
    std::string text = lpText != nullptr ? lpText : "";
    std::string caption = lpCaption != nullptr ? lpCaption : "Error";  // Windows' own default
    int button = TheBackend().messageBox(FindWindow(hWnd), text, caption, uType);
    trace.result(button);
    return button;
}
