#include "catalogue/ScanOutcome.h"

#include "common/Messages.h"

ScanOutcome scanKeepingMessages(const QString& folder,
                                const TWorkFilesListKind::ScanProgress& progress) {
    const Messages::KeptOnThisThread kept;
    ScanOutcome outcome;
    outcome.whole = outcome.catalogue.SearchRSLByPath(folder, progress);
    outcome.messages = kept.messages();
    return outcome;
}
