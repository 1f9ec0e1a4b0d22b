// The tag list window over the tag table, and the file commands of the main
// window: store and call back, the editing buttons, keys and mouse, New,
// Open, Save and Save As, and a save / restart / open round trip.
#include "shell_session_support.h"

#include "common/file_io.h"
#include "shell/ui/frm_duct_list.h"
#include "support/temporary_home.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Expected row texts are built through TagListRowText from a tag and a type text, so the
// assertions follow that function's layout instead of spelling each row out.
QString row(const QString &tag, const QString &type)
{
    return TagListRowText(tag, type);
}

// The type texts of the orifice and valve sheets, as they appear both in the list rows and in
// gCalcType after a sheet becomes active.
const QString kDP = CalcType::DPFlow.toString();
const QString kCV = CalcType::ControlValve.toString();

// Each test starts from the session that ShellSessionTest builds, with its message, save-path,
// open-path and filter recorders.
class TagListWindowTest : public ShellSessionTest
{
protected:
    // Dereferences the session's tag list without a null check, so it is used only while a session
    // exists.
    frmTagList &list() { return *session->tagList(); }

    // Three tags: FE-2 (orifice), FV-1 (valve), FE-1 (orifice), in list order.
    void storeThree()
    {
        storeTag(QStringLiteral("frmOrifice"), QStringLiteral("FE-1"), QStringLiteral("原料"), QStringLiteral("1"));
        // Clearing the selection before each store matters for the order: tags stored as FE-1,
        // FV-1, FE-2 show in the list as FE-2, FV-1, FE-1, as the first assertion of
        // DeleteMoveAndSortThroughTheButtons checks.
        list().selectRow(-1);
        storeTag(QStringLiteral("frmCV"), QStringLiteral("FV-1"), QStringLiteral("冷却水"), QStringLiteral("2"));
        list().selectRow(-1);
        storeTag(QStringLiteral("frmOrifice"), QStringLiteral("FE-2"), QStringLiteral("製品"), QStringLiteral("3"));
    }
};

TEST_F(TagListWindowTest, ControlsCarryTheirCaptionsAndTooltips)
{
    frmTagList &window = list();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tag List"));
    // Captions and tooltips are plain UTF-8 literals, so each is turned into a QString with
    // fromUtf8 before it is compared.
    const std::tuple<QPushButton *, const char *, const char *> buttons[] {
        {window.cmdTagCall, "読出", "計算画面へのデータの呼び出し"},
        {window.cmd追加, "挿入", "Tag List へ追加"},
        {window.cmdTagDelete, "削除", "Tag List から削除"},
        {window.cmdUp, "▲", "登録順を上へ移動"},
        {window.cmdDown, "▼", "登録順を下へ移動"},
        {window.cmdTagSort, "Tag No", "Tag No. 順にソート"},
        {window.cmdCategorySort, "分類", "分類別にソート"},
    };
    for (const auto &[button, caption, tooltip] : buttons) {
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(tooltip));
    }
    EXPECT_EQ(window.Frame2->title(), QStringLiteral("データ"));
    EXPECT_EQ(window.Frame1->title(), QStringLiteral("移動/ソート"));
    EXPECT_EQ(window.parentWidget(), nullptr) << "a window of its own, without owner";

    // Until refresh runs, the title has no file part; with no project file, refresh gives the "New
    // File" caption and shows the window.
    window.refresh();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tag List ： New File"));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(TagListWindowTest, StoreFromTheSheetAndCallBackIntoIt)
{
    storeTag(QStringLiteral("frmOrifice"), QStringLiteral("FE-101"), QStringLiteral("原料"), QStringLiteral("12.5"));
    // gTagData is indexed from record 1, and its column 2 holds the last value passed to storeTag,
    // here "12.5".
    ASSERT_EQ(gTagCount, 1);
    EXPECT_EQ(list().rowTexts(), QStringList {row(QStringLiteral("FE-101"), kDP)});
    EXPECT_EQ(gTagData(1, 2), QStringLiteral("12.5"));
    EXPECT_TRUE(gDataModified);

    // The valve sheet replaces the orifice sheet; calling the orifice tag
    // back opens the orifice sheet again with the record loaded.
    storeTag(QStringLiteral("frmCV"), QStringLiteral("FV-1"), QStringLiteral("冷却水"), QStringLiteral("40"));
    // Storing from the valve sheet makes it the active sheet, so gCalcType switches to the valve
    // type.
    ASSERT_EQ(gCalcType, kCV);
    EXPECT_EQ(list().rowTexts(), (QStringList {row(QStringLiteral("FE-101"), kDP), row(QStringLiteral("FV-1"), kCV)}));
    list().selectRow(0);
    list().cmdTagCall_Click();
    // sheet returns null for a sheet that is not open, so the two checks show that calling the tag
    // back replaced the valve sheet with the orifice sheet.
    TestSheetWindow *orifice = sheet(QStringLiteral("frmOrifice"));
    ASSERT_NE(orifice, nullptr);
    EXPECT_EQ(sheet(QStringLiteral("frmCV")), nullptr);
    EXPECT_EQ(gCalcType, kDP);
    EXPECT_EQ(orifice->txtTagNo->text(), QStringLiteral("FE-101"));
    EXPECT_EQ(orifice->txt用途->text(), QStringLiteral("原料"));
    EXPECT_EQ(orifice->txtValue->text(), QStringLiteral("12.5"));
    // The label counts from 1, so the selected row 0 reads "1", and gLastDataNo holds the same
    // record number.
    EXPECT_EQ(list().lblListNo->text(), QStringLiteral("1"));
    EXPECT_EQ(gLastDataNo, 1);
}

