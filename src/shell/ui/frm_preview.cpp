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
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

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
    const auto px = [this](double twips) { return int(std::lround(twips / m_twipsPerPixel)); };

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
    m_picFrame->setGeometry(px(kFrameLeftTwips), px(kFrameTopTwips), px(kFrameWidthTwips), px(kFrameHeightTwips));
    m_picFrame->setAutoFillBackground(true);
    QPalette framePalette = m_picFrame->palette();
    framePalette.setColor(QPalette::Window, Qt::darkGray);
    m_picFrame->setPalette(framePalette);
    m_picDraw = new PreviewPage(m_picFrame);

    m_vScroll = new QScrollBar(Qt::Vertical, this);
    m_vScroll->setObjectName(QStringLiteral("VScroll1"));
    m_vScroll->setGeometry(m_picFrame->geometry().right() + 1, m_picFrame->y(), px(kScrollBarTwips),
                           m_picFrame->height());
    m_hScroll = new QScrollBar(Qt::Horizontal, this);
    m_hScroll->setObjectName(QStringLiteral("HScroll1"));
    m_hScroll->setGeometry(m_picFrame->x(), m_picFrame->geometry().bottom() + 1, m_picFrame->width(),
                           px(kScrollBarTwips));
    setFixedSize(m_vScroll->geometry().right() + 1 + px(kFrameLeftTwips),
                 m_hScroll->geometry().bottom() + 1 + px(kFrameLeftTwips));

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
    setupScrollBars();
    renderPage();

    // The wheel scrolls the page wherever the cursor is in the window, the
    // scroll bars included.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void frmPreview::setupScrollBars()
{
    const int vMax = BarValue(m_pageTwips.height() - kFrameHeightTwips);
    const int vLarge = BarValue(vMax / 5.0);
    const int vSmall = BarValue(vLarge / 5.0);
    const int hMax = BarValue(m_pageTwips.width() - kFrameWidthTwips);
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
}

void frmPreview::renderPage()
{
    const QSize pixels(int(std::lround(m_pageTwips.width() / m_twipsPerPixel)),
                       int(std::lround(m_pageTwips.height() / m_twipsPerPixel)));
    const qreal ratio = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    QImage image(pixels * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // Points on the page are points on the screen.
    const int dotsPerMeter = int(std::lround(1440.0 / m_twipsPerPixel / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The page spans the paper divided by the scale: positions shrink
        // here, font sizes through gPrintScale.
        PainterPrintTarget target(painter, kScale / m_twipsPerPixel, 1.0);
        PrintSheet(target, m_job);
    }
    m_picDraw->setPage(QPixmap::fromImage(image));
    movePage();
}

void frmPreview::movePage()
{
    m_picDraw->move(-int(std::lround(m_hScroll->value() / m_twipsPerPixel)),
                    -int(std::lround(m_vScroll->value() / m_twipsPerPixel)));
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
    // The page goes to the current printer at full size; the preview keeps
    // showing what it showed.
    PrintSheetOnPrinter(AppPrinter(), m_job);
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
    } catch (const CalcError &error) {
        failure = error.message();
    } catch (const std::exception &error) {
        failure = QString::fromLocal8Bit(error.what());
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
