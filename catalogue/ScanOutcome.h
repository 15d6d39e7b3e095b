#pragma once

#include "catalogue/TWorkFilesListKind.h"

#include <QStringList>

// The scan of a results folder through its header cache in the user's cache
// folder: files the cache holds unchanged are not opened, and the cache is
// written anew after a scan that ran to its end (one that could not be
// written only costs the next scan time). The catalogue is the one a scan
// without the cache gives, in the same order.
// A scan that did not reach every file keeps what the cache knew of the
// others.
bool scanThroughCache(TWorkFilesListKind& catalogue, const QString& folder,
                      const TWorkFilesListKind::ScanProgress& progress = {});

// A scan made where no message may be shown, on a worker thread: the
// catalogue read, and the messages the scan would have shown, in their
// order, for the caller to show.
struct ScanOutcome {
    TWorkFilesListKind catalogue;
    QStringList messages;
    bool whole = false;
    bool stopped = false; // by the progress function, at a check the worker made
};

// Through the header cache, as scanThroughCache.
ScanOutcome scanKeepingMessages(const QString& folder,
                                const TWorkFilesListKind::ScanProgress& progress);