TEST_F(TagListWindowTest, StoreWithNoSheetOrAnEditorIsRefused)
{
    // With no sheet open there is nothing to store: the table stays empty and one message is
    // shown.
    list().cmd追加_Click();
    EXPECT_EQ(gTagCount, 0);
    EXPECT_EQ(messages.requests().size(), 1u);
    // An open editor window does not count as a sheet, so the store is refused again with a second
    // message.
    activation().ShowEditCVspecForm();
    list().cmd追加_Click();
    EXPECT_EQ(gTagCount, 0);
    EXPECT_EQ(messages.requests().size(), 2u);
}

TEST_F(TagListWindowTest, DeleteMoveAndSortThroughTheButtons)
{
    storeThree();
    ASSERT_EQ(list().rowTexts(), (QStringList {row(QStringLiteral("FE-2"), kDP), row(QStringLiteral("FV-1"), kCV),
                                               row(QStringLiteral("FE-1"), kDP)}));
    // Cleared so that the move below is seen setting the modified flag on its own.
    gDataModified = false;

    // Moving FE-1 up from row 2 takes it to row 1, and record 2 of the table now holds FE-1, so
    // the list and the table move together.
    list().selectRow(2);
    list().cmdUp->click();
    EXPECT_EQ(list().selectedRow(), 1);
    EXPECT_EQ(list().lblListNo->text(), QStringLiteral("2"));
    EXPECT_EQ(gTagData(2, kTagNoField), QStringLiteral("FE-1"));
    EXPECT_TRUE(gDataModified);

    list().cmdDown->click(); // back down
    EXPECT_EQ(gTagData(3, kTagNoField), QStringLiteral("FE-1"));
    // From the last row, Down leaves both the selection and the table as they are.
    list().cmdDown->click(); // last row: nothing
    EXPECT_EQ(list().selectedRow(), 2);

    list().cmdTagSort->click();
    EXPECT_EQ(list().rowTexts(), (QStringList {row(QStringLiteral("FE-1"), kDP), row(QStringLiteral("FE-2"), kDP),
                                               row(QStringLiteral("FV-1"), kCV)}));
    // By type: "CV" before "⊿P Flow"; equal types keep their order.
    list().cmdCategorySort->click();
    EXPECT_EQ(list().rowTexts(), (QStringList {row(QStringLiteral("FV-1"), kCV), row(QStringLiteral("FE-1"), kDP),
                                               row(QStringLiteral("FE-2"), kDP)}));
    // Record 1 now holds FV-1, whose value was stored as "2", so the table was reordered along
    // with the category sort.
    EXPECT_EQ(gTagData(1, 2), QStringLiteral("2")) << "the table moved with the list";

    // Delete the middle row after Yes: the row below takes its place.
    list().selectRow(1);
    // No answer is queued here, and the row is removed, so the default answer of the message
    // recorder is taken as Yes.
    list().cmdTagDelete->click();
    EXPECT_TRUE(messages.lastText().endsWith(QStringLiteral("\r\n削除しても良いですか")));
    EXPECT_EQ(list().rowTexts(), (QStringList {row(QStringLiteral("FV-1"), kCV), row(QStringLiteral("FE-2"), kDP)}));
    EXPECT_EQ(gTagCount, 2);
    // The selection stays at index 1, which now holds FE-2, and record 3 of the table is left
    // empty.
    EXPECT_EQ(list().selectedRow(), 1);
    EXPECT_EQ(gTagData(3, kTagNoField), QString());

    // No keeps it.
    messages.queueAnswer(MessageAnswer::No);
    list().cmdTagDelete->click();
    EXPECT_EQ(gTagCount, 2);
}

