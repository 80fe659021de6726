#pragma once
// What the online client keeps between runs.
#include <QString>

namespace sw {

struct OnlineState {
    // The password typed for online play. It lives in memory and in the secret store
    // (profiles/SecretStore.h), never in a file of the profile.
    QString OnlinePassword;
};

}  // namespace sw
