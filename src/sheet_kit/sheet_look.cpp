#include "sheet_kit/sheet_look.h"

#include "common/message_box.h"
#include "common/vb_color.h"
#include "properties/process_conditions.h"
#include "properties/steam_properties.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr long long kTitleBackColor = 0xCCBBAA;
constexpr long long kButtonFaceColor = 0x8000000F;
constexpr long long kWhiteColor = 0xFFFFFF;

QLabel *TitleLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Century"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(parent->font().pointSizeF() * 1.6);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

SheetTitleBand::SheetTitleBand(const QString &title, const QString &titleName, const QString &shadowName,
                               QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picタイトル枠"));
    setAutoFillBackground(true);
    QPalette band = palette();
    band.setColor(QPalette::Window, ColorFromBgr(kTitleBackColor));
    setPalette(band);

    m_shadow = TitleLabel(title, shadowName, this);
    QPalette white = m_shadow->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_shadow->setPalette(white);
    m_title = TitleLabel(title, titleName, this);
    setMinimumHeight(m_title->sizeHint().height() + 12);
}

void SheetTitleBand::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_title->setGeometry(rect());
    m_shadow->setGeometry(rect().translated(-1, -1));
}

void SetBoxEnabled(QLineEdit *box, bool enabled)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, ColorFromBgr(enabled ? kWhiteColor : kButtonFaceColor));
    box->setPalette(palette);
    box->setEnabled(enabled);
}

bool SteamWarmEnoughForEstimation(const QString &title)
{
    const std::optional<double> saturation = SteamSatTemp();
    if (!saturation)
        return false;
    // The temperature typed in °C and brought to kelvin may miss the limit
    // by the last binary digit: the limit itself is accepted.
    constexpr double kRepresentationSlack = 1e-9;
    if (gTempK.value() < *saturation + 270.0 - kRepresentationSlack) {
        ShowMessage(QStringLiteral("温度が低すぎます。"), title);
        QApplication::beep();
        return false;
    }
    return true;
}
