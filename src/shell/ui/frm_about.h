#pragma once

#include <QDialog>
#include <QPixmap>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QRandomGenerator;
class QTimer;

// "Ver." and the program's version: "Ver.3.0.0".
QString VersionText();

// The next frame of the icon animation after frame step (0..5): 1, 2, then 0
// one time in five or else 3, 4, 5, then 3 or 0 at even odds.
std::int16_t NextAnimationStep(std::int16_t step, QRandomGenerator &random);

// Starts the system-information tool; false, after the message
// "現時点ではｼｽﾃﾑ情報を使用できません", when there is none.
bool StartSysInfo();

// The version box: the program's name, version and purpose, with an
// animated icon. Blocks the main window while open.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *mainWindow = nullptr);

    QLabel *versionLabel() const { return m_lblVersion; }
    std::int16_t animationStep() const { return m_animationStep; }
    QTimer *timer() const { return m_timer; }

private:
    void animate();

    QLabel *m_lblVersion = nullptr;
    QLabel *m_picIcon = nullptr;
    QTimer *m_timer = nullptr;
    std::array<QPixmap, 6> m_frames;
    std::int16_t m_animationStep = 0;
};

// Opens the version box, not modal, owned by the main window.
void ShowAboutDialog(QWidget *mainWindow);
