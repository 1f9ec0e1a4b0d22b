#include "shell/ui/print_pipeline.h"

#include "common/app_paths.h"
#include "common/calc_error.h"
#include "common/message_box.h"
#include "common/shift_jis.h"

#include <QDir>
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
#include <optional>
#include <utility>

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

// The drawing state a body leaves on the target, kept across the frame of a
// further page and across measuring the body.
class TargetState
{
public:
    explicit TargetState(const PrintTarget &target)
        : m_fontName(target.fontName())
        , m_fontSize(target.fontSize())
        , m_bold(target.fontBold())
        , m_underline(target.fontUnderline())
        , m_foreColor(target.foreColor())
        , m_drawWidth(target.drawWidth())
        , m_x(target.currentX())
        , m_y(target.currentY())
    {
    }
    void restore(PrintTarget &target) const
    {
        target.setFontName(m_fontName);
        target.setFontSize(m_fontSize);
        target.setFontBold(m_bold);
        target.setFontUnderline(m_underline);
        target.setForeColor(m_foreColor);
        target.setDrawWidth(m_drawWidth);
        target.moveTo(m_x, m_y);
    }

private:
    QString m_fontName;
    double m_fontSize;
    bool m_bold;
    bool m_underline;
    QColor m_foreColor;
    int m_drawWidth;
    double m_x;
    double m_y;
};

// How far down the body reaches with its spacers at scale; the target is
// left as it was, nothing drawn.
double MeasureBody(PrintTarget &target, const PrintBodyProcedure &printBody, double scale)
{
    const TargetState state(target);
    struct Measuring {
        PrintTarget &target;
        ~Measuring()
        {
            target.setMeasuringOnly(false);
            target.setSpacerScale(1.0);
        }
    } measuring {target};
    target.setMeasuringOnly(true);
    target.setSpacerScale(scale);
    target.resetLowestPoint();
    printBody(target);
    const double lowest = target.lowestPoint();
    state.restore(target);
    return lowest;
}

// The spacer scale that lets the body end above bottom: 1 when it fits as it
// is, the largest scale down to the tightest that fits, and 1 again when
// not even that does (the body then goes on over further pages).
double SpacerScaleToFit(PrintTarget &target, const PrintBodyProcedure &printBody, double bottom)
{
    const double full = MeasureBody(target, printBody, 1.0);
    if (full <= bottom)
        return 1.0;
    const double tightest = MeasureBody(target, printBody, kTightestSpacerScale);
    if (tightest > bottom || tightest >= full)
        return 1.0;
    // The body's end moves with the spacers' height in proportion; a
    // hundredth of a twip to spare keeps rounding on the right side.
    const double aim = bottom - 0.01;
    const double scale = kTightestSpacerScale + (1.0 - kTightestSpacerScale) * (aim - tightest) / (full - tightest);
    if (MeasureBody(target, printBody, scale) <= bottom)
        return scale;
    return kTightestSpacerScale;
}

// Turns the page for a body that goes on: the same frame on the next page,
// then the body's state again at the top of its lines.
void ContinueOnNextPage(PrintTarget &target, const PrintJob &job)
{
    if (!target.newPage())
        return;
    const TargetState state(target);
    PrintSheetFrame(target, job);
    state.restore(target);
    target.setCurrentY(SheetFrame::bodyLinesTop(gLineHeight));
}

void PrintBodyInFrame(PrintTarget &target, const PrintJob &job)
{
    const double bottom = SheetFrame::bodyBottom(gLineHeight);
    const double scale = SpacerScaleToFit(target, job.printBody, bottom);
    struct Body {
        PrintTarget &target;
        ~Body()
        {
            target.clearPageBottom();
            target.setSpacerScale(1.0);
        }
    } body {target};
    target.setSpacerScale(scale);
    target.setPageBottom(bottom, [&target, &job] { ContinueOnNextPage(target, job); });
    job.printBody(target);
}

PrintDialogRunner &DialogRunner()
{
    static PrintDialogRunner runner;
    return runner;
}

bool ShowStandardPrintDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(kPrintTitle);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

bool RunPrintDialog(QPrinter &printer, QWidget *parent)
{
    const PrintDialogRunner &runner = DialogRunner();
    return runner ? runner(printer, parent) : ShowStandardPrintDialog(printer, parent);
}

// A job that was not printed because its printer could not start it:
// nothing has been shown yet.
using JobAttempt = std::optional<PrintResult>;

// Opens the painter on the job printer: false when the printer cannot
// start a job.
bool StartJob(QPainter &painter, QPrinter &printer)
{
    if (!HasDestination(printer))
        return false;
    return painter.begin(&printer);
}

JobAttempt TrySheetJob(QPrinter &choice, const PrintJob &job)
{
    SetA4Portrait(choice);
    gPrintScale = 1.0f;
    const std::unique_ptr<QPrinter> jobPrinter = JobPrinter(choice);
    QPrinter &printer = *jobPrinter;
    const PrinterMetrics metrics = MeasurePrinterMetrics(printer);

    QPainter painter;
    if (!StartJob(painter, printer))
        return std::nullopt;
    const double resolution = printer.resolution();
    PainterPrintTarget target(painter, resolution / 1440.0, std::max(1.0, resolution / kLineWidthDpi));
    target.setNextPage([&printer] { return printer.newPage(); });
    // A failure is a failure even when its text is empty.
    std::optional<QString> failure;
    try {
        PrintSheet(target, job, metrics);
    } catch (const std::exception &error) {
        failure = ExceptionText(error);
    }
    if (failure) {
        // A sheet that could not be finished is not sent out half printed.
        printer.abort();
        painter.end();
        // A PDF file keeps what was drawn even after an abort.
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        ShowPrintFailure(*failure);
        return PrintResult::Failed;
    }
    if (!painter.end()) {
        ShowPrintFailure(kPrinterUnavailableText);
        return PrintResult::Failed;
    }
    return PrintResult::Printed;
}

