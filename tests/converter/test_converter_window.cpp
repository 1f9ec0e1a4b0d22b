// The converter's window: choosing a project file (with the converter's
// conversion of older records) and exporting it.

#include "converter_fixture.h"

#include "converter/converter_application.h"
#include "converter/frm_data_exchange.h"
#include "export/workbook_export.h"
#include "workbook_readback.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <deque>
#include <memory>

namespace {

class ConverterWindow : public ConverterTest
{
protected:
    void SetUp() override
    {
        ConverterTest::SetUp();
        window = std::make_unique<frmDataExchange>(tables);
        window->setFilePicker([this]() -> std::optional<QString> {
            ++dialogs;
            if (paths.empty())
                return std::nullopt;
            const QString next = paths.front();
            paths.pop_front();
            return next;
        });
        window->setOpener([this](const QString &path) {
            opened << path;
            duringExport << (window->lblMessage->isVisible() && window->ProgressBar1->isVisible()
                             && !window->cmdExchangeStart->isEnabled() && !window->cmdEnd->isEnabled());
            return true;
        });
        window->show();
    }

    // Chooses the file through the file field.
    void choose(const QString &path)
    {
        paths.push_back(path);
        QTest::mouseClick(window->lblFileName, Qt::LeftButton);
    }

    // Exports and reads the workbook back.
    std::vector<ReadSheet> exportAndRead()
    {
        window->cmdExchangeStart->click();
        if (opened.isEmpty())
            return {};
        QString error;
        auto sheets = ReadWorkbook(opened.last(), &error);
        EXPECT_TRUE(sheets) << error.toStdString();
        return sheets.value_or(std::vector<ReadSheet>());
    }

    QString tableField(int row, int field) const { return window->tagData()(row, field); }

