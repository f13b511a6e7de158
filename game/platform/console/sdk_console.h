// The developer console's "sdk" command: scripts the scripted plugin (state answers,
// messages, server time, the log of what the game sent) and reaches the bridge's own
// operations (the advertisement setting, purchases, the offer period, ad pacing).
#pragma once

class SdkConsole {
public:
    static void Register();
};
