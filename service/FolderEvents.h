#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

class QSocketNotifier;
struct inotify_event;

// The platform's reports of changes in folders, writes to their files
// included: a result rewritten in place is told as it is written and when
// its writer closes it, which a watch of the folders' names alone never
// tells. What cannot be watched (too many folders, a share) is left to the
// poll.
class FolderEvents : public QObject {
    Q_OBJECT

public:
    explicit FolderEvents(QObject* parent = nullptr);
    ~FolderEvents() override;

    void addPaths(const QStringList& folders);
    void removePaths(const QStringList& folders);
    // The folders watched now.
    QStringList directories() const { return watches_.keys(); }

signals:
    // Something changed in one of the folders: one signal for all the
    // reports read at once.
    void changed();

private:
    void readReports();
    // Whether the report tells of a change that matters.
    bool take(const inotify_event& report);

    int inotify_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QHash<QString, int> watches_; // folder → its watch
    QHash<int, QString> folders_; // watch → its folder
};
