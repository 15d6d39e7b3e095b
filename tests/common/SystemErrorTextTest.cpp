#include "common/SystemErrorText.h"

#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

// The everyday errors are told in Russian alone; any other keeps the
// system's own words, so that nothing is lost in translation.
TEST(SystemErrorText, EverydayErrorsInRussianOthersInTheSystemsWords) {
    const struct {
        int error;
        const char16_t* text; // none: the system's own
    } cases[] = {
        {ENOENT, u"нет такого файла или папки"},
        {ENOTDIR, u"часть пути — не папка"},
        {EACCES, u"доступ запрещён"},
        {EPERM, u"доступ запрещён"},
        {ENOSPC, u"на диске нет места"},
        {EDQUOT, u"на диске исчерпана квота пользователя"},
        {EROFS, u"файловая система только для чтения"},
        {EPIPE, u"программа, читавшая вывод, завершилась"},
        {EBUSY, nullptr},
        {ETIMEDOUT, nullptr},
    };
    for (const auto& c : cases) {
        const QString expected =
            c.text ? QString::fromUtf16(c.text) : QString::fromLocal8Bit(std::strerror(c.error));
        EXPECT_EQ(systemErrorText(c.error), expected) << c.error;
    }
}

// A failed open tells its error number; a failure Qt found itself, with
// no error number, is told in Qt's words rather than as "Success".
TEST(SystemErrorText, AFileFailureByItsNumberElseByTheDevicesText) {
    const QTemporaryDir dir;
    QSaveFile missingFolder(dir.filePath(QStringLiteral("нет/файл.csv")));
    errno = 0;
    ASSERT_FALSE(missingFolder.open(QIODevice::WriteOnly));
    EXPECT_EQ(fileErrorText(missingFolder, errno), QStringLiteral("нет такого файла или папки"));

    QSaveFile folder(dir.path());
    ASSERT_FALSE(folder.open(QIODevice::WriteOnly));
    EXPECT_FALSE(folder.errorString().isEmpty());
    EXPECT_EQ(fileErrorText(folder, 0), folder.errorString());
}
