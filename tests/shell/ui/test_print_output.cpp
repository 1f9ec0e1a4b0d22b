// Printing through QPrinter: a test sheet to a PDF file, checked with the
// poppler tools and kept (with a rendered PNG) in build/test-output.
#include "common/calc_error.h"
#include "common/message_box.h"
#include "shell/ui/print_pipeline.h"
#include "support/print_dialog_answer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const QString kTag = QStringLiteral("FE-2101 ﾃｽﾄ流量計");
const QString kIssuer = QStringLiteral("オルヴェル計装設計株式会社");

// A small sheet body in the manner of the calculation sheets.
void PrintTestBody(PrintTarget &target)
{
    target.setFontUnderline(true);
    target.print(QStringLiteral("ＴＥＳＴ　ＣＡＬＣＵＬＡＴＩＯＮ ＳＨＥＥＴ"));
    target.setFontUnderline(false);
    target.setCurrentY(283.5 + 7 * gLineHeight);
    target.tab(13);
    target.print(QStringLiteral("入 力 デ ー タ"));
    target.print();
    const QString flow = QStringLiteral("1250");
    target.tab(18);
    target.print(QStringLiteral("目 　盛　 流 　量") + FillBlanks(38, flow) + flow + QStringLiteral("    kg/h"));
    PrintSpacer(target, 6);
    target.tab(18);
    target.print(QStringLiteral("Ｔａｇ．　Ｎｏ． ") + FillBlanksByBytes(38, kTag) + kTag);
}

PrintJob TestJob()
{
    PrintJob job;
    job.calcType = QStringLiteral("⊿P Flow");
    job.tagNo = kTag;
    job.issuerName = kIssuer;
    job.date = QDate(2026, 12, 14);
    job.printBody = PrintTestBody;
    return job;
}

QString RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool HasPoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

QString OutputPath(const QString &name)
{
    QDir dir(QStringLiteral(ORVEL_TEST_OUTPUT_DIR));
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(name);
}

bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

TEST(PrintOutputTest, SheetToPdfIsOneA4PageWithTheFrameTexts)
{
    if (!HasPoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    RecordingMessageSink messages;
    const QString pdf = OutputPath(QStringLiteral("print_frame.pdf"));
    QFile::remove(pdf);
    QPrinter &printer = AppPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // A letter page left from an earlier job is set back to A4.
    printer.setPageSize(QPageSize(QPageSize::Letter));

    // A printer to send to: no dialog.
    PrintDialogAnswer answer {QString()};
    ASSERT_EQ(PrintWithoutDialog(TestJob()), PrintResult::Printed);
    EXPECT_EQ(answer.shown, 0);
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_FLOAT_EQ(gPrintScale, 1.0f);

    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();

    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(kTag)) << text.toStdString();
    EXPECT_TRUE(text.contains(kIssuer)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2026年12月14日"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("入 力 デ ー タ"))) << text.toStdString();

    // Rendered at 72 dpi a millimetre is 72 / 25.4 pixels: the frame's left
    // edge (20 mm) and right edge (193 mm) are dark halfway down the page.
    const QString stem = OutputPath(QStringLiteral("print_frame"));
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, stem});
    QImage page(stem + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 595, 1);
    EXPECT_NEAR(page.height(), 842, 1);
    const double pxPerMm = 72.0 / 25.4;
    const int middle = page.height() / 2;
    for (const double mm : {20.0, 193.0}) {
        const int x = int(mm * pxPerMm);
        EXPECT_TRUE(IsDark(page.pixel(x, middle)) || IsDark(page.pixel(x - 1, middle)) || IsDark(page.pixel(x + 1, middle)))
            << mm << " mm";
    }
    EXPECT_FALSE(IsDark(page.pixel(int(30 * pxPerMm), middle)));
}