TEST_F(TagListWindowTest, TypedKeysAreDiscardedAndEnterCallsBack)
{
    storeThree();
    QListWidget *box = list().lstTagNo;
    list().selectRow(0);
    // Sends each key event straight to the list widget, so the test does not depend on which
    // widget has focus.
    const auto press = [box](Qt::Key key, const QString &text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(box, &event);
    };
    // A plain list widget would search its entries on typed text; this list keeps row 0 selected.
    press(Qt::Key_F, QStringLiteral("F"));
    EXPECT_EQ(list().selectedRow(), 0) << "typing does not move the selection";
    press(Qt::Key_Down, QString());
    EXPECT_EQ(list().selectedRow(), 1) << "the arrows still do";
    // Return on row 1 (FV-1) calls that tag back and opens the valve sheet.
    press(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(gCalcType, kCV);
    EXPECT_EQ(sheet(QStringLiteral("frmCV"))->txtTagNo->text(), QStringLiteral("FV-1"));
}

TEST_F(TagListWindowTest, MouseShowsThePositionAndDoubleClickCallsBack)
{
    storeThree();
    // refresh shows the list, so visualItemRect gives the place on screen where a click on the
    // third row lands.
    list().refresh();
    QListWidget *box = list().lstTagNo;
    const QRect third = box->visualItemRect(box->item(2));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    EXPECT_EQ(list().lblListNo->text(), QStringLiteral("3"));
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    // gCurTag counts from 1, so the double-click on row index 2 calls back record 3, FE-1.
    EXPECT_EQ(gCurTag, 3);
    EXPECT_EQ(sheet(QStringLiteral("frmOrifice"))->txtTagNo->text(), QStringLiteral("FE-1"));
}

TEST_F(TagListWindowTest, NewAfterAFailedSaveKeepsTheData)
{
    storeThree();
    // Yes, save: the project has no file yet, and the folder chosen does not
    // exist.
    savePaths.push_back(path(QStringLiteral("missing/plant.orv")));
    window->menuItem(QStringLiteral("mnuNewFileOpen"))->trigger();
    // No answer is queued, so the save question is answered Yes, and the save to a folder that
    // does not exist fails without clearing anything.
    EXPECT_EQ(messages.requests().front().title, QStringLiteral("File Open"));
    EXPECT_EQ(messages.requests().front().text,
              QStringLiteral("開いているデータシートが変更されています。\r新しいファイルを開く前に保存しますか"));
    EXPECT_EQ(gTagCount, 3);
    EXPECT_TRUE(gDataModified);
    EXPECT_EQ(list().rowTexts().size(), 3);
    EXPECT_EQ(gProjectFile, QString());

    // Yes, then Cancel of the save dialog keeps the project too.
    window->menuItem(QStringLiteral("mnuNewFileOpen"))->trigger();
    EXPECT_EQ(gTagCount, 3);

    // Cancel of the question.
    messages.queueAnswer(MessageAnswer::Cancel);
    // Toolbar button 1 runs the same New command as the menu item, here stopped by Cancel.
    window->toolbarButton(1)->trigger();
    EXPECT_EQ(gTagCount, 3);

    // Yes with a good file: saved, then the new project begins.
    savePaths.push_back(path(QStringLiteral("plant.orv")));
    window->toolbarButton(1)->trigger();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("plant.orv"))));
    EXPECT_EQ(gTagCount, 0);
    EXPECT_EQ(gProjectFile, QString());
    EXPECT_FALSE(gDataModified);
    EXPECT_TRUE(list().rowTexts().isEmpty());
    EXPECT_EQ(list().windowTitle(), QStringLiteral("Tag List ： New File"));
    // filters records the filter of each file dialog opened, so its last entry is the filter of
    // the successful save.
    EXPECT_EQ(filters.back(), QStringLiteral("ORVELデータ(*.orv)"));
}

