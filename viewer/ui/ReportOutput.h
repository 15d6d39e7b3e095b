#pragma once

#include "viewer/ui/FiguresPage.h"

#include <QString>

class QWidget;

// A page's report saved as the teacher chooses, or printed: each asks where
// and says what came of it. The text returned is for the status bar; empty
// when the teacher cancelled or a message said why nothing was saved.
namespace ReportOutput {

// The file offered in the user's documents where that folder exists, else
// in the home folder.
QString inDocuments(const QString& name);
// As CSV or a workbook, the file's suffix deciding.
QString save(QWidget* parent, const FiguresPage::Report& report, const QString& suffix,
             const QString& filter);
// On A4, across when asked or when the report is wide; to a PDF file when
// the teacher chooses one, which must then be written.
QString print(QWidget* parent, const PrintedReport& report, const QString& docName, bool across);

} // namespace ReportOutput
