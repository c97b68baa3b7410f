#pragma once

// While it lives, fsync(2) on a folder fails with EIO, as it does when the
// disk under it fails: a save's new file is then in its place, but the rename
// may not be on the disk yet. fsync on anything else works as ever. It
// stands in for the C library's fsync in every test program that uses it.
class OrdnerSyncScheitert {
public:
    OrdnerSyncScheitert();
    ~OrdnerSyncScheitert();
    OrdnerSyncScheitert(const OrdnerSyncScheitert &) = delete;
    OrdnerSyncScheitert &operator=(const OrdnerSyncScheitert &) = delete;
};
