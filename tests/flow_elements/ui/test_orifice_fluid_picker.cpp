// The fluid picker writing into the orifice sheet.
#include "common/number_text.h"
#include "orifice_sheet_fixture.h"
#include "properties/ui/frm_fluid_name_display.h"
#include "shell/tag_table.h"

#include <QListWidget>

namespace {

class OrificeFluidPicker : public OrificeSheetTest
{
protected:
    void SetUp() override
    {
        OrificeSheetTest::SetUp();
        OrificeSheetHooks hooks;
        hooks.showFluidPicker = [] { ShowFluidPickerWindow(nullptr); };
        hooks.phaseChanged = [](std::int16_t phase) {
            if (phase == kPhaseSteam)
                CloseFluidPicker();
            else
                RefillFluidPicker();
        };
        SetOrificeSheetHooks(hooks);
        SetActiveCalcTypeSource([] { return gCalcType; });
        sheet->Form_Activate();
    }
    void TearDown() override
    {
        CloseFluidPicker();
        SetActiveCalcTypeSource({});
        OrificeSheetTest::TearDown();
        gCalcType.clear();
    }

    // Water on the sheet at 80 °C and 3.96677 kgf/cm²G, with a wrong density,
    // calculated.
    void calculateWaterWithAWrongDensity()
    {
        selectPhase(kPhaseLiquid);
        sheet->txt目盛流量->setText(QStringLiteral("60000"));
        sheet->txt常用流量->setText(QStringLiteral("48000"));
        sheet->cbo圧力単位->select(2);
        sheet->txt圧力->setText(QStringLiteral("3.96677"));
        sheet->txt温度->setText(QStringLiteral("80"));
        sheet->txt密度->setText(QStringLiteral("900"));
        sheet->txt粘性係数->setText(QStringLiteral("0.355"));
        sheet->txt絞り部膨張率->setText(QStringLiteral("16"));
        sheet->txt配管内径->setText(QStringLiteral("102.3"));
        sheet->txt配管線膨張率->setText(QStringLiteral("11"));
        sheet->cbo設計差圧単位->select(1);
        sheet->txt設計差圧->setText(QStringLiteral("2500"));
        calculate();
        ASSERT_FALSE(sheet->lbl表示β->text().isEmpty()) << messages().join(u'|').toStdString();
        sink.clear();
    }

    static int waterRow(const frmFluidNameDisplay &picker)
    {
        const QList<QListWidgetItem *> rows = picker.lst物性推算->findItems(QStringLiteral(" 水"), Qt::MatchExactly);
        return rows.isEmpty() ? -1 : picker.lst物性推算->row(rows.front());
    }
};

TEST_F(OrificeFluidPicker, DensityOfWaterAtTheSheetsTemperatureClearsTheResults)
{
    calculateWaterWithAWrongDensity();
    doubleClick(sheet->txt密度);
    frmFluidNameDisplay *picker = FluidPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(gPropRequest, QStringLiteral("密度"));
    const int water = waterRow(*picker);
    ASSERT_GE(water, 0);

    picker->lst物性推算->setCurrentRow(water);
    QTest::mouseClick(picker->cmd単独物性, Qt::LeftButton);
    // Water at 80 °C: 971.79 kg/m³ (IAPWS-95).
    EXPECT_NEAR(LeadingNumber(sheet->txt密度->text()), 971.79, 0.5);
    EXPECT_TRUE(sheet->lbl表示β->text().isEmpty()) << "the new density clears the results";
    EXPECT_EQ(FluidPicker(), picker);
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
}

TEST_F(OrificeFluidPicker, AllPropertiesOfWaterWriteDensityAndViscosityOnlyAndClose)
{
    calculateWaterWithAWrongDensity();
    const QString deviation = sheet->txt偏差係数->text();
    const QString kappa = sheet->txt比熱比->text();
    doubleClick(sheet->txt粘性係数);
    frmFluidNameDisplay *picker = FluidPicker();
    ASSERT_NE(picker, nullptr);
    picker->lst物性推算->setCurrentRow(waterRow(*picker));
    QTest::mouseClick(picker->cmd全物性, Qt::LeftButton);

    EXPECT_NEAR(LeadingNumber(sheet->txt密度->text()), 971.79, 0.5);
    // Water at 80 °C: 0.3544 mPa·s (IAPWS 2008).
    EXPECT_NEAR(LeadingNumber(sheet->txt粘性係数->text()), 0.3544, 0.01);
    EXPECT_EQ(sheet->txt偏差係数->text(), deviation);
    EXPECT_EQ(sheet->txt比熱比->text(), kappa);
    EXPECT_EQ(FluidPicker(), nullptr);

    // Closing the sheet takes it out of the picker's reach.
    sheet->close();
    EXPECT_EQ(FluidPickerClientOf(QStringLiteral("⊿P Flow")), nullptr);
}

TEST_F(OrificeFluidPicker, PhaseChangesRefillOrCloseThePicker)
{
    selectPhase(kPhaseLiquid);
    doubleClick(sheet->txt密度);
    frmFluidNameDisplay *picker = FluidPicker();
    ASSERT_NE(picker, nullptr);
    selectPhase(kPhaseGas);
    EXPECT_EQ(picker->listPhase(), kPhaseGas);
    EXPECT_EQ(picker->lst物性推算->item(0)->text(), QStringLiteral(" ") + gGasProp(0, 0));
    selectPhase(kPhaseSteam);
    EXPECT_EQ(FluidPicker(), nullptr);
}

} // namespace
