// A full disk for one scope: every write of file contents through FileSystem fails with ENOSPC
// once its file is open, as on a disk with no space left.
#pragma once

#include <cerrno>

#include "platform/engine/FileSystem.h"

class FullDisk
{
public:
    FullDisk() { Engine::FileSystem::SimulateWriteFailure(ENOSPC); }
    ~FullDisk() { Engine::FileSystem::SimulateWriteFailure(0); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};
