#include "catalogue/FolderListing.h"

#include "common/Messages.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <unordered_set>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A desktop's trash inside a results folder on its own disk: the viewer
// puts deleted results there, and they are no results any more.
bool isTrash(const QString& name) {
    return name == QStringLiteral(".Trash") || name.startsWith(QStringLiteral(".Trash-")) ||
           name.compare(QStringLiteral("$RECYCLE.BIN"), Qt::CaseInsensitive) == 0;
}

struct FolderEntry {
    QString name;
    bool isFolder = false;
    // Anything else there, links followed: a file, or a pipe or device put
    // in its place, which the scan names as no result rather than passing
    // over in silence.
    bool isOther = false;
};

fs::path nativePath(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

QString joined(const QString& folder, const QString& name) { return folder + u'/' + name; }

// Names in case-insensitive order, as the testing stations' file system
// lists them, so a walk visits folders in the same order on every machine.
void sortByName(std::vector<FolderEntry>& entries) {
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        const int order = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.name < b.name;
    });
}

// Closed: a folder the user may not open, which holds nothing for him.
// NotOpened: one that failed to open, as a share that went away.
enum class Listing { Whole, Closed, NotOpened, BrokeOff };

// The folder's entries. A folder that cannot be opened has none; one whose
// listing breaks off part-way has those read until then.
Listing listFolder(const QString& path, std::vector<FolderEntry>& entries) {
    std::error_code error;
    fs::directory_iterator it(nativePath(path), error);
    if (error)
        return error == std::errc::permission_denied ? Listing::Closed : Listing::NotOpened;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error)
            break;
        std::error_code typeError;
        FolderEntry entry;
        entry.name = QFile::decodeName(it->path().filename().native().c_str());
        entry.isFolder = it->is_directory(typeError);
        entry.isOther = !entry.isFolder && it->exists(typeError);
        entries.push_back(std::move(entry));
    }
    sortByName(entries);
    return error ? Listing::BrokeOff : Listing::Whole;
}

bool hasExtension(const QString& name, const QString& ext) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 && QStringView(name).sliced(dot) == ext;
}

// Identifies a folder however it is reached, so a link loop ends.
using FolderId = std::pair<quint64, quint64>;

bool folderId(const QString& path, FolderId& id) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    id = {quint64(info.st_dev), quint64(info.st_ino)};
    return true;
}

struct FolderIdHash {
    size_t operator()(const FolderId& id) const { return qHashMulti(0, id.first, id.second); }
};

class FolderWalk {
public:
    FolderWalk(const QString& root, const std::function<bool()>& goOn)
        : goOn_(goOn) {
        FolderId id;
        if (folderId(root, id))
            entered_.insert(id);
    }

    // Depth first, each folder just before the folders inside it; false when
    // a listing broke off.
    bool collectBelow(const QString& folder, QStringList& folders) {
        if (goOn_ && !goOn_()) {
            stopped_ = true;
            return false;
        }
        std::vector<FolderEntry> entries;
        const Listing listing = listFolder(folder, entries);
        if (listing == Listing::BrokeOff)
            return false;
        // Its own files are listed later, by a new try; the folders inside it
        // are lost to this walk.
        incomplete_ |= listing == Listing::NotOpened;
        for (const FolderEntry& entry : entries) {
            if (!entry.isFolder || isTrash(entry.name))
                continue;
            const QString child = joined(folder, entry.name);
            FolderId id;
            if (!folderId(child, id) || !entered_.insert(id).second)
                continue;
            folders.append(child);
            if (!collectBelow(child, folders))
                return false;
        }
        return true;
    }

    // A folder failed to open, and what lies below it was passed over.
    bool incomplete() const { return incomplete_; }
    bool stopped() const { return stopped_; }

private:
    std::function<bool()> goOn_;
    bool stopped_ = false;
    std::unordered_set<FolderId, FolderIdHash> entered_;
    bool incomplete_ = false;
};

} // namespace

QString listingProblemMessage(const QString& where, const QString& path) {
    return u' ' + where +
           QStringLiteral(": возникли проблемы при составлении списка файлов по заданному пути ") +
           path +
           QStringLiteral(". Проверьте корректность пути и, при необходимости, исправьте "
                          "его на доступный.") +
           QStringLiteral(" Если путь указывает на удалённый сетевой ресурс, проверьте "
                          "надёжность функционирования сети.") +
           QStringLiteral(" Если это не поможет, обратитесь, пожалуйста, в сервисную службу "
                          "поставщика.");
}

bool AllFilesInDirToSL(const QString& path, const QString& ext, QStringList* list) {
    if (!list || !isFolder(path))
        return true;
    std::vector<FolderEntry> entries;
    const Listing listing = listFolder(path, entries);
    for (const FolderEntry& entry : entries)
        if ((entry.isOther || entry.isFolder) && hasExtension(entry.name, ext))
            list->append(joined(path, entry.name));
    if (listing == Listing::BrokeOff)
        Messages::show(listingProblemMessage(QStringLiteral("AllFilesInDirToSL"), path));
    return listing == Listing::Whole || listing == Listing::Closed;
}

bool AllFilesByPathToSL(const QString& path, const QString& ext, QStringList* list,
                        const std::function<bool()>& goOn) {
    if (!list || !isFolder(path)) {
        Messages::show(QStringLiteral("AllFilesByPathToSL\rПапка ") + path +
                       QStringLiteral(" не сущеcтвует\rПроверьте настройки приложения."));
        return false;
    }
    list->clear();
    QStringList folders;
    FolderWalk walk(path, goOn);
    if (!walk.collectBelow(path, folders)) {
        if (!walk.stopped())
            Messages::show(listingProblemMessage(QStringLiteral("AllFilesByPathToSL"), path));
        return false;
    }
    bool whole = !walk.incomplete();
    for (const QString& folder : folders) {
        if (goOn && !goOn())
            return false;
        whole &= AllFilesInDirToSL(folder, ext, list);
    }
    return whole;
}
