#include "shell/ui/frm_preview.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "common/number_text.h"

#include <QEvent>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kFrameLeftTwips = 108;
constexpr int kFrameTopTwips = 432;
constexpr int kScrollBarTwips = 255;

// A scroll-bar quantity: a whole number in the 16-bit range, halves to even.
int BarValue(double twips)
{
    return ToInt16(std::clamp(twips, -32768.0, 32767.0));
}

} // namespace

PreviewPage::PreviewPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picDraw"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewPage::setPage(const QPixmap &page)
{
    m_page = page;
    resize(page.size() / page.devicePixelRatio());
    update();
}

void PreviewPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, m_page);
}

frmPreview::frmPreview(const PrintJob &job, QWidget *parent)
    : QDialog(parent)
    , m_job(job)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("プレビュー"));
    setModal(true);
    const int dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    m_twipsPerPixel = 1440.0 / dpi;

    m_cmdPrint = new QPushButton(QStringLiteral("印刷"), this);
    m_cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    m_cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_cmdPrint->setAutoDefault(false);
    m_cmdClose->setAutoDefault(false);
    m_cmdPrint->setGeometry(px(kFrameLeftTwips), 2, 96, px(kFrameTopTwips) - 4);
    m_cmdClose->setGeometry(px(kFrameLeftTwips) + 100, 2, 96, px(kFrameTopTwips) - 4);

    m_picFrame = new QWidget(this);
    m_picFrame->setObjectName(QStringLiteral("picFrame"));
    m_picFrame->setAutoFillBackground(true);
    QPalette framePalette = m_picFrame->palette();
    framePalette.setColor(QPalette::Window, Qt::darkGray);
    m_picFrame->setPalette(framePalette);
    m_picDraw = new PreviewPage(m_picFrame);

    m_vScroll = new QScrollBar(Qt::Vertical, this);
    m_vScroll->setObjectName(QStringLiteral("VScroll1"));
    m_hScroll = new QScrollBar(Qt::Horizontal, this);
    m_hScroll->setObjectName(QStringLiteral("HScroll1"));

    // The design size is the smallest; a larger window shows more of the
    // page.
    m_designFrame = QSize(px(kFrameWidthTwips), px(kFrameHeightTwips));
    const QSize design(px(kFrameLeftTwips) + m_designFrame.width() + px(kScrollBarTwips) + px(kFrameLeftTwips),
                       px(kFrameTopTwips) + m_designFrame.height() + px(kScrollBarTwips) + px(kFrameLeftTwips));
    setMinimumSize(design);
    resize(design);
    layoutViewport();

    connect(m_cmdPrint, &QPushButton::clicked, this, &frmPreview::printSheet);
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_vScroll, &QScrollBar::valueChanged, this, &frmPreview::movePage);
    connect(m_hScroll, &QScrollBar::valueChanged, this, &frmPreview::movePage);

    QPrinter &printer = AppPrinter();
    SetA4Portrait(printer);
    gPrintScale = float(kScale);
    // The page in twips of this system (56.7 per millimetre).
    m_pageTwips = printer.pageLayout().fullRect(QPageLayout::Millimeter).size() * kTwipsPerMm;
    m_pageTwips = QSizeF(std::round(m_pageTwips.width()), std::round(m_pageTwips.height()));
    renderPage();
    setupScrollBars();

    // The wheel scrolls the page wherever the cursor is in the window, the
    // scroll bars included.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

int frmPreview::px(double twips) const
{
    return int(std::lround(twips / m_twipsPerPixel));
}

void frmPreview::layoutViewport()
{
    const int left = px(kFrameLeftTwips);
    const int top = px(kFrameTopTwips);
    const int bar = px(kScrollBarTwips);
    const int frameWidth = std::max(m_designFrame.width(), width() - left - bar - left);
    const int frameHeight = std::max(m_designFrame.height(), height() - top - bar - left);
    m_picFrame->setGeometry(left, top, frameWidth, frameHeight);
    m_vScroll->setGeometry(m_picFrame->geometry().right() + 1, top, bar, frameHeight);
    m_hScroll->setGeometry(left, m_picFrame->geometry().bottom() + 1, frameWidth, bar);
}

void frmPreview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layoutViewport();
    if (!m_pageTwips.isEmpty())
        setupScrollBars();
}

QSizeF frmPreview::viewportTwips() const
{
    return QSizeF(kFrameWidthTwips + (m_picFrame->width() - m_designFrame.width()) * m_twipsPerPixel,
                  kFrameHeightTwips + (m_picFrame->height() - m_designFrame.height()) * m_twipsPerPixel);
}

