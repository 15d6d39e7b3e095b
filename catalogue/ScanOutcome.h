#pragma once

#include "catalogue/HeaderCache.h"
#include "catalogue/TWorkFilesListKind.h"

#include <QStringList>

// The header cache a scan leaves behind, for its caller to write when it has
// the time: a window writes it after it has shown the list.
struct CacheToSave {
    HeaderCache cache;
    QString file; // empty: nothing to write

    // Written whole or not at all; one that could not be written only costs
    // the next scan time.
    void save() const;
};

// The scan of a results folder through its header cache in the user's cache
// folder: files the cache holds unchanged are not opened, and the cache is
// written anew after a scan that ran to its end. The catalogue is the one a
// scan without the cache gives, in the same order. After a scan that did
// not reach every file, the cache keeps what it knew of the files not
// reached (the catalogue has only what was read).
// Without a later, the cache is written before the call returns; without a
// leftOut, unreadable files are told as messages.
bool scanThroughCache(TWorkFilesListKind& catalogue, const QString& folder,
                      const TWorkFilesListKind::ScanProgress& progress = {},
                      CacheToSave* later = nullptr, TWorkFilesListKind::LeftOut* leftOut = nullptr);

// A scan made where no message may be shown, on a worker thread: the
// catalogue read, and the messages the scan would have shown, in their
// order, for the caller to show.
struct ScanOutcome {
    TWorkFilesListKind catalogue;
    QStringList messages;
    bool whole = false;
    bool stopped = false; // by the progress function, at a check the worker made
    // Files read that may still have been being written when the scan began
    // (HeaderCache::mayStillBeWritten): what they held may be cut.
    QStringList unsettled;
    // Left out: files no reader may take, each named in a message of why,
    // and results whose testing station is still writing them.
    TWorkFilesListKind::LeftOut leftOut;
    // Files read anew that the last reading knew with another stamp.
    QStringList restamped;
    // Some files are to be read again once settled or whole.
    bool filesSettling() const { return !unsettled.isEmpty() || !leftOut.writing.isEmpty(); }
    CacheToSave cacheToSave;
};

// Through the header cache, as scanThroughCache, leaving its writing to the
// caller; the wall clock, as the cache reads it, may be another.
ScanOutcome scanKeepingMessages(const QString& folder,
                                const TWorkFilesListKind::ScanProgress& progress,
                                const HeaderCache::Clock& clock = HeaderCache::nowNanoseconds);
