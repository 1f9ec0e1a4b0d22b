// The integral-orifice sheet as the engineer uses it: its state after
// loading, the phase and unit switches, the estimations, the keys, and a
// water case typed in and calculated.

#include "integral_sheet_fixture.h"

#include "common/bgr_color.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "properties/steam_properties.h"

#include <QSignalSpy>

namespace {

// An input box's background in the active palette; the tests expect white when a box is enabled
// and the button face when it is disabled.
QColor Ground(const QWidget *box)
{
    return box->palette().color(QPalette::Active, QPalette::Base);
}

// White built through the same BGR conversion the sheet uses, so colour comparisons match exactly.
const QColor kWhite = ColorFromBgr(0xFFFFFF);
// The system's button face, once the application's palette is there.
QColor Face()
{
    return ColorFromBgr(0x8000000F);
}

} // namespace

TEST_F(IntegralSheetTest, StateAfterLoading)
{
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Integral Orifice Calculation"));
    EXPECT_EQ(sheet->lblタイトル->text(), QStringLiteral("INTEGRAL ORIFICE CALCULATION"));
    // The title frame's background, compared as a BGR number.
    EXPECT_EQ(BgrFromColor(sheet->picタイトル枠->palette().color(QPalette::Window)), 13417386);
    EXPECT_EQ(sheet->cbo流体->currentIndex(), 0);
    EXPECT_EQ(gFluidPhase, kPhaseLiquid);
    // Every unit list starts on its first entry, and the normal-flow unit label follows the liquid
    // flow list.
    for (SheetComboBox *units : {sheet->cbo流量単位L, sheet->cbo圧力単位, sheet->cbo温度単位, sheet->cbo密度単位L,
                                 sheet->cbo粘性係数単位, sheet->cbo飽和水蒸気圧単位})
        EXPECT_EQ(units->currentIndex(), 0) << units->objectName().toStdString();
    EXPECT_EQ(sheet->lbl常用流量単位->text(), QStringLiteral("kg/h"));

    // Model entry 2: the six orifices of model 0, the seventh row empty.
    EXPECT_EQ(sheet->cbo計器型式->currentIndex(), 2);
    EXPECT_EQ(sheet->Label10->text(), QStringLiteral("伝送器0 100-21000mmH2O"));
    EXPECT_EQ(sheet->Label4->text(), QStringLiteral("(Red)"));
    EXPECT_EQ(sheet->lbl空気相当流量単位->text(), QStringLiteral("Nl/min"));
    EXPECT_EQ(sheet->lblInteType[0]->text(), QStringLiteral("No.1"));
    EXPECT_EQ(sheet->lblInteDia[0]->text(), QStringLiteral("0.50"));
    EXPECT_EQ(sheet->lblInteDia[5]->text(), QStringLiteral("6.40"));
    EXPECT_EQ(sheet->lblInteType[6]->text(), QString());
    // The selector keeps seven entries even when the model has only six orifices; the seventh text
    // is empty.
    ASSERT_EQ(sheet->cboOrificeNo->count(), 7);
    EXPECT_EQ(sheet->cboOrificeNo->itemText(6), QString());
    EXPECT_EQ(sheet->cboOrificeNo->placeholderText(), QStringLiteral("オリフィス型式を選んで下さい"));
    // Nothing to detail yet: a choice does nothing.
    EXPECT_FALSE(sheet->cboOrificeNo->isEnabled());
    // A choice made before any calculation shows no detail and raises no message.
    sheet->cboOrificeNo->select(0);
    EXPECT_TRUE(sheet->lblNorReynolds->text().isEmpty());
    EXPECT_TRUE(sink.requests().empty());

    EXPECT_EQ(sheet->cmd計算->text(), QStringLiteral("計   算"));
    EXPECT_EQ(sheet->cmd計算->toolTip(), QStringLiteral("発生差圧の計算"));
    EXPECT_EQ(sheet->cmdデータ消去->text(), QStringLiteral("初期化"));
    EXPECT_EQ(sheet->cmdデータ消去->toolTip(), QStringLiteral("入出力データの消去"));
    EXPECT_FALSE(sheet->resultsShown());

    // Model 2 names seven orifices in its 13 mm body.
    sheet->cbo計器型式->select(4);
    EXPECT_EQ(sheet->lblInteType[6]->text(), QStringLiteral("No.7"));
    EXPECT_EQ(sheet->lblInteDia[0]->text(), QStringLiteral("0.55"));
    EXPECT_EQ(sheet->Label4->text(), QStringLiteral("(ReD)"));
    EXPECT_EQ(sheet->lbl空気相当流量単位->text(), QStringLiteral("Sl/min"));
    EXPECT_EQ(sheet->cboOrificeNo->itemText(6), QStringLiteral("No.7"));
}