TEST(PrintOutputTest, FailureInsideTheBodyIsShownAndNotPrinted)
{
    RecordingMessageSink messages;
    const QString pdf = OutputPath(QStringLiteral("print_failure.pdf"));
    QPrinter &printer = AppPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PrintJob job = TestJob();
    job.printBody = [](PrintTarget &) { throw CalcError(CalcError::Kind::DivisionByZero); };
    EXPECT_EQ(PrintSheetOnPrinter(printer, job), PrintResult::Failed);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text, CalcError(CalcError::Kind::DivisionByZero).message());
    EXPECT_EQ(messages.requests()[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(QFile::exists(pdf));

    // A failure without a text is a failure all the same.
    job.printBody = [](PrintTarget &) { throw std::runtime_error(""); };
    EXPECT_EQ(PrintSheetOnPrinter(printer, job), PrintResult::Failed);
    EXPECT_FALSE(QFile::exists(pdf));

    job.calcType.clear();
    EXPECT_EQ(PrintWithoutDialog(job), PrintResult::NothingToPrint);
    EXPECT_EQ(messages.lastText(), QStringLiteral("印刷対象がありません。"));
}

TEST(PrintOutputTest, WithoutAPrinterThePrintWithoutDialogAsksForAFile)
{
    if (!HasPoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    RecordingMessageSink messages;
    UseNoPrinter();
    const QString pdf = OutputPath(QStringLiteral("print_without_printer.pdf"));
    QFile::remove(pdf);
    QWidget owner;
    {
        PrintDialogAnswer answer(pdf);
        EXPECT_EQ(PrintWithoutDialog(TestJob(), &owner), PrintResult::Printed);
        EXPECT_EQ(answer.shown, 1);
        EXPECT_EQ(answer.parentShown, &owner);
        // Preset to a PDF file named after the tag number.
        EXPECT_EQ(answer.presetFormat, QPrinter::PdfFormat);
        EXPECT_EQ(QFileInfo(answer.presetFile).fileName(), kTag + QStringLiteral(".pdf"));
        EXPECT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
        const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(kTag)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("入 力 デ ー タ"))) << text.toStdString();

        // The file was for that job: the next print asks again.
        EXPECT_FALSE(HasDestination(AppPrinter()));
        EXPECT_EQ(PrintWithoutDialog(TestJob(), &owner), PrintResult::Printed);
        EXPECT_EQ(answer.shown, 2);
    }

    // A cancel prints nothing and says nothing.
    QFile::remove(pdf);
    PrintDialogAnswer cancel {QString()};
    EXPECT_EQ(PrintWithoutDialog(TestJob(), &owner), PrintResult::Cancelled);
    EXPECT_EQ(cancel.shown, 1);
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(HasDestination(AppPrinter()));

    // The menu's print dialog proposes the same file.
    EXPECT_EQ(PrintWithDialog(&owner, TestJob()), PrintResult::Cancelled);
    EXPECT_EQ(cancel.shown, 2);
    EXPECT_EQ(cancel.presetFormat, QPrinter::PdfFormat);
    EXPECT_EQ(QFileInfo(cancel.presetFile).fileName(), kTag + QStringLiteral(".pdf"));
    EXPECT_FALSE(HasDestination(AppPrinter()));
    EXPECT_TRUE(messages.requests().empty());
}

TEST(PrintOutputTest, APrinterThatCannotStartTheJobGivesWayToTheDialog)
{
    RecordingMessageSink messages;
    QPrinter &printer = AppPrinter();
    // A destination no job can be started on.
    const QString unwritable = OutputPath(QStringLiteral("no-such-folder/sheet.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(unwritable);
    const QString pdf = OutputPath(QStringLiteral("print_after_failure.pdf"));
    QFile::remove(pdf);
    {
        PrintDialogAnswer answer(pdf);
        EXPECT_EQ(PrintWithoutDialog(TestJob()), PrintResult::Printed);
        EXPECT_EQ(answer.shown, 1);
        EXPECT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
        EXPECT_GT(QFileInfo(pdf).size(), 0);
    }
    // The remembered printer is the one it was.
    EXPECT_EQ(printer.outputFileName(), unwritable);
    EXPECT_NE(printer.printerState(), QPrinter::Active);

    // A choice in the dialog that cannot start either is reported.
    PrintDialogAnswer answer(OutputPath(QStringLiteral("no-such-folder/chosen.pdf")));
    EXPECT_EQ(PrintWithoutDialog(TestJob()), PrintResult::Failed);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("プリンターに出力できません。")));
    printer.setOutputFileName(QString());
}

TEST(PrintOutputTest, ThePrintDialogProposesAFileNameTheTagCanHold)
{
    const QString folder = QFileInfo(SuggestedPdfPath(QStringLiteral("FE-101"))).absolutePath();
    EXPECT_FALSE(folder.isEmpty());
    const struct {
        QString name;
        QString file;
    } cases[] = {
        {QStringLiteral("FE-101"), QStringLiteral("FE-101.pdf")},
        {QStringLiteral(" FIC/101:A*?\"<>|\\ "), QStringLiteral("FIC_101_A_______.pdf")},
        {QStringLiteral("材料データ編集"), QStringLiteral("材料データ編集.pdf")},
        {QString(), QStringLiteral("Orvelsuite.pdf")},
        {QStringLiteral(".."), QStringLiteral("Orvelsuite.pdf")},
    };
    for (const auto &c : cases) {
        const QFileInfo suggested(SuggestedPdfPath(c.name));
        EXPECT_EQ(suggested.fileName(), c.file) << c.name.toStdString();
        EXPECT_EQ(suggested.absolutePath(), folder);
    }
}

