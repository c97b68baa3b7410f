#pragma once

class QWindow;

// Asks the window manager for a fixed dialog frame: a border and a title
// bar, a window that can be moved and nothing more: no window menu, no
// close, minimise or maximise, no resizing. Qt's window flags cannot ask for
// all of this at once, so the hint is written here, over Qt's own. Qt writes
// its own when it makes the native window: call this each time after that.
// Does nothing off X11 or before the native window exists.
void FesterDialograhmen(QWindow *fenster);
