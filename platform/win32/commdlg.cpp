// The common dialogs « Ouvrir », « Enregistrer sous » and the colours:
// GetOpenFileNameA, GetSaveFileNameA, ChooseColorA and CommDlgExtendedError.
// The dialog is a window of the
// dialog class, owned by the program's window and run by the dialog
// manager's modal loop as a message box is; the backend shows the
// desktop's file chooser and reports the file chosen. Windows' rules are
// applied here, once the user has chosen: the default extension, the file
// or folder that must exist and the question before a file is replaced
// (message boxes in French, after which the chooser comes back), the
// buffer too small, the offsets of the name and extension, the current
// folder. Paths are the file system's, as the program's fopen takes them.
#include "layer.h"
#include "trace.h"

#include <cstddef>
#include <cstring>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace win32 {

namespace {

DWORD lastError = 0;

// The file the user chose in each open dialog, with the filter then shown;
// the colour chosen in each colour dialog.
std::map<HWND, std::pair<std::string, size_t>> chosenFiles;
std::map<HWND, COLORREF> chosenColors;

// The filter list: pairs of a name and its patterns, up to an empty name.
std::vector<FileFilter> FiltersOf(LPCSTR list)
{
    std::vector<FileFilter> filters;
    while (list != nullptr && *list != '\0') {
        const char* patterns = list + std::strlen(list) + 1;
        filters.push_back({list, patterns});
        list = patterns + std::strlen(patterns) + 1;
    }
    return filters;
}

std::string CurrentFolder()
{
    char folder[4096];
    return getcwd(folder, sizeof folder) != nullptr ? folder : "/";
}

bool IsFolder(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool Exists(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

size_t NameOffset(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// nFileExtension as documented: the offset of the extension after its dot,
// of the terminating NUL without one, 0 for a name ending with a dot.
size_t ExtensionOffset(const std::string& path)
{
    size_t name = NameOffset(path);
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot < name) return path.size();
    return dot + 1 == path.size() ? 0 : dot + 1;
}

// The path the program gets for what the user typed: absolute, with the
// default extension when the name has none.
std::string ChosenPath(const std::string& typed, const std::string& folder, LPCSTR defaultExtension)
{
    std::string path = !typed.empty() && typed[0] == '/' ? typed : folder + "/" + typed;
    if (defaultExtension != nullptr && *defaultExtension != '\0' && ExtensionOffset(path) == path.size()) {
        path += std::string(".") + defaultExtension;
    }
    return path;
}

// A message box of the dialog's own, out of the trace.
int Ask(HWND owner, const std::string& text, const char* caption, UINT type)
{
    LayerCall call;
    return MessageBoxA(owner, text.c_str(), caption, type);
}

// Whether the dialog may close with that file, as the flags ask; when not,
// the user has been told why (the chooser then comes back).
bool Acceptable(const std::string& path, const OPENFILENAMEA& ofn, bool save, const char* title)
{
    std::string name = path.substr(NameOffset(path));
    std::string folder = path.substr(0, NameOffset(path));
    if ((ofn.Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !IsFolder(folder.empty() ? "." : folder)) {
        Ask(ofn.hwndOwner, name + "\nLe dossier est introuvable.\nV\xE9rifiez le chemin et r\xE9" "essayez.", title,
            MB_OK | MB_ICONWARNING);
        return false;
    }
    if ((ofn.Flags & OFN_FILEMUSTEXIST) && !Exists(path)) {
        Ask(ofn.hwndOwner, name + "\nFichier introuvable.\nV\xE9rifiez le nom du fichier et r\xE9" "essayez.", title,
            MB_OK | MB_ICONWARNING);
        return false;
    }
    if (save && (ofn.Flags & OFN_OVERWRITEPROMPT) && Exists(path)) {
        return Ask(ofn.hwndOwner, name + " existe d\xE9j\xE0.\nVoulez-vous le remplacer ?", title,
                   MB_YESNO | MB_ICONWARNING) == IDYES;
    }
    return true;
}

// The folder becomes the current one; if it went since it was chosen, the
// program keeps its own.
void EnterFolder(const std::string& folder)
{
    if (chdir(folder.c_str()) != 0) return;
}

// The result written into the program's structure: FALSE with
// FNERR_BUFFERTOOSMALL and the size needed in the buffer's first two bytes
// when the path does not fit.
BOOL WriteResult(OPENFILENAMEA& ofn, const std::string& path, size_t filter, bool save)
{
    size_t needed = path.size() + 1;
    if (needed > ofn.nMaxFile) {
        if (ofn.nMaxFile >= 2) {
            WORD size = static_cast<WORD>(needed > 0xFFFF ? 0xFFFF : needed);
            std::memcpy(ofn.lpstrFile, &size, sizeof size);
        }
        lastError = FNERR_BUFFERTOOSMALL;
        return FALSE;
    }
    std::memcpy(ofn.lpstrFile, path.c_str(), needed);
    ofn.nFileOffset = static_cast<WORD>(NameOffset(path));
    ofn.nFileExtension = static_cast<WORD>(ExtensionOffset(path));
    ofn.nFilterIndex = static_cast<DWORD>(filter + 1);
    if (ofn.lpstrFileTitle != nullptr && ofn.nMaxFileTitle > 0) {
        std::string name = path.substr(ofn.nFileOffset);
        size_t count = std::min<size_t>(name.size(), ofn.nMaxFileTitle - 1);
        std::memcpy(ofn.lpstrFileTitle, name.data(), count);
        ofn.lpstrFileTitle[count] = '\0';
    }
    // Windows' open dialog always leaves the chosen file's folder current
    // (OFN_NOCHANGEDIR is documented ineffective for it); the save dialog
    // does unless OFN_NOCHANGEDIR.
    if (!save || !(ofn.Flags & OFN_NOCHANGEDIR)) EnterFolder(path.substr(0, std::max<size_t>(ofn.nFileOffset, 1)));
    return TRUE;
}

// The view the backend shows first: the program's title or Windows' own,
// the initial folder (lpstrInitialDir, else the one of the initial file
// name, else the current one), the initial file name and filter.
FileDialogView ViewOf(HWND dialog, const OPENFILENAMEA& ofn, bool save)
{
    FileDialogView view{dialog, ofn.hwndOwner, save, "", "", "", FiltersOf(ofn.lpstrFilter), 0};
    view.title = ofn.lpstrTitle != nullptr ? ofn.lpstrTitle : save ? "Enregistrer sous" : "Ouvrir";
    std::string initial(ofn.lpstrFile, strnlen(ofn.lpstrFile, ofn.nMaxFile));
    view.name = initial.substr(NameOffset(initial));
    if (ofn.lpstrInitialDir != nullptr && *ofn.lpstrInitialDir != '\0') {
        view.folder = ofn.lpstrInitialDir;
    } else if (NameOffset(initial) > 0) {
        view.folder = initial.substr(0, NameOffset(initial) - 1);
    } else {
        view.folder = CurrentFolder();
    }
    if (ofn.nFilterIndex > 0 && ofn.nFilterIndex <= view.filters.size()) view.filter = ofn.nFilterIndex - 1;
    return view;
}

BOOL Fail(DWORD error)
{
    lastError = error;
    return FALSE;
}

// Whether the EnableWindow of the dialog's owner found it enabled, out of the trace.
bool EnableOwner(HWND owner, BOOL enable)
{
    LayerCall call;
    return EnableWindow(owner, enable) == FALSE;
}

// The dialog's window: of the dialog class, with a message box's procedure,
// which the user's choice reaches as its button's WM_COMMAND.
HWND NewChooser(HWND owner, const char* title)
{
    HWND dialog = CreateOwnedWindow(kDialogClass, owner, title, WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    EditWindow(dialog)->proc = MessageBoxProc;
    return dialog;
}

void DestroyDialog(HWND dialog)
{
    LayerCall call;
    DestroyWindow(dialog);
}

// Shows the chooser until the user picks an acceptable file or cancels.
BOOL RunFileDialog(Trace& trace, LPOPENFILENAMEA ofn, bool save)
{
    lastError = 0;
    if (ofn == nullptr) return Fail(CDERR_INITIALIZATION);
    if (ofn->lStructSize != sizeof(OPENFILENAMEA) && ofn->lStructSize != offsetof(OPENFILENAMEA, pvReserved)) {
        return Fail(CDERR_STRUCTSIZE);
    }
    if (ofn->hwndOwner != nullptr && FindWindow(ofn->hwndOwner) == nullptr) return Fail(CDERR_DIALOGFAILURE);
    if (ofn->lpstrFile == nullptr || ofn->nMaxFile == 0) return Fail(CDERR_INITIALIZATION);
    trace.text("lpstrTitle", ofn->lpstrTitle).number("Flags", ofn->Flags);
    HWND dialog = NewChooser(ofn->hwndOwner, "");
    bool enabled = ofn->hwndOwner != nullptr && EnableOwner(ofn->hwndOwner, FALSE);
    FileDialogView view = ViewOf(dialog, *ofn, save);
    BOOL result = FALSE;
    for (;;) {
        TheBackend().showFileDialog(view);
        int answer = RunModalLoop(dialog, IDCANCEL);
        TheBackend().closeChooser(dialog);
        auto chosen = chosenFiles.find(dialog);
        if (answer != IDOK || chosen == chosenFiles.end()) break;
        std::string path = ChosenPath(chosen->second.first, view.folder, ofn->lpstrDefExt);
        view.filter = chosen->second.second;
        chosenFiles.erase(chosen);
        if (IsFolder(path)) {
            view.folder = path;  // a folder chosen is opened, as in Windows' dialog
            continue;
        }
        if (!Acceptable(path, *ofn, save, view.title.c_str())) {
            view.folder = path.substr(0, std::max<size_t>(NameOffset(path), 2) - 1);
            view.name = path.substr(NameOffset(path));
            continue;
        }
        trace.text("chosen", path.c_str());
        result = WriteResult(*ofn, path, view.filter, save);
        break;
    }
    chosenFiles.erase(dialog);
    if (enabled) EnableOwner(ofn->hwndOwner, TRUE);
    DestroyDialog(dialog);
    return result;
}

std::string WindowText(HWND window)
{
    LayerCall call;
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// The colour dialog: the hook sees WM_INITDIALOG with the dialog's window
// first (CC_ENABLEHOOK), and may retitle it; the custom colours are shown
// and left as they are.
BOOL RunColorDialog(Trace& trace, LPCHOOSECOLORA cc)
{
    lastError = 0;
    if (cc == nullptr) return Fail(CDERR_INITIALIZATION);
    if (cc->lStructSize != sizeof(CHOOSECOLORA)) return Fail(CDERR_STRUCTSIZE);
    if (cc->lpCustColors == nullptr) return Fail(CDERR_INITIALIZATION);
    if (cc->hwndOwner != nullptr && FindWindow(cc->hwndOwner) == nullptr) return Fail(CDERR_DIALOGFAILURE);
    if ((cc->Flags & CC_ENABLEHOOK) && cc->lpfnHook == nullptr) return Fail(CDERR_NOHOOK);
    trace.number("Flags", cc->Flags);
    HWND dialog = NewChooser(cc->hwndOwner, "Couleurs");
    bool enabled = cc->hwndOwner != nullptr && EnableOwner(cc->hwndOwner, FALSE);
    if (cc->Flags & CC_ENABLEHOOK) cc->lpfnHook(dialog, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(cc));
    ColorDialogView view{dialog, cc->hwndOwner, WindowText(dialog), (cc->Flags & CC_RGBINIT) ? cc->rgbResult : 0,
                         std::vector<COLORREF>(cc->lpCustColors, cc->lpCustColors + 16), (cc->Flags & CC_FULLOPEN) != 0};
    TheBackend().showColorDialog(view);
    int answer = RunModalLoop(dialog, IDCANCEL);
    TheBackend().closeChooser(dialog);
    auto chosen = chosenColors.find(dialog);
    BOOL result = answer == IDOK && chosen != chosenColors.end();
    if (result) {
        cc->rgbResult = chosen->second;
        trace.number("chosen", chosen->second);
    }
    chosenColors.erase(dialog);
    if (enabled) EnableOwner(cc->hwndOwner, TRUE);
    DestroyDialog(dialog);
    return result;
}

}  // namespace

// The choice reaches the dialog's procedure as its OK button's WM_COMMAND,
// which ends its modal loop.
void FileFromUser(HWND dialog, const std::string& path, size_t filter)
{
    chosenFiles[dialog] = {path, filter};
    AnswerFromUser(dialog, IDOK);
}

void ColorFromUser(HWND dialog, COLORREF color)
{
    chosenColors[dialog] = color;
    AnswerFromUser(dialog, IDOK);
}

}  // namespace win32

using namespace win32;

// GetOpenFileNameA: the chosen file's path in lpstrFile, TRUE; FALSE with
// CommDlgExtendedError 0 when the user cancels, or the error's code.
BOOL WINAPI GetOpenFileNameA(LPOPENFILENAMEA ofn)
{
    Trace trace("GetOpenFileNameA");
    trace.pointer("lpofn", ofn);
    return trace.returns(RunFileDialog(trace, ofn, false));
}

// GetSaveFileNameA: the same for the file to write, with the question before
// an existing file is replaced (OFN_OVERWRITEPROMPT).
BOOL WINAPI GetSaveFileNameA(LPOPENFILENAMEA ofn)
{
    Trace trace("GetSaveFileNameA");
    trace.pointer("lpofn", ofn);
    return trace.returns(RunFileDialog(trace, ofn, true));
}

// ChooseColorA: the chosen colour in rgbResult, TRUE; FALSE with
// CommDlgExtendedError 0 when the user cancels, or the error's code.
BOOL WINAPI ChooseColorA(LPCHOOSECOLORA cc)
{
    Trace trace("ChooseColorA");
    trace.pointer("lpcc", cc);
    return trace.returns(RunColorDialog(trace, cc));
}

DWORD WINAPI CommDlgExtendedError(void)
{
    Trace trace("CommDlgExtendedError");
    return trace.returns(lastError);
}
