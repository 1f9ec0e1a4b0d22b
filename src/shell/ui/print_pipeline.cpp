#include "shell/ui/print_pipeline.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "common/shift_jis.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QWidget>

#include <algorithm>
#include <array>
#include <memory>

float gPrintScale = 1.0f;
std::int32_t gLineHeight = 0;
std::int32_t gCharWidth = 0;

namespace {

// The property estimation sheet has no tag number.
const QString kPropertySheetType = QStringLiteral("物性推算");

// Printer resolution that one pixel of line width stands for, so the rules
// look alike on every printer whatever its resolution.
constexpr double kLineWidthDpi = 600.0;

const std::array<QString, 10> kPrintedSheetTypes = {
    QStringLiteral("⊿P Flow"), QStringLiteral("Integral"), QStringLiteral("Vortex"),
    QStringLiteral("TW"), QStringLiteral("CV"), QStringLiteral("圧力損失"),
    QStringLiteral("制限ｵﾘﾌｨｽ"), QStringLiteral("測温体"), QStringLiteral("物性推算"),
    QStringLiteral("CableDuct"),
};

const std::array<QString, 3> kTableEditorTypes = {
    QStringLiteral("EditCV"), QStringLiteral("EditProp"), QStringLiteral("Material"),
};

bool NothingToPrint(const QString &calcType)
{
    if (!calcType.isEmpty())
        return false;
    ShowMessage(kNothingToPrintText, kPrintTitle, MessageButtons::Ok, MessageIcon::None);
    return true;
}

void ShowPrintFailure(const QString &text)
{
    ShowMessage(text, QString(), MessageButtons::Ok, MessageIcon::Warning);
}

const QString kPrinterUnavailableText =
    QStringLiteral("プリンターに出力できません。\r\nプリンターの設定を確認してください。");

} // namespace

bool HasPrintedBody(const QString &calcType)
{
    return std::find(kPrintedSheetTypes.begin(), kPrintedSheetTypes.end(), calcType) != kPrintedSheetTypes.end();
}

bool IsTableEditor(const QString &calcType)
{
    return std::find(kTableEditorTypes.begin(), kTableEditorTypes.end(), calcType) != kTableEditorTypes.end();
}

QString LongJapaneseDate(const QDate &date)
{
    return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

void SetA4Portrait(QPrinter &printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Sheet positions are measured from the edge of the paper.
    printer.setFullPage(true);
}

QPrinter &AppPrinter()
{
    static std::unique_ptr<QPrinter> printer;
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        SetA4Portrait(*printer);
    }
    return *printer;
}

std::unique_ptr<QPrinter> JobPrinter(const QPrinter &choice)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(choice.outputFormat());
    if (choice.outputFormat() == QPrinter::NativeFormat)
        printer->setPrinterName(choice.printerName());
    printer->setOutputFileName(choice.outputFileName());
    printer->setFullPage(choice.fullPage());
    printer->setPageLayout(choice.pageLayout());
    printer->setCopyCount(choice.copyCount());
    printer->setCollateCopies(choice.collateCopies());
    printer->setColorMode(choice.colorMode());
    printer->setDuplex(choice.duplex());
    printer->setPageOrder(choice.pageOrder());
    printer->setDocName(choice.docName());
    printer->setCreator(choice.creator());
    // The further job options a printer's own dialog chose travel as one
    // property of its print engine.
    const QVariant options = choice.printEngine()->property(QPrintEngine::PPK_CustomBase);
    if (options.isValid())
        printer->printEngine()->setProperty(QPrintEngine::PPK_CustomBase, options);
    return printer;
}

PrinterMetrics MeasurePrinterMetrics(QPaintDevice &printer)
{
    const QFontMetricsF metrics(SheetFont(kMinchoFontName, 11.0), &printer);
    PrinterMetrics result;
    // One em, the line step of the printed text (PainterPrintTarget).
    result.lineHeight = qRound(11.0 * 1440.0 / 72.0);
    result.charWidth = qRound(metrics.horizontalAdvance(QLatin1Char('A')) * 1440.0 / printer.logicalDpiX());
    return result;
}

