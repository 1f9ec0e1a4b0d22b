#pragma once

#include <QString>

// The issuer name kept in the per-user settings: application "Orvelsuite",
// section "User", key "Company".
QString ReadStoredIssuerName();
void StoreIssuerName(const QString &name);
