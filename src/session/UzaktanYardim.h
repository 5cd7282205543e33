#pragma once

class Dialogs;

// Starts the remote-support program from the working folder, shown normally; tells the
// user when it is not there.
void UzaktanYardimBaslat(Dialogs &dialogs);