TEST_F(TagListWindowTest, NewWithNoAnswerDiscardsTheTags)
{
    storeThree();
    messages.queueAnswer(MessageAnswer::No);
    session->NewFile();
    EXPECT_EQ(gTagCount, 0);
    EXPECT_FALSE(gDataModified);
    // Answering No discards the tags without opening any dialog, which the two empty recorders
    // show.
    EXPECT_TRUE(savePaths.empty() && filters.isEmpty()) << "no save was tried";
}

TEST_F(TagListWindowTest, OpenOfATruncatedFileKeepsTheOpenProject)
{
    storeThree();
    savePaths.push_back(path(QStringLiteral("plant.orv")));
    // The save clears the modified flag, so the later Open asks no question.
    ASSERT_TRUE(session->SaveCurrent());
    const QStringList shown = list().rowTexts();

    // A file that ends inside its second record.
    QByteArray bytes = ReadWholeFile(path(QStringLiteral("plant.orv"))).value();
    // Keeps everything up to 40 bytes past the start of the first CRLF: with the CRLF at offset
    // 100, truncate(140) keeps the CRLF and 38 bytes of the next record.
    bytes.truncate(bytes.indexOf("\r\n") + 40);
    QFile broken(path(QStringLiteral("broken.orv")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(bytes);
    broken.close();

    // Cleared so that the count below holds only the messages of the open.
    messages.clear();
    openPaths.push_back(path(QStringLiteral("broken.orv")));
    window->menuItem(QStringLiteral("mnuOpen"))->trigger();
    ASSERT_EQ(messages.requests().size(), 1u) << "no question: the project was saved";
    EXPECT_EQ(messages.requests().front().icon, MessageIcon::Warning);
    EXPECT_EQ(gTagCount, 3);
    EXPECT_EQ(gProjectFile, path(QStringLiteral("plant.orv")));
    EXPECT_EQ(list().rowTexts(), shown);
    // Record 1 still holds FE-2, so the failed read left the table untouched as well as the list.
    EXPECT_EQ(gTagData(1, kTagNoField), QStringLiteral("FE-2"));

    // A missing file is reported and changes nothing either.
    openPaths.push_back(path(QStringLiteral("gone.orv")));
    // A path to a file that does not exist: the project file and the tag count must not change.
    session->OpenFile();
    EXPECT_EQ(gTagCount, 3);
    EXPECT_EQ(gProjectFile, path(QStringLiteral("plant.orv")));
}

TEST_F(TagListWindowTest, OpenAsksAboutUnsavedChangesFirst)
{
    storeThree();
    messages.queueAnswer(MessageAnswer::Cancel);
    openPaths.push_back(path(QStringLiteral("other.orv")));
    session->OpenFile();
    // Cancelling the unsaved-changes question stops the command before the file dialog opens.
    EXPECT_TRUE(filters.isEmpty()) << "the dialog did not open";
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("開いているデータシートが変更されています。\r新しいファイルを開く前に保存しますか"));
    EXPECT_EQ(gTagCount, 3);
}

TEST_F(TagListWindowTest, SaveCommandsAndTheirMessages)
{
    // An empty table cannot be saved.
    window->toolbarButton(3)->trigger();
    EXPECT_EQ(messages.lastText(), QStringLiteral("《 Ｔａｇ Ｌｉｓｔ 》 には、一件もデータが登録されていません。\r"
                                                  "保存する前に 《 Ｔａｇ Ｌｉｓｔ 》 に登録して下さい。"));
    storeThree();
    // Save as, cancelled: nothing written, no file name.
    window->menuItem(QStringLiteral("mnuSave"))->trigger();
    EXPECT_EQ(gProjectFile, QString());
    EXPECT_TRUE(gDataModified);
    // Save as to a name without extension writes exactly that name.
    savePaths.push_back(path(QStringLiteral("plant")));
    window->menuItem(QStringLiteral("mnuSave"))->trigger();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("plant"))));
    EXPECT_EQ(gProjectFile, path(QStringLiteral("plant")));
    EXPECT_FALSE(gDataModified);
    // Overwrite: no dialog.
    const int dialogs = filters.size();
    gDataModified = true;
    window->menuItem(QStringLiteral("mnuUpdate"))->trigger();
    EXPECT_EQ(filters.size(), dialogs);
    EXPECT_FALSE(gDataModified);
}

