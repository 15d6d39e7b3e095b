// The class-list editor with the demo class open.

#include "editor/ui/TAboutDLG.h"
#include "editor/ui/TFormTable.h"
#include "screenshots/Screenshot.h"

namespace {

void shoot(const Screenshot::Folders& folders) {
    TFormTable form(folders.work.filePath(QStringLiteral("Rolvane.ini")),
                    folders.work.filePath(QStringLiteral("Rolvane.fnm")));
    TAboutDLG about(&form);
    form.setAboutBox(&about);
    form.resize(760, 560);
    form.show();
    form.LoadMyFile(folders.demo.filePath(QStringLiteral("classes/9А.cls")));
    Screenshot::save(&form, folders.out.filePath(QStringLiteral("rolvane.png")));
}

} // namespace

int main(int argc, char* argv[]) { return Screenshot::run(argc, argv, shoot); }