bool PrintSheet(PrintTarget &target, const PrintJob &job, const PrinterMetrics &metrics)
{
    if (NothingToPrint(job.calcType))
        return false;
    target.setFontName(kMinchoFontName);
    target.setFontSize(11.0 * gPrintScale);
    gLineHeight = metrics.lineHeight;
    gCharWidth = metrics.charWidth;
    PrintSheetFrame(target, job);
    target.moveTo(SheetFrame::kBodyX, SheetFrame::kBodyTop + 3.0 * gLineHeight);
    if (HasPrintedBody(job.calcType) && job.printBody)
        job.printBody(target);
    return true;
}

bool PrintSheet(PrintTarget &target, const PrintJob &job)
{
    // The preview measures on the printer too, in the font printing uses, so
    // the preview shows the printed layout.
    return PrintSheet(target, job, MeasurePrinterMetrics(AppPrinter()));
}

void PrintSheetFrame(PrintTarget &target, const PrintJob &job)
{
    using namespace SheetFrame;
    const double lineHeight = gLineHeight;
    const double y1 = SheetFrame::y1(lineHeight);
    const double y2 = SheetFrame::y2(lineHeight);

    double widthFactor = 1.0;
    if (gPrintScale != 1.0f) {
        // The preview page starts white; its rules are thinner on screen.
        target.setDrawWidth(1);
        target.box(QPointF(0, 0), QPointF(kA4WidthTwips, kA4HeightTwips), Qt::white, PrintTarget::BoxStyle::Filled);
        widthFactor = 0.4;
    }

    target.setDrawWidth(qRound(8 * widthFactor));
    target.box(QPointF(kX1, y1), QPointF(kX2, y2), Qt::black, PrintTarget::BoxStyle::Outline);
    target.line(QPointF(kX1, y1 + 4.5 * lineHeight), QPointF(kX2, y1 + 4.5 * lineHeight));
    target.line(QPointF(kX1, y2 - 3 * lineHeight), QPointF(kX2, y2 - 3 * lineHeight));

    if (job.calcType != kPropertySheetType) {
        target.moveTo(kX2 - ShiftJis::byteLength(job.tagNo) * double(gCharWidth), lineHeight);
        if (!job.tagNo.isEmpty())
            target.print(job.tagNo);
    }

    target.setDrawWidth(qRound(4 * widthFactor));
    target.line(QPointF(kDividerX, y1), QPointF(kDividerX, y1 + 4.5 * lineHeight));
    target.line(QPointF(kDividerX, y1 + 2.25 * lineHeight), QPointF(kX2, y1 + 2.25 * lineHeight));

    target.moveTo(kDateLabelX, 3.2 * lineHeight);
    target.print(kDateLabel);
    target.moveTo(kDateX, 5.3 * lineHeight);
    target.print(LongJapaneseDate(job.date.isValid() ? job.date : QDate::currentDate()));

    target.setFontName(kMinchoFontName);
    target.setFontSize(11.0 * gPrintScale);
    target.setFontBold(false);
    target.setForeColor(Qt::black);

    if (!job.issuerName.isEmpty())
        PrintIssuerName(target, job.issuerName);
}

QString CutAtFrame(const PrintTarget &target, const QString &text)
{
    const double room = SheetFrame::kInnerRight - target.currentX();
    if (target.textWidth(text) <= room)
        return text;
    qsizetype fits = 0;
    for (qsizetype end = 0; end < text.size();) {
        // A surrogate pair is one character and is never split.
        const qsizetype next = end + (text.at(end).isHighSurrogate() && end + 1 < text.size()
                                              && text.at(end + 1).isLowSurrogate() ? 2 : 1);
        if (target.textWidth(text.left(next)) > room)
            break;
        fits = end = next;
    }
    return text.left(fits);
}

void PrintIssuerName(PrintTarget &target, const QString &issuerName)
{
    // Centred on the page up to the right edge of the frame, with the width
    // of a byte at 11 pt although the name prints at 14 pt.
    target.setFontSize(14.0 * gPrintScale);
    target.moveTo((SheetFrame::kX2 - ShiftJis::byteLength(issuerName) * double(gCharWidth)) / 2.0,
                  2.0 * gLineHeight + SheetFrame::kIssuerY);
    target.print(issuerName);
    target.setFontSize(11.0 * gPrintScale);
}

