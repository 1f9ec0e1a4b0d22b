#pragma once
// HOME pointed at a folder of the test's for the guard's lifetime, so what
// the program proposes in the user's home and documents folders can be seen
// (the documents folder of a test run is HOME/Documents).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

class TemporaryHome
{
public:
    explicit TemporaryHome(const QString &folder)
        : m_previous(qgetenv("HOME")), m_hadHome(qEnvironmentVariableIsSet("HOME"))
    {
        qputenv("HOME", QFile::encodeName(folder));
    }
    ~TemporaryHome()
    {
        if (m_hadHome)
            qputenv("HOME", m_previous);
        else
            qunsetenv("HOME");
    }
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

private:
    QByteArray m_previous;
    bool m_hadHome;
};
