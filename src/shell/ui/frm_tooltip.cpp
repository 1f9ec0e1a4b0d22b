#include "shell/ui/frm_tooltip.h"

#include "common/number_text.h"
#include "shell/ui/print_target.h"

#include <QCursor>
#include <QLabel>
#include <QTimer>

#include <cmath>

namespace {

// Where the tip stands relative to the cursor, in twips.
constexpr double kLeftOfCursorTwips = 1000.0;
constexpr double kAboveOffsetTwips = 50.0;
constexpr double kParkedTwips = -1000.0;

} // namespace

frmToolTip::frmToolTip(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("frmToolTip"));
    setWindowTitle(QStringLiteral("ﾂｰﾙﾁｯﾌﾟ ｸﾗｽﾌｫｰﾑ"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    m_twipsPerPixelX = 1440.0 / (logicalDpiX() > 0 ? logicalDpiX() : 96);
    m_twipsPerPixelY = 1440.0 / (logicalDpiY() > 0 ? logicalDpiY() : 96);

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblToolTip"));
    m_label->setFont(SheetFont(kGothicFontName, font().pointSizeF() > 0 ? font().pointSizeF() : 9.0));
    m_label->setAutoFillBackground(true);
    m_label->setForegroundRole(QPalette::ToolTipText);
    m_label->setBackgroundRole(QPalette::ToolTipBase);
    m_label->setWordWrap(false);
    m_label->setTextFormat(Qt::PlainText);
    m_label->move(0, 0);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setSingleShot(false);
    connect(m_timer, &QTimer::timeout, this, &frmToolTip::expire);

    setPositionY(24);
    move(int(std::lround(-3000.0 / m_twipsPerPixelX)), int(std::lround(-3000.0 / m_twipsPerPixelY)));
}

std::int32_t frmToolTip::toTwips(std::int32_t pixels) const
{
    return ToInt32(pixels * m_twipsPerPixelX);
}

std::int32_t frmToolTip::toPixels(std::int32_t twips) const
{
    return ToInt32(twips / m_twipsPerPixelX);
}

std::int32_t frmToolTip::PositionX() const
{
    return toPixels(m_positionX);
}

void frmToolTip::setPositionX(std::int32_t pixels)
{
    m_positionX = toTwips(pixels);
}

std::int32_t frmToolTip::PositionY() const
{
    return toPixels(m_positionY);
}

void frmToolTip::setPositionY(std::int32_t pixels)
{
    m_positionY = toTwips(pixels);
}

void frmToolTip::setShowFlag(bool flag)
{
    m_showFlag = flag;
    if (flag)
        return;
    m_timer->stop();
    move(int(std::lround(kParkedTwips / m_twipsPerPixelX)), int(std::lround(kParkedTwips / m_twipsPerPixelY)));
    hide();
}

void frmToolTip::ShowToolTip(const QString &text)
{
    showToolTipAt(text, QCursor::pos());
}

void frmToolTip::showToolTipAt(const QString &text, const QPoint &cursor)
{
    if (m_showFlag)
        return;
    if (text.isEmpty()) {
        hide();
        return;
    }
    m_label->setText(text);
    m_label->adjustSize();
    resize(m_label->size());
    const double leftTwips = cursor.x() * m_twipsPerPixelX + m_positionX - kLeftOfCursorTwips;
    const double topTwips = cursor.y() * m_twipsPerPixelY + m_positionY - kAboveOffsetTwips;
    move(int(std::lround(leftTwips / m_twipsPerPixelX)), int(std::lround(topTwips / m_twipsPerPixelY)));
    show();
    raise();
    m_showFlag = true;
    m_timer->setInterval(m_showTime);
    m_timer->start();
}

void frmToolTip::expire()
{
    hide();
    m_timer->stop();
}
