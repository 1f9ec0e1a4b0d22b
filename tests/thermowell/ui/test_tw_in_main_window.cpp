// The thermowell sheet as a child window of the main window, registered as
// the program registers it.

#include "thermowell_sheet_fixture.h"

#include "support/main_window_harness.h"
#include "support/record_test_support.h"
#include "support/sheet_body_print.h"
#include "thermowell/ui/thermowell_registration.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

class ThermowellInMainWindowTest : public InMainWindowTest<ThermowellSheetTest>
{
protected:
    void registerSheets() override { RegisterThermowellSheet(); }

    FrmTW *thermowell() const { return openSheet<FrmTW>(kThermowellFormName); }
};

TEST_F(ThermowellInMainWindowTest, OpensFromTheMenuAndTheButtonAndClosesCleanly)
{
    const SheetCommands commands {QStringLiteral("mnuThermowell"), 14, QStringLiteral("frmTW"), QStringLiteral("TW")};
    ASSERT_NO_FATAL_FAILURE(expectClosed(commands));

    window->menuItem(commands.menuItem)->trigger();
    ASSERT_NO_FATAL_FAILURE(expectOpen(commands));

    expectClosesCleanly(commands);

    window->toolbarButton(commands.button)->trigger();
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

QStringList PrintedLines(const FrmTW &sheet)
{
    UseTestPrinterMetrics();
    RecordingPrintTarget target = BodyStartTarget();
    sheet.PrintTW(target);
    return PrintedTexts(target);
}

TEST_F(ThermowellInMainWindowTest, StoredSavedReopenedAndCalledBack)
{
    session->activation()->ShowTWForm();
    target = thermowell();
    ASSERT_NE(target, nullptr);

    const std::pair<QString, TwSheetEntries> cases[] = {
        {QStringLiteral("TW-A"), WaterPipeCaseA()}, {QStringLiteral("TW-GAS"), GasPipeCase()},
        {QStringLiteral("TW-STEAM"), SteamStirredTankCase()}};

    std::vector<QStringList> shown;
    std::vector<QStringList> printed;
    for (const auto &[tag, entries] : cases) {
        enter(entries);
        target->txtTagNo->setText(tag);
        calculate();
        ASSERT_TRUE(target->hasResults()) << tag.toStdString() << sink.texts().join(u'|').toStdString();
        session->tagList()->cmd追加_Click();
        shown.push_back(Snapshot(*target));
        printed.push_back(PrintedLines(*target));
    }
    ASSERT_EQ(gTagCount, 3);

    gTagData = ThroughProjectFile(gTagData, gTagCount);
    session->tagList()->refresh();
    sink.clear();

    for (int i = 0; i < 3; ++i) {
        target->cmdデータ消去_Click();
        session->tagList()->selectRow(i);
        session->tagList()->cmdTagCall_Click();
        EXPECT_EQ(Snapshot(*target), shown[std::size_t(i)]) << cases[i].first.toStdString();
        // The fatigue amplitude is re-derived from the rounded caption of
        // the random stress, so its last decimal may differ: case A prints
        // 3 × 1.436 = 4.308 where the calculation printed 4.309.
        const QString amplitude = QStringLiteral("応力集中を考慮した応力振幅");
        QStringList lines = PrintedLines(*target);
        QStringList expected = printed[std::size_t(i)];
        if (i == 0) {
            EXPECT_EQ(expected.filter(amplitude), QStringList {amplitude + QString(24, u' ') + QStringLiteral("4.309    N/mm2")});
            EXPECT_EQ(lines.filter(amplitude), QStringList {amplitude + QString(24, u' ') + QStringLiteral("4.308    N/mm2")});
        }
        auto withoutAmplitude = [&](QStringList all) {
            all.removeIf([&](const QString &line) { return line.startsWith(amplitude); });
            return all;
        };
        EXPECT_EQ(withoutAmplitude(lines), withoutAmplitude(expected)) << cases[i].first.toStdString();
    }
    EXPECT_TRUE(sink.requests().empty()) << sink.texts().join(u'|').toStdString();
}

} // namespace
