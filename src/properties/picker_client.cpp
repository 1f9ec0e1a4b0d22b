#include "properties/picker_client.h"

#include <QHash>

#include <map>

namespace {

QHash<QString, PickerClient *> &clients()
{
    static QHash<QString, PickerClient *> registered;
    return registered;
}

std::map<PickerKind, PickerOpener> &openers()
{
    static std::map<PickerKind, PickerOpener> registered;
    return registered;
}

void announceEnd(PickerClient *client)
{
    emit PickerClientEvents::instance().registrationEnded(client);
}

} // namespace

QString PickerClient::pickerBoxText(const QString &) const
{
    return QString();
}

int PickerClient::pickerListIndex(const QString &) const
{
    return -1;
}

QString PickerClient::flangeRatingText() const
{
    return QString();
}

void PickerClient::setFlangeRatingText(const QString &) {}

PickerClientEvents &PickerClientEvents::instance()
{
    static PickerClientEvents events;
    return events;
}

void RegisterPickerClient(const QString &calcType, PickerClient *client)
{
    PickerClient *previous = clients().value(calcType, nullptr);
    if (client)
        clients().insert(calcType, client);
    else
        clients().remove(calcType);
    if (previous && previous != client)
        announceEnd(previous);
}

void UnregisterPickerClient(PickerClient *client)
{
    if (!client)
        return;
    bool removed = false;
    auto &registered = clients();
    for (auto it = registered.begin(); it != registered.end();) {
        if (it.value() == client) {
            it = registered.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    if (removed)
        announceEnd(client);
}

PickerClient *PickerClientOf(const QString &calcType)
{
    return clients().value(calcType, nullptr);
}

PickerClientRegistration::PickerClientRegistration(const QString &calcType, PickerClient *client)
    : m_client(client)
{
    RegisterPickerClient(calcType, client);
}

PickerClientRegistration::~PickerClientRegistration()
{
    UnregisterPickerClient(m_client);
}

void RegisterPickerOpener(PickerKind kind, PickerOpener opener)
{
    if (opener)
        openers()[kind] = std::move(opener);
    else
        openers().erase(kind);
}

bool OpenPicker(PickerKind kind, const PickerRequest &request)
{
    const auto found = openers().find(kind);
    if (found == openers().end())
        return false;
    // A copy: the opener may register openers itself.
    const PickerOpener open = found->second;
    open(request);
    return true;
}

void ClearPickerOpeners()
{
    openers().clear();
}
