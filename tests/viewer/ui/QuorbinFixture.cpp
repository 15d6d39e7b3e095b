#include "tests/viewer/ui/QuorbinFixture.h"

#include "tests/support/ModalDriver.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>

QString Quorbin::printedText() {
    const QString pdf = dir.filePath(QStringLiteral("результат.pdf"));
    QFile::remove(pdf);
    // For the shortcut: the application's active window, which comes back
    // to the form a moment after a dialog closes.
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }));
    {
        const ModalDriver driver([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            dialog->done(QDialog::Accepted); // as "Печать", keeping the file set here
        });
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    }
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(20000)) << "pdftotext did not run";
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}
