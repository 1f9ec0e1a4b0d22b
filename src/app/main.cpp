// Orvelsuite: the main program. The splash window runs the start-up sequence
// (settings, program folder, help file, reference data); the main window
// takes over when it hands over.
#include "flow_elements/ui/frm_orifice.h"
#include "properties/ui/frm_fluid_name_display.h"
#include "properties/ui/frm_property_estimation.h"
#include "shell/reference_load_steps.h"
#include "shell/settings_store.h"
#include "shell/tag_table.h"
#include "shell/ui/desktop_dialogs.h"
#include "shell/ui/frm_mdi.h"
#include "shell/ui/frm_splash.h"
#include "shell/ui/sheet_activation.h"
#include "shell/ui/sheet_registry.h"
#include "shell/ui/shell_session.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

#include <cstdlib>
#include <memory>

namespace {

// The calculation sheets and table editors join the main window here, each
// through RegisterSheet (sheet_registry.h) under its window name. A window
// not registered keeps its menu item and toolbar button disabled.
void RegisterSheets()
{
    RegisterSheet({
        .formName = QStringLiteral("frmOrifice"),
        .create = [] { return new FrmOrifice; },
        .calcForm = {}, // the sheet is its own CalcForm
        .activated = [](QWidget *window) { static_cast<FrmOrifice *>(window)->Form_Activate(); },
        .presetElementType = [](std::int16_t elementType) { gElementType = elementType; },
    });
    RegisterSheet({
        .formName = QStringLiteral("frm物性"),
        .create = [] { return new frmPropertyEstimation; },
        .calcForm = {},
        .activated = [](QWidget *window) { static_cast<frmPropertyEstimation *>(window)->Form_Activate(); },
        .presetElementType = {},
    });
    // The fluid picker places itself beside the main window.
    RegisterFluidPicker([](QWidget *mainWindow) -> QWidget * { return ShowFluidPickerWindow(mainWindow); });

    // The main window switches the commands and gives the menu item back
    // when the sheet closes; the sheet asks for the fluid picker and keeps
    // its list in step with the phase, and closes it when it closes.
    OrificeSheetHooks orificeHooks;
    orificeHooks.showFluidPicker = [] { ShowFluidPicker(); };
    orificeHooks.phaseChanged = [](std::int16_t) { RefillFluidPicker(); };
    orificeHooks.unloaded = [](const QString &) { CloseFluidPicker(); };
    SetOrificeSheetHooks(std::move(orificeHooks));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvelsuite"));
    QApplication::setApplicationVersion(QStringLiteral("3.0.0"));

    InstallDesktopDialogs();

    SettingsStore settings;
    SetAppSettings(&settings);

    // The fluid picker writes into the sheet of the active type.
    SetActiveCalcTypeSource([] { return gCalcType; });

    RegisterSheets();

    // The tag table, the duct list and the commands of the main window.
    ShellSession session;

    std::unique_ptr<frmMDI> mainWindow;
    auto *splash = new frmSplash([&] {
        mainWindow = std::make_unique<frmMDI>(settings, session.documents(), session.commands());
        session.attach(*mainWindow);
        mainWindow->MDIForm_Load();
        mainWindow->show();
    });
    splash->setAttribute(Qt::WA_DeleteOnClose);

    const StartupOutcome outcome =
        splash->load(settings, {QCoreApplication::applicationDirPath(), QDir::currentPath()}, ReferenceDataLoadSteps());
    if (!outcome.ready) {
        delete splash;
        return EXIT_FAILURE;
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), splash->sizeHint());
        frame.moveCenter(screen->availableGeometry().center());
        splash->move(frame.topLeft());
    }
    splash->show();
    splash->activateWindow();
    splash->setFocus();
    const int status = app.exec();
    mainWindow.reset();
    return status;
}
