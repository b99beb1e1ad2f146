#pragma once
// The crawl: every leaf of the menus, every window a leaf opens, and in each
// window every push button, check box, tool button and a spread of each
// combo box's entries, to a depth of two windows; then Escape and the close
// box. Each leaf and control gets a row of what it did:
//
//   ROW <leaf> | <window> | <control> | <outcome>
//
// A crash ends the process (the runner starts the program again at the next
// leaf, KD7_DRIVE_CRAWL_START); a hang is told by the watchdog. The crawl
// itself fails on a window larger than the screen or with an OK, Cancel or
// Close button out of sight (other buttons may lie in a scrolled area), on a window that shows a marker (9999, a lone
// -1, a run-backup code), an internal name or a text missing from the
// language file, on a text of the other language than
// KD7_DRIVE_CRAWL_LANGUAGE, and on a menu bar that no longer opens its
// menus on a click; a window it cannot close is a NOTE row, and so is a
// figure with five decimals or more (a raw float). The windows the start
// left open (main window, result window) are checked once, before the first
// leaf, so a switch of language must reach them too.
//
//   KD7_DRIVE_CRAWL_PREFIX   road to the main window with a project (run first)
//   KD7_DRIVE_CRAWL_START    first leaf (its number in the menus' order)
//   KD7_DRIVE_CRAWL_SHARD    i/n: only the leaves whose number is i modulo n
//   KD7_DRIVE_CRAWL_ALL      1: show all menus first (the menu item that does)
//   KD7_DRIVE_CRAWL_ONLY     only the leaves whose path starts so
//   KD7_DRIVE_CRAWL_SKIP     a file of leaves not crawled: known faults not yet mended
//   KD7_DRIVE_CRAWL_LANGUAGE English or Swedish: the language every window must speak
//   KD7_DRIVE_CRAWL_NAMES    names;… the project holds (its name, its units'), left out of that check
//   KD7_DRIVE_SCREEN         WxH of the screen the windows must fit (1366x768)
#include "Drive.h"

namespace drive {

int RunCrawl(Hands& hands);

}  // namespace drive
