#pragma once

// A disk that a test can fill: while it is full, every write the preference store makes fails the way a
// full disk fails it. It also counts the syncs the store asks of it. Stores opened while it lives go
// through it; it must outlive them.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void SetFull(bool full);
    // Syncs of any file since the program started.
    int Syncs() const;
};
