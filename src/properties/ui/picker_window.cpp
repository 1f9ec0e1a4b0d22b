#include "properties/ui/picker_window.h"

#include "shell/ui/frm_mdi.h"

#include <QApplication>
#include <QPointer>

PickerWindow::PickerWindow(const PickerRequest &request, QWidget *owner, Qt::WindowModality modality)
    : QDialog(owner)
    , m_request(request)
    , m_client(PickerClientOf(request.calcType))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(modality);
    connect(&PickerClientEvents::instance(), &PickerClientEvents::registrationEnded, this,
            [this](PickerClient *ended) {
                if (!m_client || ended != m_client)
                    return;
                m_client = nullptr;
                close();
            });
}

void PickerWindow::writeBox(const QString &boxName, const QString &text)
{
    if (m_client)
        m_client->setPickedText(boxName, text);
}

void PickerWindow::writeBoxesAndClose(const std::initializer_list<std::pair<QString, QString>> &boxes)
{
    const QPointer<PickerWindow> self(this);
    for (const auto &[box, text] : boxes) {
        if (!self)
            return;
        writeBox(box, text);
    }
    if (self)
        close();
}

QWidget *PickerOwnerWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<frmMDI *>(window); main && main->isVisible())
            return main;
    return nullptr;
}
