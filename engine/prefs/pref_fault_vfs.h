// Fault injection for the preference store: a disk that is full, for every connection.
#pragma once

namespace eng {

// A thin layer over SQLite's own file layer. While the disk is "full", growing a file
// (a write past its end, a larger size, a new region of a -shm index) fails the way a
// full disk fails, while creating empty files, reading and rewriting bytes already
// there still work, as on a real full disk. The first switch installs the layer as
// SQLite's default, so it covers the store's connection, its checkpoint thread and
// backups alike; switched off, it only passes calls through. For tests on machines
// where no small file system can be mounted.
class PrefFaultVfs {
public:
    static void SetDiskFull(bool full);
    static bool DiskFull();
};

} // namespace eng
