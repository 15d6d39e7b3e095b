// The class-list editor with the demo class open.

#include "editor/ui/TAboutDLG.h"
#include "editor/ui/TFormTable.h"
#include "formats/RecentFilesList.h"
#include "screenshots/Screenshot.h"

namespace {

void shoot(const Screenshot::Folders& folders) {
    const QString demoClass = folders.demo.filePath(QStringLiteral("classes/9А.cls"));
    // Opened before, as a teacher's editor has it in its recent files.
    RecentFilesList recent;
    recent.add(demoClass);
    recent.save(folders.work.filePath(QStringLiteral("Rolvane.fnm")));
    TFormTable form(folders.work.filePath(QStringLiteral("Rolvane.ini")),
                    folders.work.filePath(QStringLiteral("Rolvane.fnm")));
    TAboutDLG about(&form);
    form.setAboutBox(&about);
    form.resize(760, 560);
    form.show();
    form.LoadMyFile(demoClass);
    Screenshot::save(&form, folders.out.filePath(QStringLiteral("rolvane.png")));
}

} // namespace

int main(int argc, char* argv[]) { return Screenshot::run(argc, argv, shoot); }
