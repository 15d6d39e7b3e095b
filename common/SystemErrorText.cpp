/*
 * Words error numbers for messages to the user, in Russian for the listed ones and in the system's
 * own text for the others.
 */
#include "common/SystemErrorText.h"

#include <QFileDevice>

#include <cerrno>
#include <cstring>

namespace {

const char* russianText(int error) {
    switch (error) {
    case ENOENT:
        return "нет такого файла или папки";
    case ENOTDIR:
        return "часть пути — не папка";
    case EISDIR:
        return "это папка, а не файл";
    case EACCES:
    case EPERM:
        return "доступ запрещён";
    case ENOSPC:
        return "на диске нет места";
    case EDQUOT:
        return "на диске исчерпана квота пользователя";
    case EFBIG:
        return "файл больше, чем разрешено";
    case EROFS:
        return "файловая система только для чтения";
    case EPIPE:
        return "программа, читавшая вывод, завершилась";
    case EIO:
        return "ошибка ввода-вывода";
    default:
        return nullptr;
    }
}

} // namespace

QString systemErrorText(int error) {
    if (const char* text = russianText(error))
        return QString::fromUtf8(text);
    // strerror answers in the locale's encoding, unlike the UTF-8 literals above.
    return QString::fromLocal8Bit(std::strerror(error));
}

QString fileErrorText(const QFileDevice& file, int error) {
    // Zero means that no system error was recorded, which leaves the file object's own text as the
    // reason to show.
    return error != 0 ? systemErrorText(error) : file.errorString();
}
