// A recovery file as a crash, a full disk or another program may have left
// it: offered at start-up and answered Yes. An accepted file is restored onto
// the tape and the entry as the main window does, every line is drawn and
// the tape kept again; what is kept then reads back as the same tape.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/CrashRecovery.h"
#include "base/SyntaxGlobals.h"
#include "tests/fuzz/FuzzWorld.h"

namespace {
// A private folder; every lock is free, and rename replaces.
class FolderHost : public RecoveryHost {
public:
    FolderHost() {
        char pattern[] = "/tmp/pellix-recovery-fuzz-XXXXXX";
        folder = std::string(mkdtemp(pattern)) + "/";
    }
    ~FolderHost() { std::filesystem::remove_all(folder); }
    std::string Folder() override { return folder; }
    bool Lock(const std::string&) override { return true; }
    bool MoveReplacing(const std::string& from, const std::string& to) override {
        return std::rename(from.c_str(), to.c_str()) == 0;
    }
    std::string folder;
};

std::string Kept(const Tape& tape, NumberField& entry) {
    Number shown = entry.number;
    shown.Set(entry.TypedValue());
    return RecoveryImage::Make(tape.Lines(), shown, tape.file, SyntaxId);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzWorld world;
    static FolderHost host;
    world.Reset(false);
    world.tape.file.Clear();
    const RecoverySlot slot(host.folder, 1);
    std::FILE* out = std::fopen(slot.file.c_str(), "wb");
    if (!out) return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    CrashRecovery recovery(host);
    if (!recovery.Claim()) return 0;
    world.notice.answer = NoticeAnswer::Yes;
    RecoveredTape restored;
    if (recovery.Offer(0, restored) == CrashRecovery::Found::Restored) {
        world.tape.LoadLines(restored.lines);
        world.tape.file.modified = restored.modified;
        world.tape.file.foreign = restored.foreign;
        if (!restored.path.empty()) world.tape.file.path = restored.path.c_str();
        world.entry.SetValue(restored.entry.value.Value(), 1);
        for (const auto& line : world.tape.Lines()) (void)line->value.Text();

        const std::string image = Kept(world.tape, world.entry);
        recovery.Keep(image, 0);
        std::FILE* in = std::fopen(slot.file.c_str(), "rb");
        RecoveredTape again;
        const bool readBack = in && RecoveryImage::Read(in, again) &&
                              again.lines.size() == static_cast<std::size_t>(world.tape.Count());
        if (in) std::fclose(in);
        if (!image.empty() && !readBack) abort();
    }
    recovery.End();
    std::remove(slot.damaged.c_str());
    return 0;
}