JobAttempt TryWindowImageJob(QPrinter &choice, QWidget *window)
{
    const QPixmap image = window->grab();
    const std::unique_ptr<QPrinter> jobPrinter = JobPrinter(choice);
    QPrinter &printer = *jobPrinter;
    QPainter painter;
    if (!StartJob(painter, printer))
        return std::nullopt;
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

PrintResult Reported(const JobAttempt &attempt)
{
    if (attempt)
        return *attempt;
    ShowPrintFailure(kPrinterUnavailableText);
    return PrintResult::Failed;
}

// A print command that asks no questions: the job on the current printer;
// where there is none, or it cannot start the job, the print dialog preset
// to a PDF file named after name, and the job where the user chose.
PrintResult PrintOnCurrentPrinter(QWidget *parent, const QString &name,
                                  const std::function<JobAttempt(QPrinter &)> &tryJob)
{
    QPrinter &printer = AppPrinter();
    if (HasDestination(printer)) {
        if (const JobAttempt attempt = tryJob(printer))
            return *attempt;
    }
    const FileChoiceForOneJob fileChoice(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(SuggestedPdfPath(name));
    if (!RunPrintDialog(printer, parent))
        return PrintResult::Cancelled;
    return Reported(tryJob(printer));
}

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
        PrintBodyInFrame(target, job);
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
    return CutAt(target, text, target.currentX(), SheetFrame::kTextRight);
}

QString CutAt(const PrintTarget &target, const QString &text, double x, double right)
{
    const double room = right - x;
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
    target.setFontSize(size * gPrintScale * target.spacerScale());
    target.print();
    target.setFontSize(11.0 * gPrintScale);
}

PrintResult PrintSheetOnPrinter(QPrinter &choice, const PrintJob &job)
{
    if (NothingToPrint(job.calcType))
        return PrintResult::NothingToPrint;
    return Reported(TrySheetJob(choice, job));
}

PrintDialogRunner SetPrintDialogRunner(PrintDialogRunner runner)
{
    return std::exchange(DialogRunner(), std::move(runner));
}

bool HasDestination(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return !printer.printerName().isEmpty();
}

QString SuggestedPdfPath(const QString &name)
{
    QString fileName;
    for (const QChar c : name.trimmed())
        fileName += (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c)) ? QLatin1Char('_') : c;
    // A name of dots alone would name a folder.
    if (fileName.isEmpty() || fileName.count(QLatin1Char('.')) == fileName.size())
        fileName = QStringLiteral("Orvelsuite");
    return QDir(DocumentsOrHomeFolder()).filePath(fileName + QStringLiteral(".pdf"));
}

FileChoiceForOneJob::FileChoiceForOneJob(QPrinter &remembered)
    : m_printer(remembered)
    , m_format(remembered.outputFormat())
    , m_fileName(remembered.outputFileName())
    , m_printerName(remembered.printerName())
{
}

FileChoiceForOneJob::~FileChoiceForOneJob()
{
    if (m_printer.outputFileName() == m_fileName)
        return;
    // An empty name ends printing to a file; the format follows it.
    m_printer.setOutputFileName(m_fileName);
    m_printer.setOutputFormat(QPrinter::OutputFormat(m_format));
    if (m_format == QPrinter::NativeFormat && !m_printerName.isEmpty())
        m_printer.setPrinterName(m_printerName);
}

PrintResult PrintWithDialog(QWidget *parent, const PrintJob &job)
{
    if (NothingToPrint(job.calcType))
        return PrintResult::NothingToPrint;
    QPrinter &printer = AppPrinter();
    const FileChoiceForOneJob fileChoice(printer);
    // Without a printer the dialog offers a file named after the tag.
    if (!HasDestination(printer))
        printer.setOutputFileName(SuggestedPdfPath(job.tagNo));
    if (!RunPrintDialog(printer, parent))
        return PrintResult::Cancelled;
    return PrintSheetOnPrinter(printer, job);
}

PrintResult PrintWithoutDialog(const PrintJob &job, QWidget *parent)
{
    if (IsTableEditor(job.calcType))
        return PrintHardCopy(job, parent);
    if (NothingToPrint(job.calcType))
        return PrintResult::NothingToPrint;
    return PrintOnCurrentPrinter(parent, job.tagNo, [&job](QPrinter &printer) { return TrySheetJob(printer, job); });
}

PrintResult PrintHardCopy(const PrintJob &job, QWidget *parent)
{
    if (NothingToPrint(job.calcType))
        return PrintResult::NothingToPrint;
    if (!job.activeWindow) {
        ShowMessage(kNothingToPrintText, kPrintTitle, MessageButtons::Ok, MessageIcon::None);
        return PrintResult::NothingToPrint;
    }
    QWidget *window = job.activeWindow;
    return PrintOnCurrentPrinter(parent, window->windowTitle(),
                                 [window](QPrinter &printer) { return TryWindowImageJob(printer, window); });
}
