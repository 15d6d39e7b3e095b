# The headers nearly every source of a large target includes, parsed once a
# target instead of once a source: Qt's and gtest's headers are most of what
# a compile of ours costs. Only targets of many sources take them; for a few
# sources building the precompiled header costs more than it saves.
set(DALVENTA_PCH_CORE
    <QByteArray> <QDateTime> <QDir> <QFile> <QHash> <QList> <QObject> <QString> <QStringList>
    <algorithm> <functional> <memory> <optional> <vector>)
set(DALVENTA_PCH_WIDGETS
    <QAbstractTableModel> <QApplication> <QComboBox> <QHeaderView> <QLabel> <QPushButton>
    <QTableView> <QVBoxLayout> <QWidget>)
set(DALVENTA_PCH_TESTS <QTemporaryDir> <gtest/gtest.h>)

# dalventa_precompile(TARGET [WIDGETS] [TESTS]): the core headers, and those
# of the widgets and of the tests where the target uses them.
function(dalventa_precompile target)
    cmake_parse_arguments(ARG "WIDGETS;TESTS" "" "" ${ARGN})
    set(headers ${DALVENTA_PCH_CORE})
    if(ARG_WIDGETS)
        list(APPEND headers ${DALVENTA_PCH_WIDGETS})
    endif()
    if(ARG_TESTS)
        list(APPEND headers ${DALVENTA_PCH_TESTS})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
