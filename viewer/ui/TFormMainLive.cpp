// Results arriving while the viewer is open: the results folder is read
// again quietly, through the header cache, when it may have changed, and the
// list is updated in place, its filters, sort, selection and scroll kept.

#include "catalogue/CatalogueChange.h"
#include "viewer/ui/FolderWatch.h"
#include "viewer/ui/TFormMain.h"
#include "widgets/EventGuard.h"
#include "widgets/GridView.h"
#include "widgets/StatusPanels.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>

void TFormMain::setWatching(bool on) {
    folderWatch_->setEnabled(on);
    if (!on)
        stopLiveReading();
}

void TFormMain::stopLiveReading() {
    stopLive_ = true;
    pendingLive_.reset();
}

void TFormMain::startLiveScan() {
    if (scanning_ || liveScanning_ || pendingLive_ || scannedFolder_.isEmpty() ||
        !ActionWatchFolder->isChecked())
        return; // a scan that runs already sees the change, or the next one will
    stopLive_ = false;
    liveScanning_ = true;
    liveWatcher_->setFuture(runScan(scannedFolder_, &stopLive_, nullptr));
}

void TFormMain::finishLiveScan() {
    liveScanning_ = false;
    folderWatch_->scanEnded();
    ScanOutcome outcome = liveWatcher_->future().takeResult();
    // F5, closing, the toggle or another folder took over.
    if (stopLive_ || scanning_ || closeAfterScan_)
        return;
    pendingLive_ = std::move(outcome);
    adoptPendingLive();
}

void TFormMain::adoptPendingLive() {
    if (!pendingLive_)
        return; // F5 took over meanwhile
    // A dialog or an open drop-down is over the list; it changes once they
    // are closed, without reading the folder again.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        constexpr int kLookAgainMs = 500;
        QTimer::singleShot(kLookAgainMs, this, [this] { guarded([this] { adoptPendingLive(); }); });
        return;
    }
    ScanOutcome outcome = std::move(*pendingLive_);
    pendingLive_.reset();
    // A folder read in part only adds and updates: what it did not reach was
    // there before.
    if (!outcome.whole)
        CatalogueChange::keepMissing(outcome.catalogue, MyWFL);
    // Most results gone at once is no lesson's doing but a share left behind
    // empty when it went away; F5 shows the folder as it is.
    if (outcome.catalogue.Count() * 2 < MyWFL.Count())
        return;
    saveCacheLater(std::move(outcome.cacheToSave));
    const CatalogueChange change = CatalogueChange::between(MyWFL, outcome.catalogue);
    if (change.same)
        return;
    // After a scan that missed some, what it missed is no arrival.
    if (catalogueWhole_)
        arrived_ += change.arrived;
    catalogueWhole_ = outcome.whole;
    adoptLiveCatalogue(std::move(outcome.catalogue));
    statsMayHaveChanged(); // a new result of the lesson, perhaps
    if (arrived_ > 0)
        StatusBar1->hint()->setText(
            QStringLiteral("Поступило новых результатов: %1").arg(arrived_));
    folderWatch_->watch(scannedFolder_); // new folders, perhaps
}

void TFormMain::adoptLiveCatalogue(TWorkFilesListKind catalogue) {
    const int row = SGFiles->row();
    const int top = SGFiles->topRow();
    const TWorkFilesRec selected = MyFilteredWFL.record(row - 1);
    QList<QComboBox*> filters{ComboBoxMyClass, ComboBoxMyLitera, ComboBoxFilterBySubject,
                              CBFilterByFIO};
    QStringList chosen;
    for (QComboBox* filter : filters)
        chosen.append(filter->currentText());

    const QByteArray columns = SGFiles->horizontalHeader()->saveState();
    adoptCatalogue(std::move(catalogue));
    fillFilterLists();
    // A choice whose results are all gone falls back to "Все".
    for (int i = 0; i < filters.size(); ++i) {
        const QSignalBlocker blocker(filters[i]);
        filters[i]->setCurrentIndex(std::max(0, filters[i]->findText(chosen[i])));
    }
    selectShown();
    if (shownSort_.key != SortKey::FIO || shownSort_.order != Order::Up)
        MyFilteredWFL.sort(shownSort_.key, shownSort_.order);

    SGFiles->refresh();
    SGFiles->horizontalHeader()->restoreState(columns); // as the teacher left them
    journalMayHaveChanged();
    const int found = MyFilteredWFL.rowOf(selected.FN);
    if (found < 0) {
        // Gone: the row of its number is chosen and shown, as after a delete.
        SGFiles->setTopRow(top);
        showSelectedResult();
        return;
    }
    SGFiles->setRow(found + 1);
    SGFiles->setTopRow(found + 1 - (row - top));
    if (TWorkFilesRec::dataFields(MyFilteredWFL.record(found)) !=
        TWorkFilesRec::dataFields(selected))
        showSelectedResult(); // rewritten on disk: read again
}
