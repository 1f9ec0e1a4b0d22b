// The cable-duct sheet as a child window of the main window, registered as
// the program registers it.

#include "cable_sheet_fixture.h"

#include "cable_duct/ui/cable_duct_registration.h"
#include "shell/ui/frm_duct_list.h"
#include "shell/ui/print_pipeline.h"
#include "support/main_window_harness.h"
#include "support/recording_print_target.h"

#include <QAction>
#include <QFile>
#include <QMdiSubWindow>

class CableInMainWindowTest : public InMainWindowTest<CableSheetTest>
{
protected:
    void registerSheets() override { RegisterCableDuctSheet(); }

    FrmCable *cable() const { return openSheet<FrmCable>(kCableFormName); }
};

TEST_F(CableInMainWindowTest, OpensFromItsMenuItemAndButton)
{
    const SheetCommands commands {QStringLiteral("mnuCableDuct"), 17, QStringLiteral("frmCable"), QStringLiteral("CableDuct")};
    ASSERT_NO_FATAL_FAILURE(expectClosed(commands));

    window->menuItem(commands.menuItem)->trigger();
    ASSERT_NO_FATAL_FAILURE(expectOpen(commands));
    EXPECT_TRUE(window->toolbarButton(4)->isEnabled());
    EXPECT_TRUE(window->toolbarButton(7)->isEnabled());
    CalcForm *form = CalcFormInstance(u"CableDuct");
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->storesRecords());
    EXPECT_TRUE(form->hasTagBox());
    cable()->txtTagNo->setText(QStringLiteral("A-1"));
    EXPECT_EQ(form->tagNo(), QStringLiteral("A-1"));

    expectClosesCleanly(commands);
    window->toolbarButton(17)->trigger();
    EXPECT_NE(cable(), nullptr);
    EXPECT_EQ(gCalcType, QStringLiteral("CableDuct"));
}

TEST_F(CableInMainWindowTest, TheEntryDialogAndTheDrawingHoldTheProgramWhileOpen)
{
    session->activation()->ShowCableForm();
    FrmCable *sheet = cable();
    ASSERT_NE(sheet, nullptr);
    QTest::mouseClick(sheet->lblCable[0], Qt::LeftButton);
    QWidget *entry = QApplication::activeModalWidget();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->objectName(), QStringLiteral("frmDataInput"));
    EXPECT_EQ(entry->parentWidget(), window);
    entry->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window->isEnabled());

    QTest::mouseClick(sheet->lblCable[0], Qt::RightButton);
    QWidget *drawing = QApplication::activeModalWidget();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->objectName(), QStringLiteral("frmDuctDraw"));
    // Closing the sheet closes the drawing and frees the program.
    session->activation()->childWindow(kCableFormName)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window->isEnabled());
}

namespace {

// Every text, line and box of a printed body, in order, with its place.
QStringList Recorded(const RecordingPrintTarget &target)
{
    QStringList items;
    for (const auto &t : target.texts)
        items << QStringLiteral("%1,%2 %3").arg(t.topLeft.x()).arg(t.topLeft.y()).arg(t.text);
    for (const auto &l : target.lines)
        items << QStringLiteral("line %1,%2-%3,%4 w%5").arg(l.from.x()).arg(l.from.y()).arg(l.to.x()).arg(l.to.y()).arg(l.width);
    for (const auto &b : target.boxes)
        items << QStringLiteral("box %1,%2-%3,%4").arg(b.from.x()).arg(b.from.y()).arg(b.to.x()).arg(b.to.y());
    return items;
}

QStringList PrintedBody(const PrintJob &job)
{
    RecordingPrintTarget target;
    PrintSheet(target, job, PrinterMetrics {220, 110});
    return Recorded(target);
}

} // namespace

