#pragma once
// A road: a script of the steps a consultant takes, one a line.
//
//   window NAME [SECONDS]     wait for a window (object or class name); it becomes the current one
//   press WHAT                click a control of the current window: object name, or text=Caption
//                             (a check box or radio button on its indicator)
//   rightpress WHAT           click a control with the right button
//   hover WHAT [SHOWN]        the pointer over a control's centre; with SHOWN swept over it
//                             until that control of the window shows (fails if it never does);
//                             SHOWN as NAME=TEXT: until the label NAME shows saying TEXT
//   tab CAPTION               click the tab of a page by its caption
//   maximise                  double-click the title bar of the current window of the work area
//   choose WHAT ENTRY         open a combo box and click its entry (its text, or #index)
//   pick WHAT ENTRY           click an entry of a list or tree by its text (pick2: double-click)
//   tab WHAT CAPTION          click the tab CAPTION of a tab widget
//   fill WHAT TEXT            click into a box, select what it holds and type TEXT
//   key KEY[+KEY]             keys through the window system: Escape, Return, ctrl+s
//   menu NAME/NAME/…          click through the menu bar to an item (object names)
//   read WHAT LABEL           log "READ LABEL=<the control's text>"
//   ticked WHAT LABEL         log "READ LABEL=ticked|clear" of a box
//   cell WHAT ROW COL LABEL   log "READ LABEL=<text>" of a table's cell: ROW its first column's text ('_' for blanks)
//   colour WHAT LABEL         log "READ LABEL=red|green|plain": how the control is painted
//   fits                      the current window is no larger than the screen (KD7_DRIVE_SCREEN)
//   covers PERCENT            the current window's frame covers at least PERCENT of the screen
//   place LABEL               log "READ LABEL=X,Y WxH": the current window's frame on the screen
//   drag-title DX DY          drag the current window by its title bar DX, DY pixels
//   clear-of-menus            the current window, if it fits below the main window's menu bar, leaves it free
//   closebox                  close the current window with its frame's close button
//   menus-answer              click the menu bar's first menu: it must open (then Escape)
//   answer [TEXT]             wait for a message box; press its button TEXT (or its default)
//   gone                      the current window must have closed
//   if-window NAME [SECONDS]  the steps up to "end" only when the window comes (within 3 s)
//   expect-exit [SECONDS]     the program must end within the time (10 s)
//   kill                      the program is killed (SIGKILL), as by a crash
//   sleep MS
//   dump                      log every window and its controls
//   shot FILE                 a picture of the screen (PNG)
//
// Each step waits until the program has handled its input.
#include "Drive.h"

#include <string>

class QMenuBar;

namespace drive {

int RunRoad(Hands& hands, const std::string& file);

// Shared with the crawl.
bool ClickMenuPath(Hands& hands, const QStringList& names, QString* why);
bool MenuBarAnswers(Hands& hands);
bool CloseWithBox(Hands& hands, const Window& w);
void Dump();
QMenuBar* TheMenuBar();
void DumpMenus();
std::optional<Window> WaitWindow(const QString& name, int ms);

}  // namespace drive