    std::unique_ptr<frmDataExchange> window;
    std::deque<QString> paths;
    int dialogs = 0;
    QStringList opened;
    QList<bool> duringExport;
};

TEST_F(ConverterWindow, StartsWaitingForAFile)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ORVEL to EXCEL　ファイル変換"));
    EXPECT_EQ(window->Label1->text(), QStringLiteral("ORVEL データファイルパス"));
    EXPECT_EQ(window->lblFileName->text(), QStringLiteral("ここをクリックして下さい。"));
    EXPECT_EQ(window->lblFileName->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_EQ(window->lblFileName->toolTip(), QStringLiteral("クリックしてORVELのデータファイルパス名を入力して下さい"));
    EXPECT_EQ(window->cmdExchangeStart->text(), QStringLiteral("ORVEL⇒EXCEL"));
    EXPECT_FALSE(window->cmdExchangeStart->isEnabled());
    EXPECT_EQ(window->cmdEnd->text(), QStringLiteral("終　　了"));
    EXPECT_FALSE(window->lblMessage->isVisible());
    EXPECT_FALSE(window->ProgressBar1->isVisible());
}

TEST_F(ConverterWindow, ACancelledDialogChangesNothing)
{
    QTest::mouseClick(window->lblFileName, Qt::LeftButton);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(window->lblFileName->text(), QStringLiteral("ここをクリックして下さい。"));
    EXPECT_FALSE(window->cmdExchangeStart->isEnabled());
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ConverterWindow, OldRecordsAreConvertedAndExported)
{
    const QString path = writeProject(QStringLiteral("旧.orv"),
                                      ProjectBytes(QStringLiteral("2.0.0"),
                                                   {DPFlowRow("FE-1", "Orifice", "0"), DPFlowRow("FE-2", "Nozzle", "1"),
                                                    DPFlowRow("FE-3", "Venturi", "1"), ThermowellRow("TW-1", "Ver 2.1")}));
    choose(path);

    ASSERT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
    EXPECT_EQ(window->lblFileName->text(), QDir::toNativeSeparators(path));
    EXPECT_EQ(window->lblFileName->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_TRUE(window->cmdExchangeStart->isEnabled());
    EXPECT_EQ(window->tagCount(), 4);
    EXPECT_EQ(tableField(2, 2), QStringLiteral("6"));
    EXPECT_EQ(tableField(3, 2), QStringLiteral("8"));
    // An older thermowell record keeps its fields.
    EXPECT_EQ(tableField(4, 38), QStringLiteral("1.25"));

    const std::vector<ReadSheet> sheets = exportAndRead();
    ASSERT_EQ(sheets.size(), 8u);
    ASSERT_TRUE(messages.requests().size() == 1u) << messages.lastText().toStdString();
    const ReadSheet &dpFlow = sheets[0];
    EXPECT_EQ(dpFlow.cell(2, 3).value.toString(), QStringLiteral("フランジタップオリフィス"));
    EXPECT_EQ(dpFlow.cell(3, 3).value.toString(), QStringLiteral("長円ノズル"));
    EXPECT_EQ(dpFlow.cell(4, 3).value.toString(), QStringLiteral("ベンチュリ管（旋削）"));
    const ReadSheet &thermowell = sheets[3];
    EXPECT_EQ(thermowell.cell(2, 37).value.toDouble(), 1.25);
    for (int column : {38, 41, 44})
        EXPECT_TRUE(thermowell.cell(2, column).type.isEmpty()) << column;
}

TEST_F(ConverterWindow, AnOldControlValveRecordGetsItsBodySizeName)
{
    choose(writeProject(QStringLiteral("v1.orv"), ProjectBytes(QStringLiteral("1.2.0"), {ControlValveRow("FV-1")})));
    EXPECT_EQ(tableField(1, 26), QString());
    EXPECT_EQ(tableField(1, 28), QString());
    EXPECT_EQ(tableField(1, 37), QStringLiteral("4in"));

    const std::vector<ReadSheet> sheets = exportAndRead();
    ASSERT_EQ(sheets.size(), 8u);
    EXPECT_EQ(sheets[5].cell(2, 34).value.toString(), QStringLiteral("4in"));
    EXPECT_TRUE(sheets[5].cell(2, 36).type.isEmpty());
    EXPECT_TRUE(sheets[5].cell(2, 35).type.isEmpty());

    // The same record in a current file keeps its fields.
    choose(writeProject(QStringLiteral("v3.orv"), ProjectBytes(QStringLiteral("3.0.0"), {ControlValveRow("FV-1")})));
    EXPECT_EQ(tableField(1, 26), QStringLiteral("52.7"));
    EXPECT_EQ(tableField(1, 37), QStringLiteral("12"));
}

TEST_F(ConverterWindow, ExportShowsItsProgressAndWritesANewWorkbookBesideTheFile)
{
    const QString path = writeProject(QStringLiteral("計装.orv"),
                                      ProjectBytes(QStringLiteral("3.0.0"), {DPFlowRow("FE-1", "⊿P Flow", "0")}));
    choose(path);
    window->cmdExchangeStart->click();
    window->cmdExchangeStart->click();

    ASSERT_EQ(opened.size(), 2);
    EXPECT_NE(opened[0], opened[1]);
    for (const QString &workbook : opened) {
        EXPECT_EQ(QFileInfo(workbook).absolutePath(), QFileInfo(path).absolutePath());
        EXPECT_TRUE(QFileInfo::exists(workbook));
    }
    EXPECT_EQ(duringExport, (QList<bool> {true, true}));
    EXPECT_FALSE(window->lblMessage->isVisible());
    EXPECT_FALSE(window->ProgressBar1->isVisible());
    EXPECT_TRUE(window->cmdExchangeStart->isEnabled());
    EXPECT_TRUE(window->cmdEnd->isEnabled());
    ASSERT_EQ(messages.requests().size(), 2u);
    EXPECT_EQ(messages.requests()[1].text, QStringLiteral("変換は終了しました。\n") + QDir::toNativeSeparators(opened[1]));
}

TEST_F(ConverterWindow, UpToThreeHundredTagsAndAFailedReadKeepsThePreviousTable)
{
    std::vector<FileRow> rows;
    for (int i = 1; i <= kMaxTagCount; ++i)
        rows.push_back(DPFlowRow(QStringLiteral("FE-%1").arg(i), QStringLiteral("Orifice"), QStringLiteral("0")));
    const QString full = writeProject(QStringLiteral("300.orv"), ProjectBytes(QStringLiteral("3.0.0"), rows));
    choose(full);
    ASSERT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
    EXPECT_EQ(window->tagCount(), 300);

    rows.push_back(DPFlowRow(QStringLiteral("FE-301"), QStringLiteral("Orifice"), QStringLiteral("0")));
    QByteArray truncated = ProjectBytes(QStringLiteral("3.0.0"), {DPFlowRow("FE-1", "Orifice", "0")});
    truncated.chop(40);
    for (const QString &bad : {writeProject(QStringLiteral("301.orv"), ProjectBytes(QStringLiteral("3.0.0"), rows)),
                               writeProject(QStringLiteral("途中.orv"), truncated),
                               dir.filePath(QStringLiteral("無い.orv"))}) {
        messages.clear();
        choose(bad);
        ASSERT_EQ(messages.requests().size(), 1u) << bad.toStdString();
        EXPECT_EQ(messages.requests()[0].title, QStringLiteral("ORVEL-Data FileRead"));
        EXPECT_EQ(messages.requests()[0].icon, MessageIcon::Warning);
        EXPECT_EQ(window->tagCount(), 300);
        EXPECT_EQ(window->lblFileName->text(), QDir::toNativeSeparators(full));
        EXPECT_TRUE(window->cmdExchangeStart->isEnabled());
        EXPECT_TRUE(window->isVisible());
    }
}

// The start button converts the file as it is when pressed: tags the main
// program saved into it since it was chosen are in the workbook; a file gone
// since is told and nothing is written.
TEST_F(ConverterWindow, ConvertsTheFileAsItIsWhenStarted)
{
    const QString path = writeProject(QStringLiteral("計装.orv"),
                                      ProjectBytes(QStringLiteral("3.0.0"), {DPFlowRow("FE-1", "⊿P Flow", "0")}));
    choose(path);
    ASSERT_EQ(exportAndRead().at(0).cell(2, 1).value.toString(), QStringLiteral("FE-1"));

    writeProject(QStringLiteral("計装.orv"),
                 ProjectBytes(QStringLiteral("3.0.0"),
                              {DPFlowRow("FE-1", "⊿P Flow", "0"), DPFlowRow("FE-2", "⊿P Flow", "0")}));
    const std::vector<ReadSheet> sheets = exportAndRead();
    ASSERT_EQ(sheets.size(), 8u);
    EXPECT_EQ(sheets[0].cell(2, 1).value.toString(), QStringLiteral("FE-1"));
    EXPECT_EQ(sheets[0].cell(3, 1).value.toString(), QStringLiteral("FE-2"));
    EXPECT_EQ(window->tagCount(), 2);

    ASSERT_TRUE(QFile::remove(path));
    messages.clear();
    window->cmdExchangeStart->click();
    EXPECT_EQ(opened.size(), 2);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].title, QStringLiteral("ORVEL-Data FileRead"));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.xlsx")}).size(), 2);
    EXPECT_EQ(window->tagCount(), 2);
    EXPECT_TRUE(window->cmdExchangeStart->isEnabled());
    EXPECT_TRUE(window->cmdEnd->isEnabled());
}

