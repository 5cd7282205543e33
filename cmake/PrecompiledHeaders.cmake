# Precompiled Qt headers for the module libraries. Nearly every file of the program pulls in
# the same Qt headers, and parsing them is most of a file's compile time; a library that
# compiles them once saves that on each of its files. Only libraries with several files get
# one: for a target of one or two files building the header costs more than it saves.
#
# The sanitizer build turns them off (CMAKE_DISABLE_PRECOMPILE_HEADERS), so CI still compiles
# every file on its own includes and a missing include cannot hide behind the shared header.

set(B2B_QT_CORE_HEADERS
  <QByteArray> <QDate> <QDateTime> <QHash> <QList> <QLocale> <QMap> <QObject> <QString>
  <QStringList> <QVariant> <QVector> <functional> <memory>)

set(B2B_QT_WIDGET_HEADERS
  <QCheckBox> <QDialog> <QGroupBox> <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit>
  <QPushButton> <QTableView> <QTimer> <QVBoxLayout> <QWidget>)

# b2b_precompile_qt_headers(CORE <targets>... WIDGETS <targets>...)
# CORE targets get the Qt Core headers, WIDGETS targets the Core and the Widgets headers.
function(b2b_precompile_qt_headers)
  cmake_parse_arguments(P "" "" "CORE;WIDGETS" ${ARGN})
  foreach(target IN LISTS P_CORE)
    target_precompile_headers(${target} PRIVATE ${B2B_QT_CORE_HEADERS})
  endforeach()
  foreach(target IN LISTS P_WIDGETS)
    target_precompile_headers(${target} PRIVATE ${B2B_QT_CORE_HEADERS} ${B2B_QT_WIDGET_HEADERS})
  endforeach()
endfunction()
