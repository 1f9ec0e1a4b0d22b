#include "properties/fluid_picker_client.h"

#include <QHash>

namespace {

QHash<QString, FluidPickerClient *> &registry()
{
    static QHash<QString, FluidPickerClient *> clients;
    return clients;
}

} // namespace

void RegisterFluidPickerClient(const QString &calcType, FluidPickerClient *client)
{
    if (client)
        registry().insert(calcType, client);
    else
        registry().remove(calcType);
}

void UnregisterFluidPickerClient(FluidPickerClient *client)
{
    auto &clients = registry();
    for (auto it = clients.begin(); it != clients.end();) {
        if (it.value() == client)
            it = clients.erase(it);
        else
            ++it;
    }
}

FluidPickerClient *FluidPickerClientOf(const QString &calcType)
{
    return registry().value(calcType, nullptr);
}

FluidPickerClientRegistration::FluidPickerClientRegistration(const QString &calcType, FluidPickerClient *client)
    : m_client(client)
{
    RegisterFluidPickerClient(calcType, client);
}

FluidPickerClientRegistration::~FluidPickerClientRegistration()
{
    UnregisterFluidPickerClient(m_client);
}
