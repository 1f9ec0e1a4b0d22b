// The thermowell sheet as a child window of the main window, registered as
// the program registers it.

#include "thermowell_sheet_fixture.h"

#include "shell/calc_form.h"
#include "shell/settings_store.h"
#include "shell/shell_state.h"
#include "shell/tag_table.h"
#include "shell/ui/frm_mdi.h"
#include "shell/ui/sheet_activation.h"
#include "shell/ui/sheet_registry.h"
#include "shell/ui/shell_session.h"
#include "thermowell/ui/thermowell_registration.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

class ThermowellInMainWindowTest : public ThermowellSheetTest
{
protected:
    void SetUp() override
    {
        ThermowellSheetTest::SetUp();
        sheet.reset(); // the main window builds its own
        ResetTagTable();
        gCalcType.clear();
        gActiveFormName.clear();
        gMultiWindow = false;
        RegisterThermowellSheet();
        ASSERT_TRUE(m_dir.isValid());
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("settings.ini")));
        session = std::make_unique<ShellSession>();
        window = std::make_unique<frmMDI>(*m_settings, session->documents(), session->commands());
        session->attach(*window);
        window->MDIForm_Load();
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        session.reset();
        ClearSheetRegistry();
        ClearCalcFormRegistry();
        ResetTagTable();
        gCalcType.clear();
        gActiveFormName.clear();
        ThermowellSheetTest::TearDown();
    }

    FrmTW *thermowell() { return qobject_cast<FrmTW *>(session->activation()->openWindow(kThermowellFormName)); }

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ShellSession> session;
    std::unique_ptr<frmMDI> window;
};

TEST_F(ThermowellInMainWindowTest, OpensFromTheMenuAndTheButtonAndClosesCleanly)
{
    QAction *menu = window->menuItem(QStringLiteral("mnuThermowell"));
    QAction *button = window->toolbarButton(14);
    ASSERT_TRUE(menu->isEnabled());
    ASSERT_TRUE(button->isEnabled());

    menu->trigger();
    ASSERT_NE(thermowell(), nullptr);
    EXPECT_EQ(gCalcType, QStringLiteral("TW"));
    EXPECT_EQ(gActiveFormName, QStringLiteral("frmTW"));
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_FALSE(button->isEnabled());

    session->activation()->childWindow(kThermowellFormName)->close();
    EXPECT_EQ(thermowell(), nullptr);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(gCalcType.isEmpty());

    button->trigger();
    ASSERT_NE(thermowell(), nullptr);
    EXPECT_EQ(gCalcType, QStringLiteral("TW"));
}

TEST_F(ThermowellInMainWindowTest, ActivationPutsTheSheetsConditionsBack)
{
    session->activation()->ShowTWForm();
    FrmTW *tw = thermowell();
    ASSERT_NE(tw, nullptr);
    target = tw;
    enter(WaterPipeCaseA());
    calculate();
    ASSERT_TRUE(tw->hasResults());
    const double pressure = gPress.value();

    // Another sheet left its conditions in the shared block.
    gPress = 50.0;
    gTempC = 300.0;
    gCompressibility = 0.8;
    gFluidPhase = kPhaseGas;
    tw->Form_Activate();
    EXPECT_DOUBLE_EQ(gPress.value(), pressure);
    EXPECT_DOUBLE_EQ(gTempC.value(), 20.0);
    EXPECT_EQ(gCompressibility.value(), 1.0);
    EXPECT_EQ(gFluidPhase, kPhaseLiquid);
    EXPECT_TRUE(tw->hasResults());

    // The judgement windows disable the main window while they are open.
    bool mainDisabled = false;
    QTimer::singleShot(0, [&] {
        mainDisabled = !window->isEnabled();
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    QTest::mouseClick(tw->lbl同期振動判定, Qt::LeftButton);
    EXPECT_TRUE(mainDisabled);
    EXPECT_TRUE(window->isEnabled());
}

} // namespace
