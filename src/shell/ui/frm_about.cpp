#include "shell/ui/frm_about.h"

#include "common/message_box.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kIconSize = 48;

// A frame of the icon: a round meter whose needle sweeps with the step.
QPixmap AnimationFrame(int step)
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF dial(4, 4, kIconSize - 8, kIconSize - 8);
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    painter.setBrush(QColor(240, 248, 255));
    painter.drawEllipse(dial);
    const double angle = (210.0 - step * 48.0) * M_PI / 180.0;
    const QPointF centre = dial.center();
    const double radius = dial.width() / 2 - 5;
    painter.setPen(QPen(QColor(192, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle)));
    painter.setBrush(QColor(0, 0, 128));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, 3, 3);
    return pixmap;
}

bool StartDetached(const QString &program)
{
    const QFileInfo info(program);
    return info.isFile() && info.isExecutable() && QProcess::startDetached(info.absoluteFilePath(), {});
}

bool StartPlatformSysInfo()
{
#ifdef Q_OS_WIN
    const QSettings msinfo(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                           QSettings::NativeFormat);
    const QString path = msinfo.value(QStringLiteral("PATH")).toString();
    if (!path.isEmpty())
        return StartDetached(path);
    const QSettings location(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location"),
                             QSettings::NativeFormat);
    const QString folder = location.value(QStringLiteral("MSINFO")).toString();
    if (!folder.isEmpty())
        return StartDetached(QDir(folder).filePath(QStringLiteral("MSINFO32.EXE")));
    return false;
#else
    // The system-information tools of the desktops, by fixed name only.
    for (const char *name : {"hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor"}) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty())
            return StartDetached(program);
    }
    return false;
#endif
}

} // namespace

QString VersionText()
{
    return QStringLiteral("Ver.%1.%2.%3").arg(ORVEL_VERSION_MAJOR).arg(ORVEL_VERSION_MINOR).arg(ORVEL_VERSION_PATCH);
}

std::int16_t NextAnimationStep(std::int16_t step, QRandomGenerator &random)
{
    switch (step) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return random.bounded(5) == 0 ? 0 : 3;
    case 3:
        return 4;
    case 4:
        return 5;
    default:
        return random.bounded(2) == 0 ? 3 : 0;
    }
}

bool StartSysInfo()
{
    if (StartPlatformSysInfo())
        return true;
    ShowMessage(QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません"));
    return false;
}

frmAbout::frmAbout(QWidget *mainWindow)
    : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("ORVELⅡのﾊﾞｰｼﾞｮﾝ情報"));
    setWindowModality(Qt::WindowModal);

    for (int i = 0; i < int(m_frames.size()); ++i)
        m_frames[i] = AnimationFrame(i);
    m_picIcon = new QLabel(this);
    m_picIcon->setObjectName(QStringLiteral("picIcon"));
    m_picIcon->setPixmap(m_frames[0]);
    m_picIcon->setFixedSize(kIconSize, kIconSize);

    // The title in two labels, a shadow under the lettering.
    auto *titleBox = new QWidget(this);
    QFont titleFont = font();
    titleFont.setPointSize(28);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    auto *shadow = new QLabel(QStringLiteral("ORVEL"), titleBox);
    shadow->setObjectName(QStringLiteral("lblTitle_0"));
    shadow->setFont(titleFont);
    shadow->setStyleSheet(QStringLiteral("color: #808080;"));
    auto *title = new QLabel(QStringLiteral("ORVEL"), titleBox);
    title->setObjectName(QStringLiteral("lblTitle_1"));
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: #000080;"));
    shadow->adjustSize();
    title->adjustSize();
    shadow->move(3, 3);
    titleBox->setFixedSize(title->width() + 4, title->height() + 4);

    m_lblVersion = new QLabel(VersionText(), this);
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    auto *description = new QLabel(
        QStringLiteral("計装設計に必要な種々の計算を初心者でも簡単に出来るように考えられた計装設計支援ソフトウェアです．"),
        this);
    description->setObjectName(QStringLiteral("lblDescription"));
    description->setWordWrap(true);
    description->setMinimumWidth(320);

    auto *cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto *cmdSysInfo = new QPushButton(QStringLiteral("ｼｽﾃﾑ情報(&S)..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));

    auto *top = new QGridLayout;
    top->addWidget(m_picIcon, 0, 0, 2, 1, Qt::AlignTop);
    top->addWidget(titleBox, 0, 1);
    top->addWidget(m_lblVersion, 1, 1);
    top->addWidget(description, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [] { StartSysInfo(); });

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &frmAbout::animate);
    m_timer->start();
}

void frmAbout::animate()
{
    m_picIcon->setPixmap(m_frames[m_animationStep]);
    m_animationStep = NextAnimationStep(m_animationStep, *QRandomGenerator::global());
}

void ShowAboutDialog(QWidget *mainWindow)
{
    auto *dialog = new frmAbout(mainWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