TEST(PrintOutputTest, JobPrinterTakesTheRememberedChoice)
{
    QPrinter choice(QPrinter::HighResolution);
    choice.setOutputFormat(QPrinter::PdfFormat);
    choice.setOutputFileName(QStringLiteral("/tmp/choice.pdf"));
    choice.setCopyCount(3);
    choice.setColorMode(QPrinter::GrayScale);
    SetA4Portrait(choice);
    const std::unique_ptr<QPrinter> job = JobPrinter(choice);
    EXPECT_EQ(job->outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(job->outputFileName(), choice.outputFileName());
    EXPECT_EQ(job->copyCount(), 3);
    EXPECT_EQ(job->colorMode(), QPrinter::GrayScale);
    EXPECT_TRUE(job->fullPage());
    EXPECT_TRUE(job->pageLayout().isEquivalentTo(choice.pageLayout()));
}

TEST(PrintOutputTest, PrinterMetricsAreThoseOfTheFixedPitchMincho)
{
    // "A" in a fixed-pitch font at 11 pt (220 twips) is half an em wide.
    const PrinterMetrics metrics = MeasurePrinterMetrics(AppPrinter());
    EXPECT_EQ(metrics.charWidth, 110);
    EXPECT_GE(metrics.lineHeight, 220);
    EXPECT_LT(metrics.lineHeight, 300);

    // Full-width characters are two half-width ones, so counted blanks align.
    QImage image(200, 200, QImage::Format_RGB32);
    image.setDotsPerMeterX(23622); // 600 dpi
    image.setDotsPerMeterY(23622);
    QPainter painter(&image);
    PainterPrintTarget target(painter, 600.0 / 1440.0);
    target.setFontName(kMinchoFontName);
    target.setFontSize(11);
    EXPECT_NEAR(target.meanCharWidth(), 110.0, 2.0);
    EXPECT_NEAR(target.textWidth(QStringLiteral("流量")), 4 * target.meanCharWidth(), 2.0);
    EXPECT_NEAR(target.textWidth(QStringLiteral("ｱｲｾﾞﾝ  ")), 7 * target.meanCharWidth(), 2.0);
}

TEST(PrintOutputTest, WithoutAPrinterTheHardCopyAsksForAFile)
{
    RecordingMessageSink messages;
    UseNoPrinter();
    const QString pdf = OutputPath(QStringLiteral("hard_copy_without_printer.pdf"));
    QFile::remove(pdf);
    QWidget editor;
    editor.setWindowTitle(QStringLiteral("材料データ編集"));
    editor.resize(300, 200);
    PrintJob job;
    job.calcType = QStringLiteral("Material");
    job.activeWindow = &editor;
    PrintDialogAnswer answer(pdf);
    EXPECT_EQ(PrintHardCopy(job), PrintResult::Printed);
    EXPECT_EQ(answer.shown, 1);
    EXPECT_EQ(QFileInfo(answer.presetFile).fileName(), QStringLiteral("材料データ編集.pdf"));
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST(PrintOutputTest, HardCopyOfATableEditorIsAnImageOfItsWindow)
{
    if (!HasPoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    RecordingMessageSink messages;
    const QString pdf = OutputPath(QStringLiteral("print_hard_copy.pdf"));
    QFile::remove(pdf);
    QPrinter &printer = AppPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QWidget editor;
    editor.resize(300, 200);
    PrintJob job;
    job.calcType = QStringLiteral("Material");
    job.activeWindow = &editor;
    job.printBody = [](PrintTarget &) { FAIL() << "a table editor has no sheet body"; };
    ASSERT_EQ(PrintWithoutDialog(job), PrintResult::Printed);
    EXPECT_TRUE(messages.requests().empty());
    // An image, no framed sheet: no date text on the page.
    const QString text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_FALSE(text.contains(QStringLiteral("日   付")));
    EXPECT_TRUE(QFile::exists(pdf));
}

} // namespace

TEST(PrintOutputTest, AFileChosenInTheDialogHoldsForThatJobOnly)
{
    QPrinter printer;
    const QPrinter::OutputFormat before = printer.outputFormat();
    {
        const FileChoiceForOneJob choice(printer);
        printer.setOutputFileName(OutputPath(QStringLiteral("chosen.pdf")));
    }
    EXPECT_TRUE(printer.outputFileName().isEmpty());
    EXPECT_EQ(printer.outputFormat(), before);

    // A file the printer printed to before the dialog is its destination
    // again.
    const QString earlier = OutputPath(QStringLiteral("earlier.pdf"));
    printer.setOutputFileName(earlier);
    {
        const FileChoiceForOneJob choice(printer);
        printer.setOutputFileName(OutputPath(QStringLiteral("chosen.pdf")));
    }
    EXPECT_EQ(printer.outputFileName(), earlier);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
}
