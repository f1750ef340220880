#pragma once
// A block of memory inside another process, for the control messages whose
// lParam points at a structure that the control reads or fills
// (TVM_GETITEM, TCM_GETITEM, TTM_GETCURRENTTOOL): the control takes the
// pointer in its own process, so the structure and the text it points at
// must live there.
#include "framework/Win32.h"

#include <cstddef>

namespace harness {

class RemoteMemory {
public:
    RemoteMemory(DWORD processId, std::size_t size)
        : process_(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId)),
          address_(process_ ? VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE) : nullptr) {}
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;
    ~RemoteMemory() {
        if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        if (process_) CloseHandle(process_);
    }

    bool Ready() const { return address_ != nullptr; }
    // The address `offset` bytes into the block, as the other process sees it.
    void* At(std::size_t offset = 0) const { return static_cast<char*>(address_) + offset; }
    bool Write(const void* data, std::size_t size, std::size_t offset = 0) const {
        return address_ && WriteProcessMemory(process_, At(offset), data, size, nullptr);
    }
    bool Read(void* data, std::size_t size, std::size_t offset = 0) const {
        return address_ && ReadProcessMemory(process_, At(offset), data, size, nullptr);
    }

private:
    HANDLE process_;
    void* address_;
};

}  // namespace harness