TEST_F(CableInMainWindowTest, AStoredDuctSavedOpenedAndCalledBackPrintsAsBefore)
{
    session->activation()->ShowCableForm();
    FrmCable *sheet = cable();
    ASSERT_NE(sheet, nullptr);
    sheet->txtTagNo->setText(QStringLiteral("エリアA-1"));
    sheet->lblCable[0]->setText(QStringLiteral("KX-G(VV)"));
    sheet->lbl芯数[0]->setText(QStringLiteral("20P"));
    sheet->lblSize[0]->setText(QStringLiteral("1.3"));
    sheet->lblCableDia[0]->setText(QStringLiteral("41.2"));
    sheet->lblUnitWeight[0]->setText(QStringLiteral("1560"));
    TypeKeys(sheet->txt本数[0], QStringLiteral("30"));
    sheet->lblCable[1]->setText(QStringLiteral("KX-G(VV)"));
    sheet->lblCableDia[1]->setText(QStringLiteral("47.4"));
    sheet->lblUnitWeight[1]->setText(QStringLiteral("2220"));
    TypeKeys(sheet->txt本数[1], QStringLiteral("30"));
    sheet->txtSpan->setText(QStringLiteral("3"));
    sheet->cmd計算->click();
    ASSERT_EQ(sheet->work().mDuctClass, DuctClass::Separate);
    const QStringList before = PrintedBody(session->printJob());
    ASSERT_TRUE(before.join(u'\n').contains(QStringLiteral("（セパレート型)")));

    frmDuctList *list = session->ductList();
    list->show();
    list->cmdAdd->click();
    EXPECT_EQ(gDuctCount, 1);
    EXPECT_EQ(list->rowTexts(), QStringList {QStringLiteral("エリアA-1")});
    EXPECT_EQ(list->selectedRow(), 0);
    EXPECT_TRUE(gDuctDirty);

    const QString file = m_main->filePath(QStringLiteral("ducts.dct"));
    int prompts = 0;
    session->setFileDialogs({.openPath = [file](const QString &) { return std::optional<QString>(file); },
                             .savePath = [&](const QString &) {
                                 ++prompts;
                                 return std::optional<QString>(file);
                             }});
    ASSERT_TRUE(session->SaveCurrent());
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(gDuctFile, file);
    EXPECT_FALSE(gDuctDirty);

    // As at start: no sheet, no ducts; the last duct-list file opens.
    session->activation()->childWindow(kCableFormName)->close();
    ResetDuctTable();
    gDuctFile.clear();
    list->clearList();
    session->documents().restoreSession(file, QString(), 0);
    EXPECT_EQ(gDuctCount, 1);
    EXPECT_EQ(list->selectedRow(), 0);
    EXPECT_EQ(cable(), nullptr);

    // 呼出 opens the sheet first, then fills it.
    list->cmdSend->click();
    sheet = cable();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(gCalcType, QStringLiteral("CableDuct"));
    EXPECT_EQ(sheet->txtTagNo->text(), QStringLiteral("エリアA-1"));
    EXPECT_EQ(PrintedBody(session->printJob()), before);
    EXPECT_TRUE(sink.requests().empty()) << messages().join(u'\n').toStdString();
}

TEST_F(CableInMainWindowTest, AnUnreadableLastDuctFileIsForgottenAtStartUp)
{
    const QString file = m_main->filePath(QStringLiteral("cut.dct"));
    QByteArray bytes = "\"3.0.0\"\r\n";
    for (int field = 0; field < 100; ++field)
        bytes += "\"x\"\r\n";
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    session->documents().restoreSession(file, QString(), 0);
    EXPECT_EQ(gDuctFile, QString());
    EXPECT_EQ(gDuctCount, 0);
    EXPECT_EQ(messages().size(), 1);

    // A duct stored and saved asks for a name instead of overwriting the
    // unreadable file.
    session->activation()->ShowCableForm();
    cable()->txtTagNo->setText(QStringLiteral("D-1"));
    session->ductList()->cmdAdd->click();
    int prompts = 0;
    session->setFileDialogs({.openPath = [](const QString &) { return std::optional<QString>(); },
                             .savePath = [&](const QString &) {
                                 ++prompts;
                                 return std::optional<QString>();
                             }});
    EXPECT_FALSE(session->SaveCurrent());
    EXPECT_EQ(prompts, 1);
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), bytes);

    // New file, the question answered Cancel: the ducts stay.
    sink.clear();
    sink.queueAnswer(MessageAnswer::Cancel);
    session->NewFile();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().startsWith(QStringLiteral("開いているダクトリストが変更されています。")));
    EXPECT_EQ(gDuctCount, 1);
    EXPECT_EQ(gDuctData(0, 0), QStringLiteral("D-1"));
}
