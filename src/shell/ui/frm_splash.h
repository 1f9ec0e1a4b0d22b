#pragma once

#include "shell/startup_sequence.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;
class SettingsStore;

// The start-up window: it runs the start-up sequence while it is being
// loaded, then stays on screen until its timer fires (2000 ms after it was
// created) or a key is pressed, and hands over to the main window. Before
// loading has finished (Ready false) neither the timer nor a key does
// anything.
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHandOverMs = 2000;

    // showMainWindow creates and shows the main window at the hand-over.
    explicit frmSplash(std::function<void()> showMainWindow, QWidget *parent = nullptr);

    // The start-up sequence (the window's load handler). Sets Ready when it
    // succeeds.
    StartupOutcome load(SettingsStore &settings, const StartupFolders &folders, const std::vector<LoadStep> &steps);

    bool ready() const { return m_ready; }
    bool handedOver() const { return m_handedOver; }

    // The hand-over: when Ready, shows the main window and closes this one;
    // otherwise does nothing.
    void ShowMainWindow();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_showMainWindow;
    QTimer Timer1;
    bool m_ready = false;
    bool m_handedOver = false;
};