// A save under a new name shows the name in the list's caption at once, as
// an open does: from the menu's save-as, the overwrite command of an
// unnamed project, and the save question before a new project.
TEST_F(TagListWindowTest, CaptionFollowsTheNameOfASaveAs)
{
    storeThree();
    list().refresh();
    ASSERT_EQ(list().windowTitle(), QStringLiteral("Tag List ： New File"));

    window->menuItem(QStringLiteral("mnuSave"))->trigger(); // cancelled
    EXPECT_EQ(list().windowTitle(), QStringLiteral("Tag List ： New File"));

    savePaths.push_back(path(QStringLiteral("plant2.orv")));
    window->menuItem(QStringLiteral("mnuSave"))->trigger();
    // The caption shows the file's base name without its extension: plant2.orv gives "plant2".
    EXPECT_EQ(list().windowTitle(), QStringLiteral("Tag List ： plant2"));

    savePaths.push_back(path(QStringLiteral("plant3.orv")));
    window->menuItem(QStringLiteral("mnuSave"))->trigger();
    EXPECT_EQ(list().windowTitle(), QStringLiteral("Tag List ： plant3"));

    // A new project, saved by the overwrite command (which asks a name).
    session->NewFile();
    ASSERT_EQ(list().windowTitle(), QStringLiteral("Tag List ： New File"));
    storeTag(QStringLiteral("frmOrifice"), QStringLiteral("FE-9"), QStringLiteral("原料"), QStringLiteral("1"));
    savePaths.push_back(path(QStringLiteral("plant4.orv")));
    // The project has no name after New, so the overwrite command opens a save dialog and takes
    // the queued path.
    window->toolbarButton(3)->trigger();
    EXPECT_EQ(list().windowTitle(), QStringLiteral("Tag List ： plant4"));

    // The duct list alike, while the cable-duct sheet is active.
    openSheet(QStringLiteral("frmCable"));
    // gDuctData is indexed from 0, unlike gTagData; the count and the dirty flag are set by hand
    // to match the one row.
    gDuctData(0, 0) = QStringLiteral("D-1");
    gDuctCount = 1;
    gDuctDirty = true;
    // Toolbar button 5 opens the data list of the active sheet; with the cable sheet active, that
    // is the duct list.
    window->toolbarButton(5)->trigger();
    frmDuctList *ducts = session->ductList(false);
    ASSERT_NE(ducts, nullptr);
    savePaths.push_back(path(QStringLiteral("ducts2.dct")));
    // With the cable sheet active, save-as writes the duct list: only the duct list's caption
    // changes.
    window->menuItem(QStringLiteral("mnuSave"))->trigger();
    EXPECT_EQ(ducts->windowTitle(), QStringLiteral("Duct List：ducts2"));
    EXPECT_EQ(list().windowTitle(), QStringLiteral("Tag List ： plant4"));
}

