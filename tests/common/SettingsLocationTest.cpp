#include "common/SettingsLocation.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SettingsLocation, BesideAProgramInItsOwnWritableFolderOnly) {
    QTemporaryDir ownFolder;
    EXPECT_TRUE(keepsSettingsBeside(ownFolder.path()));
    // Installed by the package: the user's configuration folder, even for an
    // administrator who could write there.
    for (const char* installed : {"/usr/bin", "/usr/local/bin", "/opt/dalventa/bin", "/bin"})
        EXPECT_FALSE(keepsSettingsBeside(QString::fromLatin1(installed))) << installed;
    EXPECT_FALSE(keepsSettingsBeside(ownFolder.filePath(QStringLiteral("missing"))));
}
