// Developer console and state dump for the sea: `debris` lists the pieces in the water
// (or drops one into the stream), and the dump's "ocean" section holds the stream, the
// pool, the nets, the hook and the float.
#pragma once

class OceanConsole {
public:
    // Registers the command and the dump section once at boot.
    static void Register();
};
