/*
 * Lets a test start a program under given names and read the titles it would show. The title text
 * comes from the native window and goes through Qt's own formatter, found by symbol at run time.
 */
#include "tests/looks/TitleBar.h"

#include "common/Messages.h"
#include "tests/support/ModalDriver.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <dlfcn.h>

QString titleBarText(QWidget* window) {
    using Format = QString (*)(const QString& title, const QString& separator);
    // The member is static, so a plain function pointer can call it. The lookup is done once and
    // kept.
    static const auto format = reinterpret_cast<Format>(
        dlsym(RTLD_DEFAULT, "_ZN15QPlatformWindow17formatWindowTitleERK7QStringS2_"));
    // A widget has no window handle until it becomes a native window, so show it first.
    if (!format || !window->windowHandle()) {
        ADD_FAILURE() << "no title bar to read";
        return {};
    }
    return format(window->windowHandle()->title(), QStringLiteral(" — "));
}

std::unique_ptr<ProgramStart> startAs(const ProgramNames& program) {
    return std::make_unique<ProgramStart>(QString::fromUtf8(program.name),
                                          QString::fromUtf8(program.title),
                                          QString::fromUtf8(program.desktopEntry));
}

void expectOwnBoxTitleAndSettingsFolder(const ProgramNames& program) {
    const auto start = startAs(program);
    QString boxTitleBar;
    {
        const ModalDriver driver([&](QWidget* box) {
            boxTitleBar = titleBarText(box);
            box->close();
        });
        Messages::show(QStringLiteral("Выполнено"));
    }
    EXPECT_EQ(boxTitleBar, QString::fromUtf8(program.title));

    const QString name = QString::fromUtf8(program.name);
    EXPECT_EQ(QCoreApplication::applicationName(), name);
    // The slash demands a folder of exactly this name, not one merely ending with it.
    EXPECT_TRUE(
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).endsWith(u'/' + name));
}
