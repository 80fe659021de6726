#pragma once
// Where the game looks for the game servers: the settings file "onlineserver.cfg" in the
// program folder (records/ServerChoices.h tells its two lines). Read at start-up into
// sw::onlineState().OnlineServer; the connection form takes the host and the port of its choice from there.

namespace LoadResurse {

// Reads "\onlineserver.cfg" when it exists; DataError for a host or port it cannot use.
// Without the file the defaults stay (this computer, the default ports).
void ReadOnlineServerFile();

}  // namespace LoadResurse
