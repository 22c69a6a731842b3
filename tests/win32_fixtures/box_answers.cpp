// box_answers: the button MessageBoxA returns for the keys a user presses,
// for every kind of box of the subset, one box after another, without a
// window of their own.
// Actions: for each box (its caption is "Question N"): the keys of the table
// below. Return presses the default button, Tab moves to the next one,
// Escape cancels where there is a way to.
// Journal: the box's number and what MessageBoxA returned.
// Normalisation: none.
// Where Wine and the documentation disagree: per the documentation of
// MessageBoxA, Escape on a box with an OK button and no Cancel one returns
// IDOK, and on a box with neither (Yes and No) does nothing, so that Return
// then gives the default IDYES; Wine returns IDCANCEL for both (boxes 2, 5).
#include <windows.h>

#include "journal.h"

struct Question {
    UINT type;
    const char* keys;  // what the harness presses; here for the reader
};

static const Question kQuestions[] = {
    {MB_OK, "Return"},
    {MB_OK | MB_ICONINFORMATION, "Escape"},
    {MB_OKCANCEL | MB_ICONWARNING, "Escape"},
    {MB_OKCANCEL | MB_DEFBUTTON2, "Return"},
    {MB_YESNO | MB_ICONQUESTION, "Escape, then Return"},
    {MB_YESNO | MB_DEFBUTTON2, "Return"},
    {MB_YESNO, "Tab, Return"},
    {MB_YESNOCANCEL | MB_ICONERROR, "Escape"},
    {MB_YESNOCANCEL, "Tab, Return"},
    {MB_RETRYCANCEL, "Return"},
    {MB_RETRYCANCEL | MB_ICONERROR, "Tab, Return"},
};

static const char* Answer(int button)
{
    switch (button) {
    case IDOK: return "IDOK";
    case IDCANCEL: return "IDCANCEL";
    case IDYES: return "IDYES";
    case IDNO: return "IDNO";
    case IDRETRY: return "IDRETRY";
    }
    return "other";
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hInstance;
    (void) hPrevInstance;
    (void) lpCmdLine;
    (void) nCmdShow;
    Journal("MessageBeep -> %d", MessageBeep(MB_OK));
    int count = sizeof kQuestions / sizeof kQuestions[0];
    for (int i = 0; i < count; i++) {
        char caption[32];
        wsprintfA(caption, "Question %d", i + 1);
        int button = MessageBoxA(NULL, "Votre r\xE9ponse ?", caption, kQuestions[i].type);
        Journal("box %d (%s) -> %s", i + 1, kQuestions[i].keys, Answer(button));
    }
    return 0;
}
