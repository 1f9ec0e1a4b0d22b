// Orvelconv: turns a saved project data file into the workbook of the main
// program's export, without the main program. Its data files are read from
// the program folder.

#include "common/message_box.h"
#include "converter/converter_tables.h"
#include "converter/frm_data_exchange.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include <cstdlib>

namespace {

// The message box behind ShowMessage; the converter shows only OK messages.
class ConverterMessageBox : public MessageSink
{
public:
    MessageAnswer show(const MessageRequest &request) override
    {
        const QString caption = request.title.isEmpty() ? QApplication::applicationName() : request.title;
        const QMessageBox::Icon icon = request.icon == MessageIcon::Warning ? QMessageBox::Warning
                                       : request.icon == MessageIcon::None  ? QMessageBox::NoIcon
                                                                            : QMessageBox::Information;
        QMessageBox box(icon, caption, request.text, QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
        return MessageAnswer::Ok;
    }
};

std::optional<QString> pickValveDia()
{
    const QString path = QFileDialog::getOpenFileName(nullptr, QString(), QCoreApplication::applicationDirPath(),
                                                      QStringLiteral("ValveDia.dat (ValveDia.dat)"));
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvelconv"));
    QApplication::setApplicationVersion(QStringLiteral("3.0.0"));
    ConverterMessageBox messageBox;
    SetDefaultMessageSink(&messageBox);

    std::optional<ConverterTables> tables = StartConverter(QCoreApplication::applicationDirPath(), pickValveDia);
    if (!tables)
        return EXIT_FAILURE;
    frmDataExchange window(std::move(*tables));
    window.show();
    const int status = app.exec();
    SetDefaultMessageSink(nullptr);
    return status;
}
