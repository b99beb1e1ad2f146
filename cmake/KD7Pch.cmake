# Precompiled headers: the standard library, Qt and GoogleTest are parsed
# once per library or test kind instead of once per source file. A compiler
# cache cannot keep objects built with them, so they are on where no cache is
# used (CI, a fresh machine) and off where ccache works.
if(KD7_CCACHE AND NOT DEFINED ENV{CCACHE_DISABLE})
  set(kd7_pch_default OFF)
else()
  set(kd7_pch_default ON)
endif()
option(KD7_PCH "Precompiled headers for the libraries and tests" ${kd7_pch_default})

set(KD7_PCH_STD
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <limits> <map>
  <memory> <optional> <stdexcept> <string> <string_view> <utility> <variant> <vector>)
set(KD7_PCH_QT
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFont> <QGridLayout> <QHBoxLayout>
  <QLabel> <QLineEdit> <QMainWindow> <QMenu> <QMessageBox> <QObject> <QPainter>
  <QPushButton> <QString> <QStringList> <QTableWidget> <QVBoxLayout> <QWidget>)
set(KD7_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# Test programs of one kind share one set: the first of the kind makes it.
function(kd7_test_pch target kind)
  if(NOT KD7_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY KD7_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    set(headers ${KD7_PCH_STD} ${KD7_PCH_TEST})
    if(kind STREQUAL "gui")
      list(APPEND headers ${KD7_PCH_QT})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
    set_property(GLOBAL PROPERTY KD7_PCH_OWNER_${kind} ${target})
  endif()
endfunction()
