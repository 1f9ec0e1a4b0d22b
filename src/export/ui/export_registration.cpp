#include "export/ui/export_registration.h"

#include "export/ui/frm_orvel2excel.h"
#include "shell/ui/sheet_registry.h"

void RegisterWorkbookExport()
{
    RegisterExportWindow([](QWidget *) {
        // Without an owner: the shell disables the main window while it is
        // open, which would disable an owned window with it.
        auto *window = new frmOrvel2Excel;
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    });
}
