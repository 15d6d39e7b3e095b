#pragma once

#include "catalogue/TWorkFilesListKind.h"

#include <QStringList>

// A scan of the results folder made where no message may be shown, on a
// worker thread: the catalogue read, and the messages the scan would have
// shown, in their order, for the caller to show.
struct ScanOutcome {
    TWorkFilesListKind catalogue;
    QStringList messages;
    bool whole = false;
};

ScanOutcome scanKeepingMessages(const QString& folder,
                                const TWorkFilesListKind::ScanProgress& progress);
