// The temperature-element sheet as a child window of the main window,
// registered as the program registers it.

#include "te_sheet_fixture.h"

#include "properties/process_conditions.h"
#include "support/main_window_harness.h"
#include "support/record_test_support.h"
#include "thermowell/ui/temp_element_registration.h"

#include <QAction>
#include <QMdiSubWindow>

namespace {

// Everything a user sees on the sheet.
QStringList Snapshot(const FrmTE &sheet)
{
    QStringList state;
    for (const SheetTextBox *box : sheet.findChildren<SheetTextBox *>())
        state << box->objectName() + u'=' + box->text();
    for (const QLabel *label : sheet.findChildren<QLabel *>())
        if (!label->objectName().isEmpty())
            state << label->objectName() + u'=' + label->text();
    state << QStringLiteral("type=%1").arg(sheet.sensorType());
    state.sort();
    return state;
}

class TempElementInMainWindowTest : public InMainWindowTest<TempElementSheetTest>
{
protected:
    void registerSheets() override { RegisterTempElementSheet(); }

    FrmTE *te() const { return openSheet<FrmTE>(kTempElementFormName); }
};

TEST_F(TempElementInMainWindowTest, OpensFromTheMenuAndTheButtonAndClosesCleanly)
{
    const SheetCommands commands {QStringLiteral("mnuTC"), 15, QStringLiteral("frmTE"), QStringLiteral("測温体")};
    ASSERT_NO_FATAL_FAILURE(expectClosed(commands));
    gFluidPhase = kPhaseGas; // another sheet's

    window->menuItem(commands.menuItem)->trigger();
    ASSERT_NO_FATAL_FAILURE(expectOpen(commands));
    EXPECT_EQ(gFluidPhase, kPhaseGas);

    expectClosesCleanly(commands);

    window->toolbarButton(commands.button)->trigger();
    EXPECT_NE(te(), nullptr);
}

TEST_F(TempElementInMainWindowTest, StoredSavedReopenedAndCalledBack)
{
    session->activation()->ShowTEForm();
    FrmTE *sheet = te();
    ASSERT_NE(sheet, nullptr);
    EnterTypeK(*sheet);
    sheet->optTC[kTeJPt100]->click();
    sheet->txtScale[1]->setText(QStringLiteral("500"));
    sheet->cmd計算->click();
    session->tagList()->cmd追加_Click();
    const QStringList shown = Snapshot(*sheet);
    ASSERT_EQ(gTagCount, 1);

    gTagData = ThroughProjectFile(gTagData, gTagCount);
    session->tagList()->refresh();

    sheet->cmdInitialize_Click();
    sheet->optTC[kTeB]->click();
    session->tagList()->selectRow(0);
    session->tagList()->cmdTagCall_Click();
    EXPECT_EQ(Snapshot(*sheet), shown);
    EXPECT_TRUE(sink.requests().empty()) << sink.texts().join(u'|').toStdString();
}

} // namespace
