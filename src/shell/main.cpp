// Orvelsuite: the main program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvelsuite"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ORVELⅡ"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
