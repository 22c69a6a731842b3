// What every fixture shares: the journal, journal.txt in the current folder,
// one observed fact a line, flushed at once so that the harness can follow
// the program as it runs. Text mode, as a learner would open it: the harness
// reads CR LF from the .exe as a line break.
#pragma once

#include <windows.h>

#include <cstdarg>
#include <cstdio>

inline void Journal(const char* format, ...)
{
    static std::FILE* journal = std::fopen("journal.txt", "w");
    if (journal == NULL) return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(journal, format, arguments);
    va_end(arguments);
    std::fputc('\n', journal);
    std::fflush(journal);
}

// "yes" or "no", for facts that are relations rather than values.
inline const char* YesNo(bool fact)
{
    return fact ? "yes" : "no";
}

// A colour as GetPixel gives it, "invalid" for CLR_INVALID (a pixel outside
// the clipping region or the window). Four texts can be in use at once.
inline const char* ColourText(COLORREF colour)
{
    static char texts[4][24];
    static int next = 0;
    if (colour == 0xFFFFFFFF) return "invalid";
    char* text = texts[next++ % 4];
    std::snprintf(text, sizeof texts[0], "RGB(%d,%d,%d)", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

// The kind of a WM_SIZE, from its wParam.
inline const char* SizeKind(WPARAM kind)
{
    switch (kind) {
    case SIZE_RESTORED: return "SIZE_RESTORED";
    case SIZE_MINIMIZED: return "SIZE_MINIMIZED";
    case SIZE_MAXIMIZED: return "SIZE_MAXIMIZED";
    }
    return "other";
}

// A control's notification code (HIWORD of WM_COMMAND's wParam) by name.
inline const char* NotificationName(WORD code, bool edit)
{
    if (!edit) return code == BN_CLICKED ? "BN_CLICKED" : "other";
    switch (code) {
    case EN_SETFOCUS: return "EN_SETFOCUS";
    case EN_KILLFOCUS: return "EN_KILLFOCUS";
    case EN_CHANGE: return "EN_CHANGE";
    case EN_UPDATE: return "EN_UPDATE";
    case EN_MAXTEXT: return "EN_MAXTEXT";
    }
    return "other";
}

// A text read back, its line breaks and tabs made visible.
inline const char* Shown(const char* text)
{
    static char shown[1024];
    size_t n = 0;
    for (const char* p = text; *p != '\0' && n + 5 < sizeof shown; p++) {
        const char* mark = *p == '\r' ? "<CR>" : *p == '\n' ? "<LF>" : *p == '\t' ? "<TAB>" : NULL;
        if (mark == NULL) {
            shown[n++] = *p;
            continue;
        }
        for (; *mark != '\0'; mark++) shown[n++] = *mark;
    }
    shown[n] = '\0';
    return shown;
}
