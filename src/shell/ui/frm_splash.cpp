#include "shell/ui/frm_splash.h"

#include "shell/ui/shell_pictures.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

frmSplash::frmSplash(std::function<void()> showMainWindow, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_showMainWindow(std::move(showMainWindow))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("ORVEL"));
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(SplashPicture());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    setFocusPolicy(Qt::StrongFocus);

    // The timer counts from the creation of the window, so a long load hands
    // over at the first tick after loading.
    Timer1.setInterval(kHandOverMs);
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::ShowMainWindow);
    Timer1.start();
}

StartupOutcome frmSplash::load(SettingsStore &settings, const StartupFolders &folders, const std::vector<LoadStep> &steps)
{
    const StartupOutcome outcome = RunStartupSequence(settings, folders, steps);
    m_ready = outcome.ready;
    if (!m_ready)
        Timer1.stop();
    return outcome;
}

void frmSplash::ShowMainWindow()
{
    if (!m_ready || m_handedOver)
        return;
    m_handedOver = true;
    Timer1.stop();
    if (m_showMainWindow)
        m_showMainWindow();
    close();
}

void frmSplash::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    ShowMainWindow();
}
