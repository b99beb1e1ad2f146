# The source folders of the calculation core and of the desktop side.
# Every folder's *.cpp files are picked up automatically, so adding a file
# needs no edit here; any `gui/` subfolder belongs to the desktop side.
set(KD7_CORE_FOLDERS
  platform base settings model climate simulation results files session
  regulations output print printouts analysis solar)
set(KD7_GUI_ONLY_FOLDERS ui editors)