QSizeF frmPreview::drawingTwips() const
{
    return QSizeF(m_pageTwips.width(),
                  m_pageCount * m_pageTwips.height() + (m_pageCount - 1) * kPageGapTwips);
}

void frmPreview::setupScrollBars()
{
    const QSizeF drawing = drawingTwips();
    const QSizeF viewport = viewportTwips();
    const int vMax = BarValue(drawing.height() - viewport.height());
    const int vLarge = BarValue(vMax / 5.0);
    const int vSmall = BarValue(vLarge / 5.0);
    const int hMax = BarValue(drawing.width() - viewport.width());
    const int hLarge = hMax;
    const int hSmall = BarValue(hLarge / 5.0);
    // A page that fits the viewport leaves its bar at 0 and disabled.
    m_vScroll->setRange(0, std::max(vMax, 0));
    m_vScroll->setPageStep(std::max(vLarge, 1));
    m_vScroll->setSingleStep(std::max(vSmall, 1));
    m_vScroll->setEnabled(vMax > 0);
    m_hScroll->setRange(0, std::max(hMax, 0));
    m_hScroll->setPageStep(std::max(hLarge, 1));
    m_hScroll->setSingleStep(std::max(hSmall, 1));
    m_hScroll->setEnabled(hMax > 0);
    movePage();
}

void frmPreview::renderPage()
{
    const QSize pixels(px(m_pageTwips.width()), px(m_pageTwips.height()));
    const qreal ratio = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    // Points on the page are points on the screen.
    const int dotsPerMeter = int(std::lround(1440.0 / m_twipsPerPixel / 0.0254));
    const auto blankPage = [&] {
        auto image = std::make_unique<QImage>(pixels * ratio, QImage::Format_RGB32);
        image->setDevicePixelRatio(ratio);
        image->setDotsPerMeterX(dotsPerMeter);
        image->setDotsPerMeterY(dotsPerMeter);
        image->fill(Qt::white);
        return image;
    };
    std::vector<std::unique_ptr<QImage>> pages;
    pages.push_back(blankPage());
    {
        QPainter painter(pages.back().get());
        // The page spans the paper divided by the scale: positions shrink
        // here, font sizes through gPrintScale.
        PainterPrintTarget target(painter, kScale / m_twipsPerPixel, 1.0);
        target.setNextPage([&] {
            painter.end();
            pages.push_back(blankPage());
            return painter.begin(pages.back().get());
        });
        PrintSheet(target, m_job);
    }
    m_pageCount = int(pages.size());

    // The pages one below the other, the viewport's grey between them.
    const int gap = px(kPageGapTwips);
    QImage drawing(QSize(pixels.width(), m_pageCount * pixels.height() + (m_pageCount - 1) * gap) * ratio,
                   QImage::Format_RGB32);
    drawing.setDevicePixelRatio(ratio);
    drawing.fill(Qt::darkGray);
    {
        QPainter painter(&drawing);
        for (int k = 0; k < m_pageCount; ++k)
            painter.drawImage(QPoint(0, k * (pixels.height() + gap)), *pages[std::size_t(k)]);
    }
    m_picDraw->setPage(QPixmap::fromImage(drawing));
    movePage();
}

void frmPreview::movePage()
{
    m_picDraw->move(-px(m_hScroll->value()), -px(m_vScroll->value()));
}

void frmPreview::wheelScroll(int delta)
{
    if (delta == 0)
        return;
    const int value = m_vScroll->value() + (delta > 0 ? -kWheelStep : kWheelStep);
    m_vScroll->setValue(std::clamp(value, m_vScroll->minimum(), m_vScroll->maximum()));
}

bool frmPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        wheelScroll(static_cast<QWheelEvent *>(event)->angleDelta().y());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmPreview::wheelEvent(QWheelEvent *event)
{
    wheelScroll(event->angleDelta().y());
    event->accept();
}

void frmPreview::printSheet()
{
    // The page goes to the current printer at full size (or, where there is
    // none, through the print dialog); the preview keeps showing what it
    // showed.
    PrintWithoutDialog(m_job, this);
}

void ShowPreview(QWidget *parent, const PrintJob &job)
{
    if (job.calcType.isEmpty())
        return;
    QString failure;
    try {
        frmPreview preview(job, parent);
        preview.exec();
        return;
    } catch (const std::exception &error) {
        failure = ExceptionText(error);
    }
    ShowMessage(failure, QString(), MessageButtons::Ok, MessageIcon::Warning);
}

void PreviewCommand(QWidget *parent, const PrintJob &job)
{
    if (job.calcType.isEmpty()) {
        ShowMessage(kNothingToPrintText, QStringLiteral("Preview"), MessageButtons::Ok, MessageIcon::None);
        return;
    }
    ShowPreview(parent, job);
}