TEST_F(IntegralSheetTest, PhaseSwitchSetsTheBoxes)
{
    struct Case {
        int phase;
        bool humidity, compressibility, kappa; // enabled
        SheetComboBox *flowUnits, *densityUnits;
        const char16_t *viscosityTip;
    };
    // The phases run 2, 1, 0, so each switch comes from a different phase and the loop ends on the
    // liquid default.
    const Case cases[] = {
        {2, false, false, true, sheet->cbo流量単位S, sheet->cbo密度単位S, u""},
        {1, true, true, true, sheet->cbo流量単位G, sheet->cbo密度単位G, u"[cst]はサポートしていません"},
        {0, false, false, false, sheet->cbo流量単位L, sheet->cbo密度単位L, u""},
    };
    for (const Case &c : cases) {
        // Every box filled before the switch.
        for (SheetTextBox *box : {sheet->txt相対湿度, sheet->txt飽和水蒸気圧, sheet->txt偏差係数, sheet->txt比熱比})
            box->setText(QStringLiteral("1.2"));
        sheet->cbo流体->select(c.phase);
        SCOPED_TRACE(c.phase);
        EXPECT_EQ(gFluidPhase, c.phase);
        const std::pair<SheetTextBox *, bool> boxes[] = {{sheet->txt相対湿度, c.humidity},
                                                         {sheet->txt偏差係数, c.compressibility},
                                                         {sheet->txt比熱比, c.kappa}};
        for (const auto &[box, enabled] : boxes) {
            EXPECT_EQ(box->isEnabled(), enabled) << box->objectName().toStdString();
            // An enabled box has a white background, a disabled one the button face.
            EXPECT_EQ(Ground(box), enabled ? kWhite : Face()) << box->objectName().toStdString();
            // A box of another phase is emptied; the gas keeps its entries.
            EXPECT_EQ(box->text().isEmpty(), !enabled && c.phase != kPhaseGas) << box->objectName().toStdString();
        }
        // The vapour-pressure box follows the humidity (1.2 % for the gas).
        EXPECT_EQ(sheet->txt飽和水蒸気圧->isEnabled(), c.phase == kPhaseGas);
        EXPECT_EQ(sheet->txt飽和水蒸気圧->text().isEmpty(), c.phase != kPhaseGas);
        // Only the flow and density lists of the chosen phase are visible; the normal-flow unit
        // label shows the visible flow list's current text.
        for (SheetComboBox *units : {sheet->cbo流量単位L, sheet->cbo流量単位G, sheet->cbo流量単位S})
            EXPECT_EQ(units->isVisible(), units == c.flowUnits) << units->objectName().toStdString();
        for (SheetComboBox *units : {sheet->cbo密度単位L, sheet->cbo密度単位G, sheet->cbo密度単位S})
            EXPECT_EQ(units->isVisible(), units == c.densityUnits) << units->objectName().toStdString();
        // The viscosity list carries a tip only for the gas entry.
        EXPECT_EQ(sheet->cbo粘性係数単位->toolTip(), QString::fromUtf16(c.viscosityTip));
        EXPECT_EQ(sheet->lbl常用流量単位->text(), c.flowUnits->currentText());
    }
}

