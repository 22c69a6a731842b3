// The GTK 3 backend: each window is a GtkWindow holding an optional menu bar
// above a drawing area, the client area, which shows the layer's image of
// it. Split by area: session.cpp (making it, waiting, the clock, X errors),
// window.cpp (windows, presenting, geometry, focus), input.cpp (mouse and
// keyboard), menu.cpp, dialog.cpp (message boxes), shell_dialogue.cpp (the
// shell's question, progress and sound), controls.cpp (the predefined
// controls' widgets).
#pragma once

#include "../backend.h"
#include "../shell/dialogue.h"

#include <X11/Xlib.h>
#include <climits>
#include <functional>
#include <gtk/gtk.h>
#include <map>

namespace win32 {

struct Native {
    GtkWidget* top = nullptr;
    GtkWidget* box = nullptr;
    GtkWidget* menuBar = nullptr;
    GtkWidget* overlay = nullptr;  // the client area with the controls' widgets over it
    GtkWidget* client = nullptr;
    GtkIMContext* input = nullptr;             // composes dead keys and AltGr into characters
    std::string committed;                     // what the last key press typed, in UTF-8
    int originX = INT_MIN, originY = INT_MIN;  // the client position last reported
    guint lastButton = 0;                      // the last press, for double clicks
    guint32 lastTime = 0;
    double lastX = 0, lastY = 0;
    bool lastWasSecond = false;
    bool onScreen = false;  // mapped: from the first map-event on
    bool iconified = false, maximized = false;
    guint focusTimer = 0;                      // OnFocusSettled, once asked for
    guint moveTimer = 0;                       // OnMoveSettled, while the frame moves
    bool focusOutPending = false;
};

class GtkShellDialogue : public ShellDialogue {
public:
    int confirm(const Window* owner, const std::string& question, const std::string& caption) override;
    void showProgress(const std::string& caption, std::size_t done, std::size_t total) override;
    void endProgress() override;
    void playSound() override;

private:
    GtkWidget* progress_ = nullptr;
    GtkWidget* progressBar_ = nullptr;
};

class GtkBackend : public Backend {
public:
    GtkBackend();

    void createWindow(const Window& window) override;
    void showWindow(const Window& window, bool visible) override;
    void placeWindow(const Window& window, Placement wanted) override;
    void moveWindow(const Window& window) override;
    void setTitle(const Window& window) override;
    void destroyWindow(const Window& window) override;
    void setMenu(const Window& window, const Menu* bar) override;
    void setIcon(const Window& window, GdkPixbuf* icon) override;
    void createControl(const Control& control) override;
    void updateControl(const Control& control) override;
    void focusControl(HWND parent, const Control* control) override;
    void destroyControl(const Control& control) override;
    void present(const Window& window, const RECT& area) override;
    void showBox(const MessageBoxView& box) override;
    void closeBox(HWND box) override;
    void showFileDialog(const FileDialogView& dialog) override;
    void showColorDialog(const ColorDialogView& dialog) override;
    void closeChooser(HWND dialog) override;
    void showPopupMenu(const PopupMenuView& popup) override;
    void closePopupMenu(HWND popup) override;
    void waitForUser(int timeout) override;
    DWORD milliseconds() override;
    void sleep(DWORD milliseconds) override;
    ShellDialogue& shellDialogue() override { return shellDialogue_; }
    SIZE screenSize() override;
    void limitSize(const Window& window, SIZE smallest, SIZE largest) override;
    void showCursor(const CursorView* cursor) override;
    RECT workArea() override;

    // What the user did, reported to the layer; each wakes waitForUser.
    static void Send(gpointer data, UINT message, WPARAM wParam, LPARAM lParam);
    static void Post(gpointer data, UINT message, WPARAM wParam, LPARAM lParam);
    static bool Key(gpointer data, UINT key, bool down, const Held& held, const std::string& typed);
    static void Click(gpointer data, Button button, bool down, POINT at, const Held& held, bool second);
    static void Pointer(gpointer data, POINT at, const Held& held);
    static void Leave(gpointer data);
    static void Wheel(gpointer data, double notches, POINT at, const Held& held);
    static void Place(gpointer data, Placement placement, POINT origin, SIZE client);
    static void Destroyed(gpointer data);
    static void Answer(gpointer box, int button);
    static void ChooseFile(gpointer dialog, const std::string& path, size_t filter);
    static void ChooseColor(gpointer dialog, COLORREF color);
    // A message box destroyed, by closeBox or with its owner.
    static void BoxDestroyed(gpointer box);
    // The shortcut menu's item chosen (0: dismissed); a drop-down of the
    // bar opening; the click that dismissed a shortcut menu (menu.cpp).
    static void Chosen(gpointer popup, UINT id);
    static void DropDown(gpointer owner, HMENU dropDown);
    static void ClickElsewhere(const GdkEventButton& click);

    static Native* Find(gpointer data);
    GtkWindow* parentOf(const Window* owner);
    // Shows what changed at once: the program goes on without waiting for the user.
    static void Settle();
    // Runs GTK's loop until `done` holds or `timeout` milliseconds have passed (-1: no limit).
    static void Iterate(const std::function<bool()>& done, int timeout);

private:
    // What a chosen item calls, with its data.
    struct Chooser {
        GCallback callback;
        gpointer data;
    };
    void fillMenu(GtkWidget* shell, const Menu& menu, const Chooser& chooser);
    void refillBar(GtkWidget* shown, const Menu& bar, HWND owner);

    static int OnXError(Display* display, XErrorEvent* error);

    std::map<HWND, Native> natives_;
    std::map<HWND, GtkWidget*> controls_;  // each control's event box, over its widget
    std::map<HWND, GtkWidget*> boxes_;     // the message boxes and choosers shown
    std::map<HWND, GtkWidget*> popups_;    // the shortcut menus shown
    HWND pressOwner_ = nullptr;            // the top-level window of the last shortcut menu
    XErrorHandler previousXErrorHandler_ = nullptr;
    bool woke_ = false;
    GtkShellDialogue shellDialogue_;
};

GtkBackend& TheGtkBackend();

inline gpointer AsData(HWND hwnd)
{
    return reinterpret_cast<gpointer>(hwnd);
}

inline HWND AsWindow(gpointer data)
{
    return reinterpret_cast<HWND>(data);
}

// The signals of a new window: its frame and client area (window.cpp), its
// mouse and keyboard (input.cpp).
void ConnectWindowSignals(Native& n, gpointer data);
void ConnectInputSignals(Native& n, gpointer data);
// The modifiers and buttons held by a GDK event's state (input.cpp).
Held HeldOf(guint state);
// Whether a press is the desktop's second click of the window's (input.cpp),
// remembered for the next one.
bool NoteSecondClick(Native& n, const GdkEventButton* event, GtkWidget* widget);
// The controls' widgets are placed at their controls' places (controls.cpp).
void ConnectOverlaySignals(Native& n);

}  // namespace win32
