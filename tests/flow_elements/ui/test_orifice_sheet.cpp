// The orifice sheet as the user drives it: keys, the Enter chain, the tag
// number's byte limit, the phase, humidity and mode switches, the
// estimations and the calculate button.

#include "orifice_sheet_fixture.h"

#include "../orifice_fixture.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "common/shift_jis.h"
#include "flow_elements/orifice_result_texts.h"
#include "flow_elements/orifice_solver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using OrificeSheetKeys = OrificeSheetTest;
using OrificeSheetSwitches = OrificeSheetTest;
using OrificeSheetEstimates = OrificeSheetTest;
using OrificeSheetCalculation = OrificeSheetTest;

// Each box filters typed characters against its own set. A refused key leaves the text unchanged
// and emits keyRefused exactly once.
TEST_F(OrificeSheetKeys, NumericBoxesTakeOnlyTheirCharacters)
{
    struct Case {
        SheetTextBox *box;
        QString key;
        bool accepted;
    };
    // In these cases a minus passes only in the pressure and temperature boxes, a slash passes in
    // the density and design-dp boxes, the service box takes a letter, and a kana is refused in a
    // numeric box.
    const Case cases[] = {
        {sheet->txt目盛流量, QStringLiteral("-"), false}, {sheet->txt密度, QStringLiteral("-"), false},
        {sheet->txt密度, QStringLiteral("/"), true},      {sheet->txt設計差圧, QStringLiteral("/"), true},
        {sheet->txt圧力, QStringLiteral("-"), true},      {sheet->txt温度, QStringLiteral("-"), true},
        {sheet->txt温度, QStringLiteral("a"), false},     {sheet->txt常用流量, QStringLiteral(","), false},
        {sheet->txt絞り径, QStringLiteral("7"), true},    {sheet->txt用途, QStringLiteral("a"), true},
        {sheet->txt配管内径, QStringLiteral("あ"), false},
    };
    for (const Case &c : cases) {
        // Starting from "1" lets each check tell an appended key from a refused one.
        c.box->setText(QStringLiteral("1"));
        QSignalSpy refused(c.box, &SheetTextBox::keyRefused);
        type(c.box, c.key);
        EXPECT_EQ(c.box->text(), c.accepted ? QStringLiteral("1") + c.key : QStringLiteral("1"))
            << c.box->objectName().toStdString() << " " << c.key.toStdString();
        EXPECT_EQ(refused.count(), c.accepted ? 0 : 1);
    }

    // Backspace always passes; a paste of foreign characters is refused.
    sheet->txt目盛流量->setText(QStringLiteral("12"));
    sheet->txt目盛流量->setFocus();
    sheet->txt目盛流量->end(false);
    // Backspace at the end removes the last character, so "12" becomes "1".
    QTest::keyClick(sheet->txt目盛流量, Qt::Key_Backspace);
    EXPECT_EQ(sheet->txt目盛流量->text(), QStringLiteral("1"));
    // A paste is judged as a whole: "-5" is rejected entirely, while "25" is appended to give
    // "125".
    QGuiApplication::clipboard()->setText(QStringLiteral("-5"));
    QTest::keySequence(sheet->txt目盛流量, QKeySequence::Paste);
    EXPECT_EQ(sheet->txt目盛流量->text(), QStringLiteral("1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("25"));
    QTest::keySequence(sheet->txt目盛流量, QKeySequence::Paste);
    EXPECT_EQ(sheet->txt目盛流量->text(), QStringLiteral("125"));

    // The element-type and phase lists take no typed key.
    QSignalSpy refused(sheet->cbo流体, &SheetComboBox::keyRefused);
    sheet->cbo流体->setFocus();
    type(sheet->cbo流体, QStringLiteral("気"));
    EXPECT_EQ(sheet->cbo流体->currentIndex(), 0);
    EXPECT_EQ(refused.count(), 1);
}

TEST_F(OrificeSheetKeys, EnterFollowsTheChain)
{
    // Returns the widget holding focus after Return is pressed in the given one.
    auto enterIn = [](QWidget *from) {
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        return QApplication::focusWidget();
    };
    // In each pair, Enter in the first widget moves focus to the second. Unit lists return to
    // their value box, viscosity and κ go on to the bore material in this default liquid phase,
    // and the design dp wraps round to the tag number.
    const std::pair<QWidget *, QWidget *> chain[] = {
        {sheet->txtTagNo, sheet->txt用途},
        {sheet->txt用途, sheet->cbo絞り機構種類},
        {sheet->cbo絞り機構種類, sheet->cbo流体},
        {sheet->cbo流体, sheet->txt目盛流量},
        {sheet->txt目盛流量, sheet->txt常用流量},
        {sheet->txt常用流量, sheet->txt圧力},
        {sheet->cbo圧力単位, sheet->txt圧力},
        {sheet->txt圧力, sheet->txt温度},
        {sheet->txt温度, sheet->txt密度},
        {sheet->txt密度, sheet->txt粘性係数},
        {sheet->txt粘性係数, sheet->cbo絞り部材質},
        {sheet->txt比熱比, sheet->cbo絞り部材質},
        {sheet->cbo絞り部材質, sheet->txt絞り部膨張率},
        {sheet->txt絞り部膨張率, sheet->cbo配管呼称径},
        {sheet->cbo配管呼称径, sheet->cbo配管種類},
        {sheet->cbo配管種類, sheet->cboSchedule},
        {sheet->cboSchedule, sheet->txt配管内径},
        {sheet->txt配管内径, sheet->txt配管線膨張率},
        {sheet->txt配管線膨張率, sheet->txt設計差圧},
        {sheet->txt設計差圧, sheet->txtTagNo},
    };
    for (const auto &[from, to] : chain)
        EXPECT_EQ(enterIn(from), to) << from->objectName().toStdString();

    // The requests that Enter makes on the way into a property box.
    EXPECT_EQ(enterIn(sheet->cbo密度単位L), sheet->txt密度);
    EXPECT_EQ(gPropRequest, QStringLiteral("密度"));
    EXPECT_EQ(enterIn(sheet->txt密度), sheet->txt粘性係数);
    EXPECT_EQ(gPropRequest, QStringLiteral("粘性係数"));

    // By phase: a gas goes on to the humidity, steam to κ with its request.
    selectPhase(1);
    // For a gas, viscosity leads to humidity. An empty humidity skips to the compressibility box;
    // a humidity of 60 leads to vapour pressure and stores 60 in gRelHumidity.
    EXPECT_EQ(enterIn(sheet->txt粘性係数), sheet->txt相対湿度);
    EXPECT_EQ(enterIn(sheet->txt相対湿度), sheet->txt偏差係数);
    EXPECT_EQ(gPropRequest, QStringLiteral("偏差係数"));
    sheet->txt相対湿度->setText(QStringLiteral("60"));
    EXPECT_EQ(enterIn(sheet->txt相対湿度), sheet->txt飽和水蒸気圧);
    EXPECT_EQ(gPropRequest, QStringLiteral("飽和水蒸気圧"));
    EXPECT_EQ(gRelHumidity, 60.0f);
    selectPhase(2);
    EXPECT_EQ(enterIn(sheet->txt粘性係数), sheet->txt比熱比);
    EXPECT_EQ(gPropRequest, QStringLiteral("比熱比"));

    // The other mode leads to the bore; the long-radius nozzle keeps the
    // normal flow in the chain, since the calculation reads it.
    sheet->opt絞り径To差圧->setChecked(true);
    EXPECT_EQ(enterIn(sheet->txt配管線膨張率), sheet->txt絞り径);
    EXPECT_EQ(enterIn(sheet->txt絞り径), sheet->txtTagNo);
    // Type 6 keeps the normal-flow box in the chain.
    sheet->cbo絞り機構種類->select(6);
    EXPECT_EQ(enterIn(sheet->txt目盛流量), sheet->txt常用流量);
}

TEST_F(OrificeSheetKeys, TagNumberStopsAt26Bytes)
{
    // The limit is counted in Shift-JIS bytes via ShiftJis::byteLength, not in characters.
    TagNoBox *tag = sheet->txtTagNo;
    const QString ascii26 = QStringLiteral("FT-1234567890123456789012X");
    ASSERT_EQ(ascii26.size(), 26);
    // The 27th ASCII character is dropped.
    type(tag, ascii26 + QStringLiteral("Z"));
    EXPECT_EQ(tag->text(), ascii26);
    QTest::keyClick(tag, Qt::Key_Backspace);
    EXPECT_EQ(tag->text(), ascii26.left(25));

    // A double-byte character at 25 bytes goes in whole; the next key not.
    type(tag, QStringLiteral("流"));
    EXPECT_EQ(ShiftJis::byteLength(tag->text()), 27);
    type(tag, QStringLiteral("1"));
    EXPECT_EQ(tag->text(), ascii26.left(25) + QStringLiteral("流"));

    // Pasted and input-method text is cut at the limit as it arrives.
    tag->clear();
    // "FE-" plus 30 nines makes 33 bytes. The paste is cut to 26 bytes, which is "FE-" plus 23
    // nines.
    QGuiApplication::clipboard()->setText(QStringLiteral("FE-") + QString(30, u'9'));
    QTest::keySequence(tag, QKeySequence::Paste);
    EXPECT_EQ(tag->text(), QStringLiteral("FE-") + QString(23, u'9'));
    tag->setText(QStringLiteral("FE-"));
    tag->end(false);
    QInputMethodEvent commit;
    // The commit string adds 15 two-byte characters after the 3 bytes of "FE-". The 12th character
    // starts at byte 25 and is kept whole, giving 27 bytes, and the remaining three are dropped.
    commit.setCommitString(QStringLiteral("流量計流量計流量計流量計流量計"));
    QApplication::sendEvent(tag, &commit);
    EXPECT_EQ(tag->text(), QStringLiteral("FE-流量計流量計流量計流量計"));
    EXPECT_EQ(ShiftJis::byteLength(tag->text()), 27);
}

// A phase switch enables the boxes that phase uses, swaps the flow-unit lists and empties the
// entries the new phase drops.
TEST_F(OrificeSheetSwitches, PhaseSwitchClearsThePhaseBoxes)
{
    selectPhase(1);
    EXPECT_TRUE(sheet->txt相対湿度->isEnabled());
    EXPECT_TRUE(sheet->txt偏差係数->isEnabled());
    // The vapour-pressure box stays disabled until the relative humidity is nonzero.
    EXPECT_FALSE(sheet->txt飽和水蒸気圧->isEnabled());
    EXPECT_TRUE(sheet->cbo流量単位G->isVisibleTo(sheet.get()));
    EXPECT_FALSE(sheet->cbo流量単位L->isVisibleTo(sheet.get()));
    EXPECT_EQ(sheet->cbo粘性係数単位->toolTip(), QStringLiteral("[cst]はサポートしていません"));
    EXPECT_EQ(gFluidPhase, 1);

    // Humidity shows the basis options and opens the vapour-pressure box.
    sheet->txt相対湿度->setText(QStringLiteral("50"));
    EXPECT_TRUE(sheet->optWetBase->isVisibleTo(sheet.get()));
    EXPECT_TRUE(sheet->txt飽和水蒸気圧->isEnabled());
    sheet->txt飽和水蒸気圧->setText(QStringLiteral("0.02"));
    sheet->txt偏差係数->setText(QStringLiteral("0.98"));
    sheet->txt比熱比->setText(QStringLiteral("1.4"));
    // A humidity of 0 hides the basis options, disables and empties the vapour pressure, and sets
    // gRelHumidity to 0.
    sheet->txt相対湿度->setText(QStringLiteral("0"));
    EXPECT_FALSE(sheet->optWetBase->isVisibleTo(sheet.get()));
    EXPECT_FALSE(sheet->txt飽和水蒸気圧->isEnabled());
    EXPECT_TRUE(sheet->txt飽和水蒸気圧->text().isEmpty());
    EXPECT_EQ(gRelHumidity, 0.0f);
    sheet->txt相対湿度->setText(QStringLiteral("50"));
    sheet->txt飽和水蒸気圧->setText(QStringLiteral("0.02"));

    // To gas again: nothing is emptied.
    selectPhase(1);
    EXPECT_EQ(sheet->txt偏差係数->text(), QStringLiteral("0.98"));
    EXPECT_EQ(sheet->txt相対湿度->text(), QStringLiteral("50"));

    // Steam keeps κ only; liquid none of the four.
    selectPhase(2);
    EXPECT_TRUE(sheet->txt相対湿度->text().isEmpty());
    EXPECT_TRUE(sheet->txt飽和水蒸気圧->text().isEmpty());
    EXPECT_TRUE(sheet->txt偏差係数->text().isEmpty());
    EXPECT_EQ(sheet->txt比熱比->text(), QStringLiteral("1.4"));
    EXPECT_TRUE(sheet->txt比熱比->isEnabled());
    selectPhase(0);
    EXPECT_TRUE(sheet->txt比熱比->text().isEmpty());
    EXPECT_FALSE(sheet->txt比熱比->isEnabled());

    // A gas viscosity list refuses cSt.
    selectPhase(1);
    sheet->cbo粘性係数単位->select(2);
    EXPECT_EQ(sheet->cbo粘性係数単位->currentIndex(), 1);
    EXPECT_EQ(gViscUnit, 1);
}

TEST_F(OrificeSheetSwitches, ModeSwitchAndTitle)
{
    EXPECT_TRUE(sheet->txt設計差圧->isVisibleTo(sheet.get()));
    EXPECT_FALSE(sheet->txt絞り径->isVisibleTo(sheet.get()));
    sheet->opt絞り径To差圧->setChecked(true);
    // Choosing the bore-to-dp option sets gBoreFromDP to false.
    EXPECT_FALSE(gBoreFromDP);
    EXPECT_TRUE(sheet->txt絞り径->isVisibleTo(sheet.get()));
    EXPECT_TRUE(sheet->lbl差圧結果R->isVisibleTo(sheet.get()));
    EXPECT_FALSE(sheet->cbo設計差圧単位->isVisibleTo(sheet.get()));
    // The radio button's object name uses an arrow character, while the member spells it "To".
    EXPECT_EQ(sheet->findChild<QRadioButton *>(QStringLiteral("opt絞り径→差圧")), sheet->opt絞り径To差圧);

    EXPECT_EQ(sheet->lblタイトル[0]->text(), QStringLiteral("ORIFICE PLATE CALCULATION"));
    // The nozzle heading of type 5 is checked in lblタイトル[1], the headings of types 0 and 10 in
    // lblタイトル[0].
    sheet->cbo絞り機構種類->select(5);
    EXPECT_EQ(gElementType, 5);
    EXPECT_EQ(sheet->lblタイトル[1]->text(), QStringLiteral("FLOW NOZZLE CALCULATION"));
    sheet->cbo絞り機構種類->select(10);
    EXPECT_EQ(sheet->lblタイトル[0]->text(), QStringLiteral("VENTURI TUBE CALCULATION"));
}

// Steam at atmospheric pressure: double-clicking the temperature fills the saturation temperature
// in the chosen unit, and estimations below a temperature bound refuse with a message.
TEST_F(OrificeSheetEstimates, SteamSaturationAndTheTemperatureMargin)
{
    selectPhase(2);
    sheet->cbo圧力単位->select(2); // kgf/cm2G: 0 is the atmosphere
    sheet->txt圧力->setText(QStringLiteral("0"));
    // A gauge reading of 0 in this unit becomes 1.03323 absolute in gPress.
    EXPECT_DOUBLE_EQ(gPress.value(), 1.03323);

    // Saturation at 1.03323 is expected as 100 for unit 0, 373.15 for unit 1 and 212 for unit 2.
    const QString expected[] = {QStringLiteral("100"), QStringLiteral("373.15"), QStringLiteral("212")};
    for (int unit = 0; unit < 3; ++unit) {
        sheet->cbo温度単位->select(unit);
        doubleClick(sheet->txt温度);
        EXPECT_EQ(sheet->txt温度->text(), expected[unit]) << unit;
    }
    EXPECT_NEAR(gTempC.value(), 100.0, 1e-9);

    sheet->cbo温度単位->select(0);
    // 96.9 °C still estimates a density, while 96.8 °C draws the "too low" message and leaves the
    // box empty.
    sheet->txt温度->setText(QStringLiteral("96.9"));
    doubleClick(sheet->txt密度);
    EXPECT_EQ(gPropRequest, QStringLiteral("密度"));
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    EXPECT_FALSE(sheet->txt密度->text().isEmpty());

    sheet->txt密度->clear();
    sheet->txt温度->setText(QStringLiteral("96.8"));
    doubleClick(sheet->txt密度);
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(sink.requests()[0].text, QStringLiteral("温度が低すぎます。"));
    EXPECT_EQ(sink.requests()[0].title, QStringLiteral("蒸気密度推算"));
    EXPECT_TRUE(sheet->txt密度->text().isEmpty());
    // The viscosity estimation below the bound reports under its own title.
    doubleClick(sheet->txt粘性係数);
    EXPECT_EQ(sink.requests().back().title, QStringLiteral("蒸気粘性係数推算"));

    // At 180 °C the viscosity switches a cSt list to cP before it estimates.
    sheet->txt温度->setText(QStringLiteral("180"));
    sheet->cbo粘性係数単位->select(2);
    doubleClick(sheet->txt粘性係数);
    EXPECT_EQ(sheet->cbo粘性係数単位->currentIndex(), 1);
    EXPECT_FALSE(sheet->txt粘性係数->text().isEmpty());
}

// A property label acts as a trigger for its box, but only while the box is enabled.
TEST_F(OrificeSheetEstimates, PipeLookUpsLabelsAndInitialising)
{
    // Clicking the label of a disabled box does nothing.
    gPropRequest = QStringLiteral("密度");
    QTest::mouseClick(sheet->lbl偏差係数, Qt::LeftButton);
    EXPECT_EQ(gPropRequest, QStringLiteral("密度"));

    // No schedule: "0" without a message.
    sheet->cbo配管呼称径->select(12);
    EXPECT_TRUE(sink.requests().empty());
    QTest::mouseClick(sheet->lbl配管内径, Qt::LeftButton);
    EXPECT_EQ(sheet->txt配管内径->text(), QStringLiteral("0"));
    EXPECT_TRUE(sink.requests().empty());

    // 4 in schedule 40: 114.3 − 2 × 6.0 (JIS G 3454).
    sheet->cboSchedule->select(7);
    // The expected text formats the same float expression through PlainNumberText, so rounding
    // matches the sheet's own formatting.
    EXPECT_EQ(sheet->txt配管内径->text(), PlainNumberText(114.3f - 2.0f * 6.0f));

    // "初期化": every box emptied, pipe 2-1/2 in carbon steel schedule 40
    // looked up again.
    sheet->txt目盛流量->setText(QStringLiteral("100"));
    sheet->txtTagNo->setText(QStringLiteral("FE-1"));
    sheet->txt温度->setText(QStringLiteral("20"));
    // The clear button empties the boxes and restores the default pipe selection, with its
    // diameter looked up again.
    sheet->cmdデータ消去->click();
    EXPECT_TRUE(sheet->txt目盛流量->text().isEmpty());
    EXPECT_TRUE(sheet->txtTagNo->text().isEmpty());
    EXPECT_EQ(sheet->cbo配管呼称径->currentIndex(), 10);
    EXPECT_EQ(sheet->cbo配管種類->currentIndex(), 0);
    EXPECT_EQ(sheet->cboSchedule->currentIndex(), 7);
    EXPECT_EQ(sheet->txt配管内径->text(), PlainNumberText(gPipeTable(10, 0) - 2.0f * gPipeTable(10, 8)));
    // After clearing, focus returns to the tag box.
    EXPECT_EQ(QApplication::focusWidget(), sheet->txtTagNo);
}

// Shared liquid inputs used by both test files. The calculation test below expects these to match
// LiquidFlangeTaps, so a change here must be made there too.
void TypeLiquidCase(FrmOrifice &sheet)
{
    sheet.txtTagNo->setText(QStringLiteral("FE-101"));
    sheet.txt用途->setText(QStringLiteral("冷却水"));
    sheet.txt目盛流量->setText(QStringLiteral("60000"));
    sheet.txt常用流量->setText(QStringLiteral("48000"));
    sheet.cbo圧力単位->select(2);
    sheet.txt圧力->setText(QStringLiteral("3.96677"));
    sheet.txt温度->setText(QStringLiteral("80"));
    sheet.txt密度->setText(QStringLiteral("971.8"));
    sheet.txt粘性係数->setText(QStringLiteral("0.355"));
    sheet.txt絞り部膨張率->setText(QStringLiteral("16"));
    sheet.txt配管内径->setText(QStringLiteral("102.3"));
    sheet.txt配管線膨張率->setText(QStringLiteral("11"));
    sheet.cbo設計差圧単位->select(1);
    sheet.txt設計差圧->setText(QStringLiteral("2500"));
}

// Compares the sheet with a direct solver run on LiquidFlangeTaps formatted by
// FormatOrificeResults. The texts match only if the typed case and those inputs agree.
TEST_F(OrificeSheetCalculation, TypedLiquidCaseShowsTheCalculation)
{
    TypeLiquidCase(*sheet);
    calculate();
    ASSERT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();

    const OrificeInputs in = LiquidFlangeTaps();
    RecordingMessageSink quiet;
    const OrificeResult expected = RunOrificeCalculation(in);
    ASSERT_TRUE(expected.hasResults);
    // The formatting is given the same dp text "2500" that the sheet holds.
    const OrificeResultTexts texts = FormatOrificeResults(in, expected, 1, QString(), QStringLiteral("2500"));
    EXPECT_EQ(sheet->txt絞り径->text(), texts.boreBox);
    EXPECT_EQ(sheet->lbl絞り径結果R->text(), texts.boreBox);
    EXPECT_EQ(sheet->lbl流出係数R->text(), texts.dischargeCoef);
    // For this case the flow-coefficient label stays empty while the discharge coefficient is
    // shown.
    EXPECT_TRUE(sheet->lbl流量係数R->text().isEmpty());
    EXPECT_EQ(sheet->lbl表示β->text(), texts.beta);
    EXPECT_EQ(sheet->lblMaxReynolds->text(), texts.maxReynolds);
    EXPECT_EQ(sheet->lblNorReynolds->text(), texts.norReynolds);
    EXPECT_EQ(sheet->lbl永久圧損R->text(), texts.permanentLoss);
    // Flange taps show 25.4 on both sides.
    EXPECT_EQ(sheet->lbl上流Tap位置->text(), QStringLiteral("25.4"));
    EXPECT_EQ(sheet->lbl下流Tap位置->text(), QStringLiteral("25.4"));
    EXPECT_TRUE(sheet->lbl使用上限->text().isEmpty());
    EXPECT_FALSE(sheet->lbl使用下限->text().isEmpty());
    EXPECT_EQ(sheet->lbl永久圧損単位->text(), QStringLiteral("mmH2O"));
    EXPECT_EQ(sheet->standardFlag(), QStringLiteral("1"));

    // Typing in the dp, bore, tag and service boxes keeps the results; any
    // other entry clears them.
    for (SheetTextBox *box : {sheet->txt設計差圧, sheet->txt絞り径, static_cast<SheetTextBox *>(sheet->txtTagNo),
                              sheet->txt用途}) {
        box->setText(box->text() + QStringLiteral("1"));
        EXPECT_FALSE(sheet->lbl表示β->text().isEmpty()) << box->objectName().toStdString();
    }
    sheet->txt圧力->setText(QStringLiteral("4"));
    EXPECT_TRUE(sheet->lbl表示β->text().isEmpty());
    EXPECT_TRUE(sheet->lblMaxReynolds->text().isEmpty());
    EXPECT_FALSE(sheet->lbl上流Tap位置->text().isEmpty());
}

TEST_F(OrificeSheetCalculation, FailuresShowTheirTextAndNoResults)
{
    // What no check foresees: the pipe shrinks to nothing at -80 °C with an
    // expansion coefficient of 10000 × 1E-6, and the Reynolds number divides
    // by its diameter.
    TypeLiquidCase(*sheet);
    sheet->txt温度->setText(QStringLiteral("-80"));
    sheet->txt配管線膨張率->setText(QStringLiteral("10000"));
    calculate();
    ASSERT_EQ(sink.requests().size(), 1u);
    // The division-by-zero text carries the generic review line and a warning icon, and no results
    // are shown.
    EXPECT_EQ(sink.requests()[0].text, QStringLiteral("0 で除算しました。\nデータを見直してください。"));
    EXPECT_EQ(sink.requests()[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(sheet->lblMaxReynolds->text().isEmpty());

    // The normal flow above the scale flow stops the calculation.
    sink.clear();
    TypeLiquidCase(*sheet);
    // 60000.1 exceeds the scale flow of 60000 set by TypeLiquidCase by only 0.1, and that is
    // enough to stop the calculation.
    sheet->txt常用流量->setText(QStringLiteral("60000.1"));
    calculate();
    EXPECT_EQ(messages(), QStringList {QStringLiteral("常用流量が最大目盛流量を超えています")});
    EXPECT_TRUE(sheet->lbl表示β->text().isEmpty());

    // A humid gas without vapour pressure does not calculate; a gas without
    // compressibility is taken with 1 after a message.
    sink.clear();
    sheet->txt常用流量->setText(QStringLiteral("48000"));
    selectPhase(1);
    // Switching to gas keeps the other typed values; a humidity of 50 without a vapour pressure is
    // then refused.
    sheet->txt相対湿度->setText(QStringLiteral("50"));
    calculate();
    EXPECT_EQ(messages(), QStringList {QStringLiteral("飽和蒸気圧力が入力されていません")});
    sink.clear();
    // With the humidity cleared, the missing compressibility is filled with 1 after a message, and
    // the calculation goes on.
    sheet->txt相対湿度->clear();
    sheet->txt比熱比->setText(QStringLiteral("1.4"));
    calculate();
    ASSERT_FALSE(sink.requests().empty());
    EXPECT_EQ(sink.requests()[0].text, QStringLiteral("偏差係数が入力されていないので\n1として計算します"));
    EXPECT_EQ(sheet->txt偏差係数->text(), QStringLiteral("1"));
}

// A dry gas carries no water vapour: above the critical temperature of water
// it calculates without the vapour density's range message, which a humid
// gas still meets.
TEST_F(OrificeSheetCalculation, OnlyAHumidGasAsksForTheWaterVapourDensity)
{
    // Starts from the liquid inputs and turns them into a gas at 400 °C, which is above the
    // 373.946 °C named in the range message.
    TypeLiquidCase(*sheet);
    selectPhase(kPhaseGas);
    sheet->cbo流量単位G->select(0);
    sheet->cbo密度単位G->select(0);
    sheet->txt目盛流量->setText(QStringLiteral("3000"));
    sheet->txt常用流量->setText(QStringLiteral("2400"));
    sheet->txt温度->setText(QStringLiteral("400"));
    sheet->txt密度->setText(QStringLiteral("1.293"));
    sheet->txt粘性係数->setText(QStringLiteral("0.033"));
    sheet->txt偏差係数->setText(QStringLiteral("1"));
    sheet->txt比熱比->setText(QStringLiteral("1.4"));
    calculate();
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'|').toStdString();
    EXPECT_FALSE(sheet->lbl表示β->text().isEmpty());

    // Any nonzero humidity brings in the water-vapour density and with it the range message.
    sheet->txt相対湿度->setText(QStringLiteral("50"));
    sheet->txt飽和水蒸気圧->setText(QStringLiteral("1"));
    calculate();
    EXPECT_TRUE(messages().contains(QStringLiteral("飽和水蒸気密度推算式の適用温度範囲は 373.946℃以下です。")))
        << messages().join(u'|').toStdString();
}

TEST_F(OrificeSheetCalculation, ActivationAndClosingReachTheHooks)
{
    QString activeForm;
    QString activeType;
    QString closedType;
    OrificeSheetHooks hooks;
    // The hooks record the form name and type on activation and the type on close.
    hooks.activated = [&](const QString &form, const QString &type) {
        activeForm = form;
        activeType = type;
    };
    hooks.unloaded = [&](const QString &type) { closedType = type; };
    SetOrificeSheetHooks(hooks);
    selectPhase(2);
    // gFluidPhase is reset to 0, so the check after activation shows that the sheet writes its own
    // phase 2 back.
    gFluidPhase = 0;
    sheet->Form_Activate();
    EXPECT_EQ(activeForm, QStringLiteral("frmOrifice"));
    EXPECT_EQ(activeType, QStringLiteral("\u22BFP Flow"));
    EXPECT_EQ(gFluidPhase, 2);
    sheet->close();
    EXPECT_EQ(closedType, QStringLiteral("\u22BFP Flow"));
}

TEST_F(OrificeSheetSwitches, NumberBeyondRangeTypedIntoABoxIsTakenQuietly)
{
    // 400 digits: more than a double holds, yet every key passes the filter.
    const QString huge = QStringLiteral("1") + QString(400, u'0');
    selectPhase(1);
    for (SheetTextBox *box : {sheet->txt圧力, sheet->txt温度, sheet->txt密度, sheet->txt偏差係数, sheet->txt比熱比,
                              sheet->txt相対湿度}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_NO_THROW(box->setText(huge));
        EXPECT_NO_THROW(box->setText(QStringLiteral("1")));
    }
    sheet->txt相対湿度->setText(QStringLiteral("50"));
    // The vapour-pressure box only accepts text once a humidity is set.
    EXPECT_NO_THROW(sheet->txt飽和水蒸気圧->setText(huge));
    EXPECT_NO_THROW(sheet->cbo密度単位G->select(1));
    // Enter on a huge humidity still leaves the vapour-pressure box enabled.
    sheet->txt相対湿度->setText(huge);
    EXPECT_NO_THROW(QTest::keyClick(sheet->txt相対湿度, Qt::Key_Return));
    EXPECT_TRUE(sheet->txt飽和水蒸気圧->isEnabled());

    // The calculation reads the boxes again and reports the number.
    for (SheetTextBox *box : {sheet->txt目盛流量, sheet->txt常用流量, sheet->txt粘性係数, sheet->txt配管内径,
                              sheet->txt設計差圧})
        box->setText(QStringLiteral("100"));
    // The other required boxes hold 100, so the oversized pressure is what the calculation
    // reports, ending with the review line.
    sheet->txt圧力->setText(huge);
    calculate();
    ASSERT_FALSE(sink.requests().empty());
    EXPECT_TRUE(sink.requests().back().text.endsWith(QStringLiteral("\nデータを見直してください。")));
}

TEST_F(OrificeSheetSwitches, ActivationPutsTheSheetsConditionsBackIntoTheBlock)
{
    TypeLiquidCase(*sheet);
    calculate();
    const QString coefficient = sheet->lbl流出係数R->text();
    ASSERT_FALSE(coefficient.isEmpty());
    const double press = gPress.value();
    const double tempC = gTempC.value();
    const std::int16_t pressUnit = gPressUnit;

    // Another sheet in multi-window mode fills the shared block with its own
    // conditions; estimations on this sheet must not use them.
    gPress = press + 50.0;
    gTempC = tempC + 200.0;
    gTempK = tempC + 473.15;
    gPressUnit = std::int16_t(pressUnit + 1);

    sheet->Form_Activate();

    EXPECT_DOUBLE_EQ(gPress.value(), press);
    EXPECT_DOUBLE_EQ(gTempC.value(), tempC);
    // Activation recomputes gTempK from the sheet's temperature as tempC + 273.15 rather than
    // copying the shared value.
    EXPECT_DOUBLE_EQ(gTempK.value(), tempC + 273.15);
    EXPECT_EQ(gPressUnit, pressUnit);
    EXPECT_EQ(sheet->lbl流出係数R->text(), coefficient) << "activation keeps the results";
}

TEST_F(OrificeSheetCalculation, EmptyOrZeroRequiredBoxesAreNamedBeforeTheCalculation)
{
    // Each case gives the element type, a member pointer to the box, the text to put in it and the
    // one expected message. An empty box draws "enter", while "0" or "0.0" draws "greater than 0".
    struct Case {
        std::int16_t elementType;
        SheetTextBox *FrmOrifice::*box;
        const char *text;
        const char *message;
    };
    const Case cases[] = {
        {0, &FrmOrifice::txt常用流量, "", "常用流量を入力してください。"},
        {0, &FrmOrifice::txt目盛流量, "0", "目盛流量は0より大きい値を入力してください。"},
        {0, &FrmOrifice::txt設計差圧, "", "設計差圧を入力してください。"},
        {0, &FrmOrifice::txt粘性係数, "0", "粘性係数は0より大きい値を入力してください。"},
        {3, &FrmOrifice::txt密度, "", "密度を入力してください。"},
        {4, &FrmOrifice::txt配管内径, "0.0", "配管内径は0より大きい値を入力してください。"},
        {5, &FrmOrifice::txt常用流量, "", "常用流量を入力してください。"},
        {6, &FrmOrifice::txt粘性係数, "", "粘性係数を入力してください。"},
        {7, &FrmOrifice::txt設計差圧, "0", "設計差圧は0より大きい値を入力してください。"},
        {10, &FrmOrifice::txt密度, "0", "密度は0より大きい値を入力してください。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        sink.clear();
        TypeLiquidCase(*sheet);
        sheet->cbo絞り機構種類->select(c.elementType);
        // Dereferencing the member pointer on the sheet selects this case's box.
        SheetTextBox *box = sheet.get()->*c.box;
        box->setText(QString::fromUtf8(c.text));
        calculate();
        EXPECT_EQ(messages(), QStringList {QString::fromUtf8(c.message)});
        // Focus moves to the box the message names, and no results appear.
        EXPECT_TRUE(box->hasFocus());
        EXPECT_TRUE(sheet->lblMaxReynolds->text().isEmpty());
    }

    // In the other mode the bore is the box the calculation needs.
    sink.clear();
    TypeLiquidCase(*sheet);
    sheet->opt絞り径To差圧->setChecked(true);
    sheet->txt設計差圧->clear();
    calculate();
    EXPECT_EQ(messages(), QStringList {QStringLiteral("絞り径を入力してください。")});
}

TEST_F(OrificeSheetCalculation, NozzlesAndVenturisNeedARatioOfSpecificHeatsAboveOne)
{
    // κ values of 1 and 0.9 are tried with type 0 and with types 5, 7 and 10.
    for (const std::int16_t type : {std::int16_t(0), std::int16_t(5), std::int16_t(7), std::int16_t(10)}) {
        SCOPED_TRACE(type);
        for (const char *kappa : {"1", "0.9"}) {
            sink.clear();
            selectPhase(2);
            TypeLiquidCase(*sheet);
            sheet->cbo絞り機構種類->select(type);
            sheet->txt比熱比->setText(QString::fromUtf8(kappa));
            calculate();
            const bool refused = messages().contains(QStringLiteral("比熱比は1より大きい値を入力してください。"));
            // An orifice's expansibility takes any κ; the isentropic form of
            // the others divides by κ − 1.
            EXPECT_EQ(refused, type >= 5) << kappa << " " << messages().join(u'|').toStdString();
            if (refused) {
                // When κ is refused it is the only message, and focus moves to the κ box.
                EXPECT_EQ(sink.requests().size(), 1u);
                EXPECT_TRUE(sheet->txt比熱比->hasFocus());
            }
        }
    }
}