TEST_F(IntegralSheetTest, HumidityOpensTheVapourPressureBox)
{
    sheet->cbo流体->select(kPhaseGas);
    EXPECT_FALSE(sheet->txt飽和水蒸気圧->isEnabled());
    // Typing a humidity opens the vapour-pressure box and also sets gRelHumidity.
    type(sheet->txt相対湿度, QStringLiteral("60"));
    EXPECT_TRUE(sheet->txt飽和水蒸気圧->isEnabled());
    EXPECT_EQ(Ground(sheet->txt飽和水蒸気圧), kWhite);
    EXPECT_FLOAT_EQ(gRelHumidity, 60.0f);
    sheet->cbo飽和水蒸気圧単位->select(2);
    type(sheet->txt飽和水蒸気圧, QStringLiteral("0.02383"));
    // The vapour pressure typed in goes straight to gSatVapPress with vapour-pressure unit entry 2
    // selected.
    EXPECT_NEAR(gSatVapPress.value(), 0.02383, 1e-12);

    // Clearing the humidity disables and empties the vapour-pressure box and sets both globals to
    // 0.
    sheet->txt相対湿度->clear();
    EXPECT_FALSE(sheet->txt飽和水蒸気圧->isEnabled());
    EXPECT_EQ(Ground(sheet->txt飽和水蒸気圧), Face());
    EXPECT_TRUE(sheet->txt飽和水蒸気圧->text().isEmpty());
    EXPECT_EQ(gSatVapPress.value(), 0.0);
    EXPECT_EQ(gRelHumidity, 0.0f);
}

TEST_F(IntegralSheetTest, FlowUnitsOfSteamClearTheFlows)
{
    for (int phase : {kPhaseLiquid, kPhaseGas, kPhaseSteam}) {
        sheet->cbo流体->select(phase);
        sheet->txt目盛流量->setText(QStringLiteral("60"));
        sheet->txt常用流量->setText(QStringLiteral("40"));
        SheetComboBox *units = phase == kPhaseLiquid ? sheet->cbo流量単位L
                             : phase == kPhaseGas    ? sheet->cbo流量単位G
                                                     : sheet->cbo流量単位S;
        // Unit entry 1 of the phase's own flow list is chosen; the label follows it in every
        // phase.
        units->select(1);
        EXPECT_EQ(sheet->lbl常用流量単位->text(), units->itemText(1));
        // kg/h against t/h of steam: the flows go; a liquid or gas keeps them.
        EXPECT_EQ(sheet->txt目盛流量->text().isEmpty(), phase == kPhaseSteam) << phase;
        EXPECT_EQ(sheet->txt常用流量->text().isEmpty(), phase == kPhaseSteam) << phase;
        // Back to entry 0 so the next phase starts from its first unit.
        units->select(0);
    }
}

TEST_F(IntegralSheetTest, GasCannotTakeAKinematicViscosity)
{
    sheet->cbo流体->select(kPhaseGas);
    // Entry 2 is refused for a gas: the list falls back to entry 1 and gViscUnit follows; a liquid
    // keeps entry 2.
    sheet->cbo粘性係数単位->select(2);
    EXPECT_EQ(sheet->cbo粘性係数単位->currentIndex(), 1);
    EXPECT_EQ(gViscUnit, 1);
    sheet->cbo流体->select(kPhaseLiquid);
    sheet->cbo粘性係数単位->select(2);
    EXPECT_EQ(sheet->cbo粘性係数単位->currentIndex(), 2);
}

TEST_F(IntegralSheetTest, SteamEstimationsFromTheBoxes)
{
    sheet->cbo流体->select(kPhaseSteam);
    sheet->cbo圧力単位->select(2);
    // 10 kgf/cm² abs: saturation at 179.04 °C (IFC-67), 354.272 °F.
    type(sheet->txt圧力, QStringLiteral("8.96677"));
    const double saturation = 179.04;

    // A double-click on the temperature fills in the saturation temperature at the entered
    // pressure, in whichever temperature unit is selected, each with its own rounding.
    sheet->cbo温度単位->select(2);
    doubleClick(sheet->txt温度);
    EXPECT_EQ(sheet->txt温度->text(), QStringLiteral("354.3"));
    sheet->cbo温度単位->select(1);
    doubleClick(sheet->txt温度);
    EXPECT_EQ(sheet->txt温度->text(), QStringLiteral("452.19"));
    sheet->cbo温度単位->select(0);
    doubleClick(sheet->txt温度);
    EXPECT_EQ(sheet->txt温度->text(), QStringLiteral("179.04"));

    // 3 K below saturation is still accepted, 4 K below refused.
    sheet->txt温度->setText(PlainNumberText(saturation - 3.0));
    doubleClick(sheet->txt密度);
    EXPECT_FALSE(sheet->txt密度->text().isEmpty()) << messages().join(u'|').toStdString();
    EXPECT_TRUE(sink.requests().empty());

    // The density is preset to 5, so a refused estimate shows as the box left unchanged.
    sheet->txt密度->setText(QStringLiteral("5"));
    sheet->txt温度->setText(PlainNumberText(saturation - 4.0));
    doubleClick(sheet->txt密度);
    EXPECT_EQ(sheet->txt密度->text(), QStringLiteral("5"));
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(sink.requests()[0].text, QStringLiteral("温度が低すぎます。"));
    EXPECT_EQ(sink.requests()[0].title, QStringLiteral("蒸気密度推算"));
    sink.clear();
    // The viscosity estimate refuses the same low temperature with its own title.
    doubleClick(sheet->txt粘性係数);
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(sink.requests()[0].title, QStringLiteral("蒸気粘性係数推算"));

    // Warm steam: viscosity (unit cSt switched to mPa·s) and κ.
    sink.clear();
    sheet->txt温度->setText(QStringLiteral("250"));
    // Viscosity unit entry 2 is chosen before estimating; the estimate moves the list to entry 1.
    sheet->cbo粘性係数単位->select(2);
    doubleClick(sheet->txt密度);
    doubleClick(sheet->txt粘性係数);
    EXPECT_EQ(sheet->cbo粘性係数単位->currentIndex(), 1);
    EXPECT_FALSE(sheet->txt粘性係数->text().isEmpty());
    doubleClick(sheet->txt比熱比);
    EXPECT_FALSE(sheet->txt比熱比->text().isEmpty());
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
}

