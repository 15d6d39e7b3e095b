/*
 * Turns the absentees into one short line and a fuller tool-tip. Both stay empty when no class
 * lists were read, and the page hides its label by that empty line.
 */
#include "viewer/ui/AbsentTexts.h"

#include "catalogue/Absentees.h"
#include "reports/FigureTable.h"
#include "reports/StatsColumns.h"

AbsentTexts AbsentTexts::of(const Absentees& absentees) {
    AbsentTexts texts;
    if (!absentees.listsRead)
        return texts;
    QStringList names;
    for (const Absentees::Pupil& pupil : absentees.absent())
        names.append(pupilWithClass(pupil));
    // Without a value a dash is shown, so that an unknown count does not pass for 0.
    const std::optional<int> missed = absentees.missed();
    texts.line =
        QStringLiteral("Не сдавали: ") + (missed ? QString::number(*missed) : QStringLiteral("—"));
    // The rest in the tool-tip: the line stays a line over a whole parallel.
    constexpr qsizetype kNamed = 5;
    if (!names.isEmpty())
        texts.line += QStringLiteral(" — ") + names.mid(0, kNamed).join(QStringLiteral(", "));
    // Seven names give five and "и ещё 2"; exactly five add nothing here.
    if (names.size() > kNamed)
        texts.line += QStringLiteral(" и ещё %1").arg(names.size() - kNamed);
    const QStringList unlisted = absentees.unlisted();
    if (!unlisted.isEmpty())
        texts.line +=
            QStringLiteral("    Нет списка класса: ") + unlisted.join(QStringLiteral(", "));
    texts.toolTip = names.join(u'\n');
    if (!names.isEmpty())
        texts.toolTip += QStringLiteral("\n\n");
    texts.toolTip += figureSummaryToolTip(statsAbsenceColumns());
    return texts;
}