TEST_F(TagListWindowTest, DuctListCommandsWhileTheCableSheetIsActive)
{
    openSheet(QStringLiteral("frmCable"));
    // Opening the cable sheet makes CableDuct the active type, and the save, New and Open commands
    // below act on the duct list because of it.
    ASSERT_EQ(gCalcType, QStringLiteral("CableDuct"));
    gDuctData(0, 0) = QStringLiteral("D-1");
    gDuctData(1, 0) = QStringLiteral("D-2");
    gDuctCount = 2;
    gDuctDirty = true;

    // Data list: the duct list with its rows.
    window->toolbarButton(5)->trigger();
    frmDuctList *ducts = session->ductList(false);
    ASSERT_NE(ducts, nullptr);
    EXPECT_EQ(ducts->rowTexts(), (QStringList {QStringLiteral("D-1"), QStringLiteral("D-2")}));
    EXPECT_EQ(ducts->windowTitle(), QStringLiteral("Duct List:"));

    // Save writes the duct list, under the duct filter.
    savePaths.push_back(path(QStringLiteral("ducts.dct")));
    window->toolbarButton(3)->trigger();
    EXPECT_EQ(filters.back(), QStringLiteral("Cable Duct Data(*.dct)"));
    EXPECT_EQ(gDuctFile, path(QStringLiteral("ducts.dct")));
    EXPECT_FALSE(gDuctDirty);

    // New asks about the changed list, saves it (Yes) and empties it.
    gDuctDirty = true;
    // No answer is queued, so the question is answered Yes; the list is saved and then emptied,
    // along with its file name.
    session->NewFile();
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("開いているダクトリストが変更されています。\r新しいファイルを開く前に保存しますか"));
    EXPECT_EQ(gDuctCount, 0);
    EXPECT_EQ(gDuctFile, QString());
    EXPECT_TRUE(ducts->rowTexts().isEmpty());
    EXPECT_EQ(ducts->windowTitle(), QStringLiteral("Duct List：New File"));

    // Open reads it back into the list.
    openPaths.push_back(path(QStringLiteral("ducts.dct")));
    // The open reads back the two rows from the duct file written above.
    session->OpenFile();
    EXPECT_EQ(gDuctCount, 2);
    EXPECT_EQ(ducts->rowTexts(), (QStringList {QStringLiteral("D-1"), QStringLiteral("D-2")}));
    EXPECT_EQ(ducts->windowTitle(), QStringLiteral("Duct List：ducts"));
}

TEST_F(TagListWindowTest, ExitAsksAboutUnsavedTagsAndClosesTheTagList)
{
    storeThree();
    list().refresh();
    // A QPointer turns null if the tag list is deleted, so the check below holds whether the list
    // is hidden or deleted.
    QPointer<frmTagList> tagList = &list();
    messages.queueAnswer(MessageAnswer::Cancel);
    // Cancel of the unsaved-tags question makes close return false and leaves the tag list shown.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(tagList && tagList->isVisible());

    messages.queueAnswer(MessageAnswer::No);
    EXPECT_TRUE(window->close());
    // No event loop runs in the test, so deferred deletes are delivered here for the closed
    // windows to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!tagList || !tagList->isVisible()) << "the tag list closes with the main window";
}