TEST_F(IntegralSheetTest, KeysAndTheEnterChain)
{
    // A letter in a numeric box beeps and changes nothing.
    QSignalSpy refused(sheet->txt目盛流量, &SheetTextBox::keyRefused);
    type(sheet->txt目盛流量, QStringLiteral("6a0"));
    EXPECT_EQ(sheet->txt目盛流量->text(), QStringLiteral("60"));
    EXPECT_EQ(refused.count(), 1);
    // The pressure and temperature take a minus sign, the flows do not.
    type(sheet->txt温度, QStringLiteral("-5"));
    EXPECT_EQ(sheet->txt温度->text(), QStringLiteral("-5"));
    type(sheet->txt常用流量, QStringLiteral("-4"));
    EXPECT_EQ(sheet->txt常用流量->text(), QStringLiteral("4"));
    // The phase list takes no typed key.
    QSignalSpy phaseRefused(sheet->cbo流体, &SheetComboBox::keyRefused);
    sheet->cbo流体->setFocus();
    QTest::keyClicks(sheet->cbo流体, QStringLiteral("x"));
    EXPECT_EQ(phaseRefused.count(), 1);
    EXPECT_EQ(sheet->cbo流体->currentIndex(), 0);

    // Gives focus to a widget, presses Return, and returns the widget that then has the focus.
    auto enterFrom = [](QWidget *w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(enterFrom(sheet->txtTagNo), sheet->txt用途);
    EXPECT_EQ(enterFrom(sheet->txt用途), sheet->cbo流体);
    EXPECT_EQ(enterFrom(sheet->cbo流体), sheet->txt目盛流量);
    // Return from the temperature moves to the density and records the density in gPropRequest as
    // the property asked for.
    EXPECT_EQ(enterFrom(sheet->txt温度), sheet->txt密度);
    EXPECT_EQ(gPropRequest, QStringLiteral("密度"));
    EXPECT_EQ(enterFrom(sheet->cbo圧力単位), sheet->txt圧力);
    // After the viscosity by phase.
    EXPECT_EQ(enterFrom(sheet->txt粘性係数), sheet->cbo計器型式);
    sheet->cbo流体->select(kPhaseGas);
    EXPECT_EQ(enterFrom(sheet->txt粘性係数), sheet->txt相対湿度);
    // With no humidity Return skips the disabled vapour-pressure box and goes to the deviation
    // factor; once a humidity is typed it goes to the vapour-pressure box.
    EXPECT_EQ(enterFrom(sheet->txt相対湿度), sheet->txt偏差係数);
    sheet->txt相対湿度->setText(QStringLiteral("50"));
    EXPECT_EQ(enterFrom(sheet->txt相対湿度), sheet->txt飽和水蒸気圧);
    EXPECT_EQ(gPropRequest, QStringLiteral("飽和水蒸気圧"));
    sheet->cbo流体->select(kPhaseSteam);
    EXPECT_EQ(enterFrom(sheet->txt粘性係数), sheet->txt比熱比);
    EXPECT_EQ(gPropRequest, QStringLiteral("比熱比"));
    EXPECT_EQ(enterFrom(sheet->txt比熱比), sheet->cbo計器型式);
    // Return from the model list wraps round to the tag number.
    EXPECT_EQ(enterFrom(sheet->cbo計器型式), sheet->txtTagNo);
}

// A dry gas carries no water vapour: above the critical temperature of water
// it calculates without the vapour density's range message, which a humid
// gas still meets.
TEST_F(IntegralSheetTest, OnlyAHumidGasAsksForTheWaterVapourDensity)
{
    typeWaterCase();
    sheet->cbo計器型式->select(3);
    sheet->cbo流体->select(kPhaseGas);
    sheet->cbo流量単位G->select(0);
    sheet->cbo密度単位G->select(0);
    // A gas at 400 with model entry 3; the first calculation has no humidity.
    type(sheet->txt温度, QStringLiteral("400"));
    type(sheet->txt密度, QStringLiteral("1.293"));
    type(sheet->txt粘性係数, QStringLiteral("0.033"));
    type(sheet->txt偏差係数, QStringLiteral("1"));
    type(sheet->txt比熱比, QStringLiteral("1.4"));
    sheet->cmd計算->click();
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    EXPECT_FALSE(sheet->lblDPmm[0]->text().isEmpty());

    // With humidity and vapour pressure added, the next calculation raises the vapour density's
    // temperature-range message.
    type(sheet->txt相対湿度, QStringLiteral("50"));
    type(sheet->txt飽和水蒸気圧, QStringLiteral("1"));
    sheet->cmd計算->click();
    EXPECT_TRUE(messages().contains(QStringLiteral("飽和水蒸気密度推算式の適用温度範囲は 373.946℃以下です。")))
        << messages().join(u'|').toStdString();
}

TEST_F(IntegralSheetTest, WaterCaseTypedInAndCalculated)
{
    typeWaterCase();
    sheet->cmd計算->click();
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    // One "mm|kPa" entry per orifice row: a message fills both columns, numbers appear without
    // separators, and the seventh row is empty for this six-orifice model.
    EXPECT_EQ(grid(), (QStringList {QStringLiteral("差圧過大|差圧過大"), QStringLiteral("差圧過大|差圧過大"),
                                    QStringLiteral("12095|118.60"), QStringLiteral("1573|15.43"),
                                    QStringLiteral("Range外|Range外"), QStringLiteral("Range外|Range外"),
                                    QStringLiteral("|")}));
    // Message cells are centred with colour value 255; number cells are right-aligned with colour
    // value 0.
    EXPECT_EQ(sheet->lblDPmm[0]->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(BgrFromColor(sheet->lblDPmm[0]->palette().color(QPalette::WindowText)), 255);
    EXPECT_EQ(sheet->lblDPkPa[3]->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(BgrFromColor(sheet->lblDPkPa[3]->palette().color(QPalette::WindowText)), 0);
    EXPECT_EQ(sheet->Label10->text(), QStringLiteral("伝送器0 500-21000mmH2O"));

    // The first orifice is chosen and detailed.
    EXPECT_TRUE(sheet->cboOrificeNo->isEnabled());
    EXPECT_EQ(sheet->cboOrificeNo->currentIndex(), 0);
    EXPECT_EQ(sheet->lbl差圧結果[0]->text(), QStringLiteral("975,055"));
    EXPECT_EQ(BgrFromColor(sheet->lbl差圧結果[0]->palette().color(QPalette::WindowText)), 255);
    // Entry 3 details the fourth row, whose 1573 and 15.43 from the grid come back here with
    // separators.
    sheet->cboOrificeNo->select(3);
    EXPECT_EQ(sheet->lblNorReynolds->text(), QStringLiteral("5,664"));
    EXPECT_EQ(sheet->lblKaf->text(), QStringLiteral("1.000"));
    EXPECT_EQ(sheet->lbl水相当流量->text(), QStringLiteral("1.000"));
    // The air-equivalent flow stays empty for a liquid.
    EXPECT_EQ(sheet->lbl空気相当流量->text(), QString());
    EXPECT_EQ(sheet->lbl差圧結果[0]->text(), QStringLiteral("1,573"));
    EXPECT_EQ(sheet->lbl差圧結果[1]->text(), QStringLiteral("15.43"));
    EXPECT_EQ(BgrFromColor(sheet->lbl差圧結果[1]->palette().color(QPalette::WindowText)), 0);
    EXPECT_EQ(sheet->lbl永久圧損[0]->text(), QStringLiteral("1,292"));
    EXPECT_EQ(sheet->lbl永久圧損[1]->text(), QStringLiteral("12.67"));
    EXPECT_TRUE(sink.requests().empty());

    // An edit clears them; the selector then details the current inputs.
    type(sheet->txt常用流量, QStringLiteral("0"));
    EXPECT_EQ(grid(), QStringList(7, QStringLiteral("|")));
    EXPECT_TRUE(sheet->lbl差圧結果[0]->text().isEmpty());
    EXPECT_TRUE(sheet->lblKaf->text().isEmpty());
    EXPECT_FALSE(sheet->resultsShown());
    // The selector stays enabled after the clear, and a choice checks the current inputs, which is
    // how the flow message below arises.
    EXPECT_TRUE(sheet->cboOrificeNo->isEnabled());
    // 400 kg/h normal flow is above 60 kg/h scale.
    sheet->cboOrificeNo->select(3);
    EXPECT_EQ(sink.lastText(), QStringLiteral("常用流量が最大目盛流量を超えています"));
}

TEST_F(IntegralSheetTest, RunTimeFailureKeepsItsRowsUntilTheNextEdit)
{
    typeWaterCase();
    // A Kaf fit of No.4 that turns negative stops the run at row 3.
    const float saved = gInteKafCoef(0, 3, 2);
    gInteKafCoef(0, 3, 2) = -1.0f;
    sheet->cmd計算->click();
    gInteKafCoef(0, 3, 2) = saved;
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_TRUE(sink.requests()[0].text.endsWith(QStringLiteral("\nデータを見直してください。")));
    // Rows calculated before the failure stay, the failing row and later ones are empty, and the
    // selector is off while the results count as shown.
    EXPECT_EQ(grid().mid(0, 4), (QStringList {QStringLiteral("差圧過大|差圧過大"), QStringLiteral("差圧過大|差圧過大"),
                                              QStringLiteral("12095|118.60"), QStringLiteral("|")}));
    EXPECT_FALSE(sheet->cboOrificeNo->isEnabled());
    EXPECT_TRUE(sheet->resultsShown());
    // The next edit clears the rows left by the failed run.
    type(sheet->txt温度, QStringLiteral("5"));
    EXPECT_EQ(grid(), QStringList(7, QStringLiteral("|")));

    // An empty density is named before the run.
    sink.clear();
    // An empty density stops the calculation with a message and leaves the grid empty.
    sheet->txt密度->clear();
    sheet->cmd計算->click();
    EXPECT_EQ(sink.lastText(), QStringLiteral("密度を入力してください。"));
    EXPECT_EQ(grid(), QStringList(7, QStringLiteral("|")));

    // Steam through model 0 is refused before anything is read.
    sink.clear();
    // Steam with the liquid case's model is refused with one message under the sheet's title.
    sheet->cbo流体->select(kPhaseSteam);
    sheet->cmd計算->click();
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(sink.lastText(), QStringLiteral("選択した伝送器型式はスチームに適用できません。"));
    EXPECT_EQ(sink.requests()[0].title, QStringLiteral("Integral Orifice"));
}

TEST_F(IntegralSheetTest, EmptyBoxesAreNamedBeforeTheCalculation)
{
    // A liquid needs the flows, the density and the viscosity.
    ExpectEmptyBoxesNamedInTurn(sheet->cmd計算, sink,
                                {{sheet->txt目盛流量, QStringLiteral("目盛流量"), QStringLiteral("60")},
                                 {sheet->txt常用流量, QStringLiteral("常用流量"), QStringLiteral("40")},
                                 {sheet->txt密度, QStringLiteral("密度"), QStringLiteral("1000")},
                                 {sheet->txt粘性係数, QStringLiteral("粘性係数"), QStringLiteral("1")}});
    sink.clear();
    sheet->cmd計算->click();
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    EXPECT_TRUE(sheet->resultsShown());

    // A gas its deviation factor too, and through model 1 its κ; the
    // orifice selector names them as the button does.
    sheet->cbo流体->select(kPhaseGas);
    sheet->cbo計器型式->select(3);
    sheet->txt密度->setText(QStringLiteral("1.293"));
    sheet->txt粘性係数->setText(QStringLiteral("0.018"));
    ExpectEmptyBoxesNamedInTurn(sheet->cmd計算, sink,
                                {{sheet->txt偏差係数, QStringLiteral("偏差係数"), QStringLiteral("1")},
                                 {sheet->txt比熱比, QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ指数"), QStringLiteral("1.4")}});
    // Its expansion factor divides by κ − 1.
    sheet->txt比熱比->setText(QStringLiteral("1"));
    sink.clear();
    sheet->cmd計算->click();
    EXPECT_EQ(sink.texts(), QStringList {QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ指数は1より大きい値を入力してください。")});
    EXPECT_EQ(QApplication::focusWidget(), sheet->txt比熱比);
    sheet->txt比熱比->setText(QStringLiteral("1.4"));
    sink.clear();
    sheet->cmd計算->click();
    ASSERT_TRUE(sheet->cboOrificeNo->isEnabled());
    // After a successful calculation the deviation factor is cleared; choosing an orifice runs the
    // same empty-box check as the button and moves the focus to that box.
    sheet->txt偏差係数->clear();
    sink.clear();
    sheet->cboOrificeNo->select(1);
    EXPECT_EQ(sink.texts(), QStringList {QStringLiteral("偏差係数を入力してください。")});
    EXPECT_EQ(QApplication::focusWidget(), sheet->txt偏差係数);

    // Steam through a model that cannot take it hears that first.
    sheet->cbo流体->select(kPhaseSteam);
    sheet->cbo計器型式->select(0);
    sink.clear();
    sheet->cmd計算->click();
    EXPECT_EQ(sink.texts(), QStringList {QStringLiteral("選択した伝送器型式はスチームに適用できません。")});
}

TEST_F(IntegralSheetTest, PressureAtOrBelowAbsoluteZeroIsRefusedByName)
{
    typeWaterCase();
    sheet->cbo圧力単位->select(0);
    // Both values are at or below absolute zero in pressure unit entry 0 and are refused by name.
    for (const char *kPaG : {"-200", "-101.33"}) {
        sheet->txt圧力->setText(QString::fromUtf8(kPaG));
        // The focus is moved away first, so the focus check proves the refusal moved it to the
        // pressure box.
        sheet->txtTagNo->setFocus();
        sink.clear();
        sheet->cmd計算->click();
        EXPECT_EQ(sink.texts(), QStringList {QStringLiteral("圧力は絶対圧で0より大きい値を入力してください。")}) << kPaG;
        EXPECT_EQ(sink.requests().back().title, QStringLiteral("Integral Orifice"));
        // A refused pressure leaves the grid empty and no results shown.
        EXPECT_EQ(grid(), QStringList(7, QStringLiteral("|"))) << kPaG;
        EXPECT_FALSE(sheet->resultsShown());
        EXPECT_EQ(QApplication::focusWidget(), sheet->txt圧力) << kPaG;
    }
    // Just above absolute zero the orifices are judged again.
    sheet->txt圧力->setText(QStringLiteral("-100"));
    sink.clear();
    sheet->cmd計算->click();
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    EXPECT_TRUE(sheet->resultsShown());
}

TEST_F(IntegralSheetTest, InitialiseEmptiesEveryBox)
{
    typeWaterCase();
    sheet->cbo流体->select(kPhaseGas);
    sheet->txt相対湿度->setText(QStringLiteral("50"));
    sheet->txt飽和水蒸気圧->setText(QStringLiteral("0.1"));
    sheet->txt偏差係数->setText(QStringLiteral("1"));
    sheet->txt比熱比->setText(QStringLiteral("1.4"));
    sheet->cmdデータ消去->click();
    // Every text box is emptied, the gas-only ones included, and the focus returns to the tag
    // number.
    for (const SheetTextBox *box : sheet->findChildren<SheetTextBox *>())
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), sheet->txtTagNo);
    // The lists stay.
    EXPECT_EQ(sheet->cbo流体->currentIndex(), kPhaseGas);
    EXPECT_EQ(sheet->cbo圧力単位->currentIndex(), 2);
}
