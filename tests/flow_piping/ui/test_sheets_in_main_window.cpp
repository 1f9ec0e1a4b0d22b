// The vortex and restriction-orifice sheets as child windows of the main
// window, registered as the program registers them: their menu items and
// toolbar buttons open them, and the fluid picker writes into the vortex
// sheet's density box.

#include "vortex_sheet_fixture.h"

#include "common/number_text.h"
#include "flow_piping/ro_fixture.h"
#include "flow_piping/ui/frm_ro.h"
#include "flow_piping/ui/ro_registration.h"
#include "flow_piping/ui/vortex_registration.h"
#include "properties/ui/frm_fluid_name_display.h"
#include "properties/ui/property_windows_registration.h"
#include "support/main_window_harness.h"

#include <QAction>
#include <QListWidget>
#include <QMdiSubWindow>

namespace {

class SheetsInMainWindowTest : public InMainWindowTest<VortexSheetTest>
{
protected:
    void registerSheets() override
    {
        RegisterPropertyWindows();
        RegisterVortexSheet();
        RegisterRestrictionOrificeSheet();
    }

    void TearDown() override
    {
        CloseFluidPicker();
        InMainWindowTest::TearDown();
    }

    FrmVortex *vortex() const { return openSheet<FrmVortex>(kVortexFormName); }
};

TEST_F(SheetsInMainWindowTest, OpensFromItsMenuItemAndButton)
{
    const SheetCommands commands {QStringLiteral("mnuVortex"), 13, QStringLiteral("frmVortex"), QStringLiteral("Vortex")};
    ASSERT_NO_FATAL_FAILURE(expectClosed(commands));

    window->menuItem(commands.menuItem)->trigger();
    ASSERT_NO_FATAL_FAILURE(expectOpen(commands));
    EXPECT_TRUE(window->toolbarButton(4)->isEnabled());

    expectClosesCleanly(commands);
    window->toolbarButton(13)->trigger();
    EXPECT_NE(vortex(), nullptr);
}

TEST_F(SheetsInMainWindowTest, FluidPickerWritesTheDensityBox)
{
    session->activation()->ShowVortexForm();
    FrmVortex *sheet = vortex();
    ASSERT_NE(sheet, nullptr);
    sheet->txt温度->setText(QStringLiteral("20"));
    QTest::mouseClick(sheet->lbl密度, Qt::LeftButton);
    frmFluidNameDisplay *picker = FluidPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(gPropRequest, QStringLiteral("密度"));
    const QList<QListWidgetItem *> water = picker->lst物性推算->findItems(QStringLiteral(" 水"), Qt::MatchExactly);
    ASSERT_FALSE(water.isEmpty());
    picker->lst物性推算->setCurrentItem(water.front());
    QTest::mouseClick(picker->cmd単独物性, Qt::LeftButton);
    // Water at 20 °C: 998.2 kg/m³ (IAPWS-95).
    EXPECT_NEAR(LeadingNumber(sheet->txt密度->text()), 998.2, 0.5);

    // A change to steam closes the picker; closing the sheet takes the sheet
    // out of its reach.
    sheet->cbo流体->select(2);
    EXPECT_EQ(FluidPicker(), nullptr);
    session->activation()->childWindow(kVortexFormName)->close();
    EXPECT_EQ(FluidPickerClientOf(QStringLiteral("Vortex")), nullptr);
}

TEST_F(SheetsInMainWindowTest, RestrictionOrificeSheetOpensAndCalculates)
{
    const SheetCommands commands {QStringLiteral("mnuRO"), 19, QStringLiteral("frmRO"), QStringLiteral("制限ｵﾘﾌｨｽ")};
    ASSERT_NO_FATAL_FAILURE(expectClosed(commands));
    window->toolbarButton(19)->trigger();
    ASSERT_NO_FATAL_FAILURE(expectOpen(commands));
    auto *sheet = openSheet<FrmRO>(kROFormName);
    ASSERT_NE(sheet, nullptr);

    // The water case, typed as the user types it.
    const ROEntries water = ROWater(QStringLiteral("3"));
    sheet->cbo圧力単位->select(water.pressureUnit);
    sheet->cbo差圧単位->select(water.diffPressureUnit);
    const std::pair<SheetTextBox *, QString> boxes[] = {
        {sheet->txt流量, water.flow},           {sheet->txt圧力, water.pressure},
        {sheet->txt差圧, water.diffPressure},   {sheet->txt温度, water.temperature},
        {sheet->txt密度, water.density},        {sheet->txt粘性係数, water.viscosity},
        {sheet->txtヤング率, water.youngModulus}, {sheet->txt許容応力, water.allowStress},
        {sheet->txt配管内径, water.pipeID},     {sheet->txtThickness, water.thickness},
    };
    for (const auto &[box, text] : boxes)
        TypeKeys(box, text);
    QTest::mouseClick(sheet->cmd計算, Qt::LeftButton);
    EXPECT_EQ(sheet->lbl流量係数->text(), QStringLiteral("0.66"));
    EXPECT_EQ(sheet->lbl絞り径->text(), QStringLiteral("18.39"));
    EXPECT_EQ(sheet->lblBeta->text(), QStringLiteral("0.34896"));
    EXPECT_EQ(sheet->lbl最大応力->text(), QStringLiteral("24.5"));
    EXPECT_EQ(sheet->lbl最大応力->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(sheet->lbl最大応力->toolTip(), QStringLiteral("板厚は1.4mm以上必要です。"));
    EXPECT_EQ(sheet->lbl変形量->text(), QStringLiteral("0.01"));
}

} // namespace