TEST_F(TagListWindowTest, StoredTagsSurviveSaveRestartAndOpen)
{
    storeTag(QStringLiteral("frmOrifice"), QStringLiteral("FE-101"), QStringLiteral("原料ガス"), QStringLiteral("12.5"));
    // Full-width letters and the ⊿ sign check that non-ASCII text survives the write and the read.
    storeTag(QStringLiteral("frmCV"), QStringLiteral("ＦＶ－２０１"), QStringLiteral("冷却水 ⊿P"),
             QStringLiteral("0.35"));
    savePaths.push_back(path(QStringLiteral("plant1.orv")));
    window->menuItem(QStringLiteral("mnuSave"))->trigger();
    ASSERT_FALSE(gDataModified);
    const QStringList before = list().rowTexts();
    ASSERT_EQ(before.size(), 2);

    // Close the main window and build a new one, as a restart would: the
    // settings bring the project back.
    ASSERT_TRUE(window->close());
    window.reset();
    session.reset();
    ResetTagTable();
    gCalcType.clear();
    gProjectFile.clear();
    startMainWindow();
    EXPECT_EQ(gProjectFile, path(QStringLiteral("plant1.orv")));
    EXPECT_EQ(list().rowTexts(), before);
    EXPECT_EQ(list().windowTitle(), QStringLiteral("Tag List ： plant1"));

    // Open it explicitly in a fresh project, and call both tags back.
    session->NewFile();
    ASSERT_EQ(gTagCount, 0);
    openPaths.push_back(path(QStringLiteral("plant1.orv")));
    // Toolbar button 2 opens a project through the dialog, which takes the queued path under the
    // project filter.
    window->toolbarButton(2)->trigger();
    EXPECT_EQ(filters.back(), QStringLiteral("ORVELデータ(*.orv)"));
    ASSERT_EQ(gTagCount, 2);
    EXPECT_EQ(list().rowTexts(), before);

    // The row is found by its text, not assumed, so the test does not depend on where the store
    // put each tag.
    const int valveRow = before.indexOf(row(QStringLiteral("ＦＶ－２０１"), kCV));
    ASSERT_GE(valveRow, 0);
    list().selectRow(valveRow);
    list().cmdTagCall_Click();
    TestSheetWindow *valve = sheet(QStringLiteral("frmCV"));
    ASSERT_NE(valve, nullptr);
    EXPECT_EQ(valve->txtTagNo->text(), QStringLiteral("ＦＶ－２０１"));
    EXPECT_EQ(valve->txt用途->text(), QStringLiteral("冷却水 ⊿P"));
    EXPECT_EQ(valve->txtValue->text(), QStringLiteral("0.35"));

    // With two rows, 1 - valveRow is the other row: 0 gives 1 and 1 gives 0.
    list().selectRow(1 - valveRow);
    list().cmdTagCall_Click();
    TestSheetWindow *orifice = sheet(QStringLiteral("frmOrifice"));
    ASSERT_NE(orifice, nullptr);
    EXPECT_EQ(orifice->txtTagNo->text(), QStringLiteral("FE-101"));
    EXPECT_EQ(orifice->txt用途->text(), QStringLiteral("原料ガス"));
    EXPECT_EQ(orifice->txtValue->text(), QStringLiteral("12.5"));
}

// The program's own open dialogs of the project and the duct list start in
// the folder of the current file of their kind, else in the documents folder,
// else at home.
TEST(ShellFileDialogs, StartInTheCurrentFilesFolderElseDocumentsElseHome)
{
    QTemporaryDir home;
    // The temporary folder stands in as home while the object lives, so the expected folders are
    // under it.
    const TemporaryHome temporaryHome(home.path());
    const QString plant = home.filePath(QStringLiteral("plant"));
    const QString ducts = home.filePath(QStringLiteral("ducts"));
    ASSERT_TRUE(QDir().mkpath(plant) && QDir().mkpath(ducts));
    ShellSession session;
    QString startedIn;
    // Every 10 ms the timer looks for the modal file dialog opened by the open command, records
    // its start folder and rejects it, so openFile returns inside the test.
    QTimer answerer;
    answerer.callOnTimeout([&startedIn] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            startedIn = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    answerer.start(10);
    // Sets the current files and sheet type, runs the open command and returns the folder its
    // dialog started in.
    const auto openFrom = [&](const QString &projectFile, const QString &ductFile, const QString &calcType) {
        gProjectFile = projectFile;
        gDuctFile = ductFile;
        gCalcType = calcType;
        startedIn.clear();
        session.commands().openFile();
        return startedIn;
    };
    const QString cable = CalcType::CableDuct.toString();
    // No Documents folder exists yet, so the dialog starts at home.
    EXPECT_EQ(openFrom({}, {}, {}), home.path());
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("Documents"))));
    // A duct file alone does not count unless the cable sheet is active, so Documents is used.
    EXPECT_EQ(openFrom({}, ducts + QStringLiteral("/a.dct"), {}), home.filePath(QStringLiteral("Documents")));
    EXPECT_EQ(openFrom(plant + QStringLiteral("/a.orv"), {}, {}), plant);
    // With the cable sheet active, the project file is not used; with no duct file, Documents is
    // used.
    EXPECT_EQ(openFrom(plant + QStringLiteral("/a.orv"), {}, cable), home.filePath(QStringLiteral("Documents")));
    EXPECT_EQ(openFrom(plant + QStringLiteral("/a.orv"), ducts + QStringLiteral("/a.dct"), cable), ducts);
    // The globals are cleared so that these file names and the sheet type do not carry over into
    // other tests.
    gProjectFile.clear();
    gDuctFile.clear();
    gCalcType.clear();
}

} // namespace