TEST_F(ConverterWindow, AnEmptyFileGivesEightTitledSheets)
{
    choose(writeProject(QStringLiteral("空.orv"), QByteArray()));
    ASSERT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
    EXPECT_EQ(window->tagCount(), 0);
    EXPECT_TRUE(window->cmdExchangeStart->isEnabled());

    const std::vector<ReadSheet> sheets = exportAndRead();
    ASSERT_EQ(sheets.size(), 8u);
    EXPECT_EQ(window->ProgressBar1->maximum(), 9);
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        EXPECT_EQ(sheets[s].name, CalcType::RecordTypes[s].toString());
        EXPECT_EQ(sheets[s].cell(1, 1).value.toString(), QStringLiteral("Tag No."));
        EXPECT_EQ(sheets[s].cells.rbegin()->first.first, 1);
    }
}

// The window keeps the size it opened with: the progress line shown during
// a conversion and a long file path do not push it larger, nor does it
// shrink when the progress line hides again.
TEST_F(ConverterWindow, KeepsItsSizeThroughAConversion)
{
    QCoreApplication::processEvents();
    const QSize opened = window->size();
    QSize during;
    window->setOpener([&](const QString &) {
        QCoreApplication::processEvents();
        during = window->size();
        return true;
    });
    const QString name = QStringLiteral("第一工場_計装データ_%1.orv").arg(QString(60, u'x'));
    choose(writeProject(name, ProjectBytes(QStringLiteral("3.0.0"), {DPFlowRow("FE-1", "⊿P Flow", "0")})));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), opened);
    EXPECT_TRUE(window->lblFileName->alignment() & Qt::AlignRight) << "the end of a long path shows";
    window->cmdExchangeStart->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(during, opened);
    EXPECT_EQ(window->size(), opened);
}

// Orvelconv speaks Japanese as the main program does: Qt's own texts of its
// open-file dialog (and of its message boxes) come from Qt's Japanese
// catalogue.
TEST(ConverterApplication, OpenFileDialogReadsInJapanese)
{
    const QDir translations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!translations.exists(QStringLiteral("qtbase_ja.qm")))
        GTEST_SKIP() << "qt6-translations-l10n not installed";
    const QString name = QCoreApplication::applicationName();
    ASSERT_TRUE(SetUpConverterApplication(*qApp));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Orvelconv"));

    frmDataExchange window {ConverterTables()};
    window.show();
    QStringList buttons;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        if (auto *box = dialog->findChild<QDialogButtonBox *>())
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
        dialog->reject();
    });
    poll.start(20);
    QTest::mouseClick(window.lblFileName, Qt::LeftButton);

    for (QTranslator *translator : qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QCoreApplication::setApplicationName(name);
    EXPECT_TRUE(buttons.filter(QStringLiteral("開く")).size() == 1) << buttons.join(u'|').toStdString();
    EXPECT_TRUE(buttons.filter(QStringLiteral("キャンセル")).size() == 1) << buttons.join(u'|').toStdString();
    EXPECT_EQ(window.lblFileName->text(), QStringLiteral("ここをクリックして下さい。"));
}

} // namespace
