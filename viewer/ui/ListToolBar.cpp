/*
 * Builds a row of flat icon buttons and turns their clicks into signals; it sorts, reads and
 * deletes nothing itself. The constructor makes the buttons first, then gives the four sorting
 * ones a direction in the tool-tip and a fixed sort to emit, and lays them out last. Whoever
 * connects to the signals does the work.
 */
#include "viewer/ui/ListToolBar.h"

#include "viewer/ui/ViewerParts.h"
#include "widgets/EventGuard.h"
#include "widgets/Named.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace {

QToolButton* toolButton(const char* name, const QIcon& icon, const QString& hint, QWidget* parent) {
    auto* button = named(new QToolButton(parent), name);
    button->setIcon(icon);
    button->setAutoRaise(true);
    button->setFixedSize(28, 26);
    ViewerParts::setHint(button, hint);
    return button;
}

} // namespace

ListToolBar::ListToolBar(QWidget* parent)
    : QWidget(parent) {
    QStyle* s = style();
    const QString byDate = QStringLiteral("Сортировка по дате и времени");
    SBReshowAll = toolButton("SBReshowAll", s->standardIcon(QStyle::SP_BrowserReload),
                             QStringLiteral("Обновить"), this);
    SBSortAllBydate =
        toolButton("SBSortAllBydate", s->standardIcon(QStyle::SP_ArrowUp), byDate, this);
    SBSortFilesByDT =
        toolButton("SBSortFilesByDT", s->standardIcon(QStyle::SP_ArrowDown), byDate, this);
    SBSortByTerminalDwn =
        toolButton("SBSortByTerminalDwn", s->standardIcon(QStyle::SP_TitleBarShadeButton),
                   QStringLiteral("Сортировка по терминалу"), this);
    SBSortByTerminalUp =
        toolButton("SBSortByTerminalUp", s->standardIcon(QStyle::SP_TitleBarUnshadeButton),
                   QStringLiteral("Сортировка по ученику"), this);
    SBDelFile = toolButton("SBDelFile", s->standardIcon(QStyle::SP_TrashIcon),
                           QStringLiteral("Удалить файл"), this);
    using Key = ShownCatalogue::SortKey;
    using Order = ShownCatalogue::Order;
    // Which way each sorts, in the tool-tip as the keys of other buttons are;
    // the status bar keeps the hint alone.
    const struct {
        // One row ties a button to its tool-tip suffix and to the sort it emits, so the two must
        // be changed together.
        QToolButton* button;
        const char* way;
        ShownCatalogue::Sort sort;
    } sorts[] = {{SBSortAllBydate, "сначала старые", {Key::MyDateTime, Order::Up}},
                 {SBSortFilesByDT, "сначала новые", {Key::MyDateTime, Order::Down}},
                 {SBSortByTerminalDwn, "а–я", {Key::FIO, Order::Up}},
                 {SBSortByTerminalUp, "я–а", {Key::FIO, Order::Down}}};
    for (const auto& entry : sorts) {
        // Reads the hint back from the status tip, so the buttons must be made before this loop.
        // SBSortFilesByDT ends up with "Сортировка по дате и времени (сначала новые)".
        entry.button->setToolTip(entry.button->statusTip() +
                                 QStringLiteral(" (%1)").arg(QString::fromUtf8(entry.way)));
        // The sort is captured by value because the array is local to the constructor, while
        // clicks come after it has returned.
        connect(entry.button, &QToolButton::clicked, this,
                [this, sort = entry.sort] { guarded([&] { emit sortChosen(sort); }); });
    }
    connect(SBReshowAll, &QToolButton::clicked, this,
            [this] { guarded([this] { emit reshowAll(); }); });
    connect(SBDelFile, &QToolButton::clicked, this,
            [this] { guarded([this] { emit deleteChosen(); }); });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // This list alone sets the order on screen; a button left out of it would still be a child of
    // the bar but have no place in the layout.
    for (QToolButton* b : {SBReshowAll, SBSortAllBydate, SBSortFilesByDT, SBSortByTerminalDwn,
                           SBSortByTerminalUp, SBDelFile})
        layout->addWidget(b);
    // Takes up the spare width, so the buttons stay together at the start of the bar.
    layout->addStretch(1);
}