void PrintSpacer(PrintTarget &target, double size)
{
    target.setFontSize(size * gPrintScale);
    target.print();
    target.setFontSize(11.0 * gPrintScale);
}

PrintResult PrintSheetOnPrinter(QPrinter &choice, const PrintJob &job)
{
    if (NothingToPrint(job.calcType))
        return PrintResult::NothingToPrint;
    SetA4Portrait(choice);
    gPrintScale = 1.0f;
    const std::unique_ptr<QPrinter> jobPrinter = JobPrinter(choice);
    QPrinter &printer = *jobPrinter;
    const PrinterMetrics metrics = MeasurePrinterMetrics(printer);

    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowPrintFailure(kPrinterUnavailableText);
        return PrintResult::Failed;
    }
    const double resolution = printer.resolution();
    PainterPrintTarget target(painter, resolution / 1440.0, std::max(1.0, resolution / kLineWidthDpi));
    QString failure;
    try {
        PrintSheet(target, job, metrics);
    } catch (const CalcError &error) {
        failure = error.message();
    } catch (const std::exception &error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    if (!failure.isEmpty()) {
        // A sheet that could not be finished is not sent out half printed.
        printer.abort();
        painter.end();
        // A PDF file keeps what was drawn even after an abort.
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        ShowPrintFailure(failure);
        return PrintResult::Failed;
    }
    if (!painter.end()) {
        ShowPrintFailure(kPrinterUnavailableText);
        return PrintResult::Failed;
    }
    return PrintResult::Printed;
}

FileChoiceForOneJob::FileChoiceForOneJob(QPrinter &remembered)
    : m_printer(remembered)
    , m_format(remembered.outputFormat())
    , m_fileName(remembered.outputFileName())
{
}

FileChoiceForOneJob::~FileChoiceForOneJob()
{
    if (m_printer.outputFileName() == m_fileName)
        return;
    // An empty name ends printing to a file; the format follows it.
    m_printer.setOutputFileName(m_fileName);
    m_printer.setOutputFormat(QPrinter::OutputFormat(m_format));
}

PrintResult PrintWithDialog(QWidget *parent, const PrintJob &job)
{
    if (NothingToPrint(job.calcType))
        return PrintResult::NothingToPrint;
    QPrinter &printer = AppPrinter();
    const FileChoiceForOneJob fileChoice(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(kPrintTitle);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return PrintResult::Cancelled;
    return PrintSheetOnPrinter(printer, job);
}

PrintResult PrintWithoutDialog(const PrintJob &job)
{
    if (IsTableEditor(job.calcType))
        return PrintHardCopy(job);
    return PrintSheetOnPrinter(AppPrinter(), job);
}

PrintResult PrintHardCopy(const PrintJob &job)
{
    if (NothingToPrint(job.calcType))
        return PrintResult::NothingToPrint;
    if (!job.activeWindow) {
        ShowMessage(kNothingToPrintText, kPrintTitle, MessageButtons::Ok, MessageIcon::None);
        return PrintResult::NothingToPrint;
    }
    return PrintWindowImage(AppPrinter(), job.activeWindow);
}

PrintResult PrintWindowImage(QPrinter &choice, QWidget *window)
{
    const QPixmap image = window->grab();
    const std::unique_ptr<QPrinter> jobPrinter = JobPrinter(choice);
    QPrinter &printer = *jobPrinter;
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowPrintFailure(kPrinterUnavailableText);
        return PrintResult::Failed;
    }
    // The window at its size on the screen, from the corner of the printable
    // area, reduced only when it does not fit on the page.
    const double resolution = printer.resolution();
    const QRectF area = printer.pageLayout().paintRectPixels(int(resolution));
    const double screenDpi = window->logicalDpiX() > 0 ? window->logicalDpiX() : 96.0;
    const QSizeF logicalSize = QSizeF(image.size()) / image.devicePixelRatio();
    double scale = resolution / screenDpi;
    scale = std::min({scale, area.width() / logicalSize.width(), area.height() / logicalSize.height()});
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRectF(area.topLeft(), logicalSize * scale), image, QRectF(image.rect()));
    if (!painter.end()) {
        ShowPrintFailure(kPrinterUnavailableText);
        return PrintResult::Failed;
    }
    return PrintResult::Printed;
}
