// file_dialogs: GetOpenFileNameA and GetSaveFileNameA as a user answers
// them, one dialog after another, without a window of their own.
// Actions: « Ouvrir une note »: note.txt and Return; then absent.txt and
// Return, the box saying it is not found closed with Return, and Escape;
// « Enregistrer la note »: garde and Return, the box asking whether to
// replace garde.txt answered « Non » (Tab, Return), then copie and Return; « Trop court »: long_nom.txt and Return; « Annuler tout »: Escape.
// Journal: what each call returns, CommDlgExtendedError, the name and
// extension at nFileOffset and nFileExtension, nFilterIndex, the file title,
// whether the chosen file opens and holds what was written, the size asked
// for when the buffer is too small; sizeof(OPENFILENAMEA).
// Normalisation: the folder of a path differs between systems (Z:\... under
// Wine, /... here): only the name is journaled, and the folder's length
// through relations (the size asked for against the first path's folder).
// Where Wine and the documentation disagree: none found.
#include <windows.h>

#include <cstring>

#include "journal.h"

static const char kTexts[] = "Textes (*.txt)\0*.txt\0Tous les fichiers (*.*)\0*.*\0";

static void WriteFile(const char* name, const char* text)
{
    std::FILE* file = std::fopen(name, "w");
    if (file == NULL) return;
    std::fputs(text, file);
    std::fclose(file);
}

static bool Holds(const char* path, const char* text)
{
    std::FILE* file = std::fopen(path, "r");
    if (file == NULL) return false;
    char read[64] = "";
    bool same = std::fgets(read, sizeof read, file) != NULL && std::strcmp(read, text) == 0;
    std::fclose(file);
    return same;
}

static void Prepare(OPENFILENAMEA& ofn, char* file, DWORD size, const char* title, DWORD filterIndex, DWORD flags)
{
    std::memset(&ofn, 0, sizeof ofn);
    ofn.lStructSize = sizeof ofn;
    ofn.lpstrFilter = kTexts;
    ofn.nFilterIndex = filterIndex;
    ofn.lpstrFile = file;
    ofn.nMaxFile = size;
    ofn.lpstrTitle = title;
    ofn.Flags = flags;
    file[0] = '\0';
}

static void JournalChoice(const char* call, BOOL chosen, const OPENFILENAMEA& ofn)
{
    Journal("%s -> %d, CommDlgExtendedError %lu", call, chosen, chosen ? 0ul : (unsigned long) CommDlgExtendedError());
    if (!chosen) return;
    Journal("  name \"%s\", extension \"%s\", nFilterIndex %lu", ofn.lpstrFile + ofn.nFileOffset,
            ofn.lpstrFile + ofn.nFileExtension, (unsigned long) ofn.nFilterIndex);
    Journal("  name offset after a separator: %s", YesNo(ofn.nFileOffset > 0 &&
                                                         (ofn.lpstrFile[ofn.nFileOffset - 1] == '\\' ||
                                                          ofn.lpstrFile[ofn.nFileOffset - 1] == '/')));
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hInstance;
    (void) hPrevInstance;
    (void) lpCmdLine;
    (void) nCmdShow;
    WriteFile("note.txt", "bonjour\n");
    WriteFile("garde.txt", "ancien\n");
    Journal("sizeof(OPENFILENAMEA) %d", (int) sizeof(OPENFILENAMEA));

    OPENFILENAMEA ofn;
    char file[MAX_PATH];
    char title[MAX_PATH];
    Prepare(ofn, file, sizeof file, "Ouvrir une note", 1, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY);
    ofn.lpstrFileTitle = title;
    ofn.nMaxFileTitle = sizeof title;
    BOOL chosen = GetOpenFileNameA(&ofn);
    JournalChoice("GetOpenFileNameA(note.txt)", chosen, ofn);
    Journal("  file title \"%s\", holds what was written: %s", title, YesNo(chosen && Holds(file, "bonjour\n")));
    int folder = chosen ? ofn.nFileOffset : 0;

    Prepare(ofn, file, sizeof file, "Ouvrir une note", 1, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
    JournalChoice("GetOpenFileNameA(absent.txt, then Escape)", GetOpenFileNameA(&ofn), ofn);

    Prepare(ofn, file, sizeof file, "Enregistrer la note", 2, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY);
    ofn.lpstrDefExt = "txt";
    chosen = GetSaveFileNameA(&ofn);
    JournalChoice("GetSaveFileNameA(garde, then copie)", chosen, ofn);
    if (chosen) WriteFile(file, "copie\n");
    Journal("  garde.txt kept: %s, copie.txt written: %s", YesNo(Holds("garde.txt", "ancien\n")),
            YesNo(Holds("copie.txt", "copie\n")));

    char small[8];
    Prepare(ofn, small, sizeof small, "Trop court", 1, OFN_HIDEREADONLY);
    chosen = GetOpenFileNameA(&ofn);
    JournalChoice("GetOpenFileNameA(long_nom.txt in 8 bytes)", chosen, ofn);
    WORD needed;
    std::memcpy(&needed, small, sizeof needed);
    Journal("  size asked for: the folder, the name and its NUL: %s",
            YesNo(needed == folder + (int) std::strlen("long_nom.txt") + 1));

    Prepare(ofn, file, sizeof file, "Annuler tout", 1, OFN_HIDEREADONLY);
    JournalChoice("GetSaveFileNameA(Escape)", GetSaveFileNameA(&ofn), ofn);

    Prepare(ofn, file, sizeof file, "Jamais vu", 1, 0);
    ofn.lStructSize = 0;
    JournalChoice("GetOpenFileNameA(lStructSize 0)", GetOpenFileNameA(&ofn), ofn);
    return 0;
}
