/*
 * Replaces several files so that either all take their targets' places or none do.
 * Replacement_Guard groups resolved targets by folder and gives each folder one
 * Replacement_Journal. It takes the folders' turns in a sorted order and then begins every
 * journal. Placing and Placed record each rename in the journals, and Keep or Take_Back ends them.
 * Atomic_File_Set checks every member's target, seals every member under a guard, places the
 * members one by one, and keeps the guard only after the last rename. Write_Whole_Files drives a
 * set from bytes held in memory.
 */
#include "platform/files/atomic_file_set.h"

#include "platform/files/atomic_file_journal.h"
#include "platform/files/temporary_names.h"
#include "platform/files/write_target.h"

#include <algorithm>
#include <numeric>
#include <cerrno>
#include <sys/stat.h>

namespace platform {

Replacement_Guard::Replacement_Guard() = default;

Replacement_Guard::~Replacement_Guard() { Take_Back(); }

File_Write_Result Replacement_Guard::Begin(std::span<const QString> paths)
{
    // A second Begin on the same guard first puts back whatever the earlier one still guards.
    Take_Back();
    failed_path_.clear();
    Reached_Folders reached;
    std::vector<Write_Target> targets;
    for (const QString& path : paths) {
        Write_Target target;
        // Resolving stops at the first path that fails, before any journal or turn exists.
        if (const File_Write_Result resolved = reached.Resolve(path, target); !resolved.Ok()) {
            failed_path_ = path;
            return resolved;
        }
        targets.push_back(target);
    }
    qsizetype failed = 0;
    const File_Write_Result result = Begin_Targets(targets, &failed);
    // Each path pushed exactly one target, so failed indexes paths too.
    failed_path_ = result.Ok() ? QString() : paths[failed];
    return result;
}

File_Write_Result Replacement_Guard::Begin_Targets(const std::vector<Write_Target>& targets, qsizetype* failed)
{
    Take_Back();
    // One journal for the targets of each folder, in the order they come,
    // each with one look at the user's work folders there.
    struct Folder_Targets {
        std::unique_ptr<Work_Folders> Look;
        std::vector<Write_Target> Members;
        std::vector<qsizetype> Indexes;
    };
    std::vector<Folder_Targets> folders;
    // Targets a and b in folder X and c in folder Y give X with Indexes {0,1} and Y with {2},
    // which maps a member back to the caller's index.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Folder_Ref& folder = targets[i].Folder;
        auto in = std::find_if(folders.begin(), folders.end(),
                               [&](const Folder_Targets& f) { return f.Look->Folder()->Same(*folder); });
        if (in == folders.end()) {
            folders.push_back({std::make_unique<Work_Folders>(folder), {}, {}});
            in = folders.end() - 1;
        }
        in->Members.push_back(targets[i]);
        in->Indexes.push_back(static_cast<qsizetype>(i));
    }
    // A member index becomes the caller's index, and everything begun so far, in every folder, is
    // put back.
    const auto fail = [&](std::size_t folder, qsizetype member, const File_Write_Result& result) {
        *failed = folders[folder].Indexes[static_cast<std::size_t>(member)];
        Take_Back();
        return result;
    };
    for (std::size_t f = 0; f < folders.size(); ++f) {
        // Take_Back left journals_ empty, so journals_[f] belongs to folders[f]. Failures of
        // Prepare and Take_Turn are charged to the folder's first member.
        journals_.push_back(std::make_unique<Replacement_Journal>());
        if (const File_Write_Result prepared = journals_.back()->Prepare(*folders[f].Look); !prepared.Ok())
            return fail(f, 0, prepared);
    }
    // The turns in one order for every writer, so that no two writers each
    // hold one that the other awaits.
    std::vector<std::size_t> order(folders.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return journals_[a]->Order() < journals_[b]->Order(); });
    for (const std::size_t f : order) {
        if (const File_Write_Result taken = journals_[f]->Take_Turn(true); !taken.Ok())
            return fail(f, 0, taken);
    }
    for (std::size_t f = 0; f < folders.size(); ++f) {
        qsizetype member = 0;
        // Journals begin only once every turn is held.
        const File_Write_Result begun = journals_[f]->Begin(*folders[f].Look, folders[f].Members, &member);
        if (!begun.Ok())
            return fail(f, member, begun);
    }
    return {};
}

// This is null when no journal covers the target's folder, as after Keep or Take_Back has emptied
// journals_.
const Work_Folder* Replacement_Guard::Work_Of(const Write_Target& target) const
{
    for (const auto& journal : journals_) {
        if (journal->Folder()->Same(*target.Folder))
            return &journal->Work();
    }
    return nullptr;
}

File_Write_Result Replacement_Guard::Placing(const Write_Target& target, int fd)
{
    struct stat fresh {};
    // The fresh file's identity is read from its open descriptor, and a failure counts as a Commit
    // step.
    if (::fstat(fd, &fresh) != 0)
        return {File_Write_Step::Commit, errno};
    // The first journal that cannot record stops the loop, and the caller then puts everything
    // back.
    for (const auto& journal : journals_) {
        if (const File_Write_Result recorded = journal->Placing(target, fresh); !recorded.Ok())
            return recorded;
    }
    return {};
}

File_Write_Result Replacement_Guard::Placed(const Write_Target& target, const struct stat& placed)
{
    for (const auto& journal : journals_) {
        if (const File_Write_Result recorded = journal->Placed(target, placed); !recorded.Ok())
            return recorded;
    }
    return {};
}

void Replacement_Guard::Keep()
{
    // Once kept, a journal's destruction here does not take anything back.
    for (const auto& journal : journals_)
        journal->Keep();
    journals_.clear();
}

void Replacement_Guard::Take_Back()
{
    // Journals end in the reverse of the order they began.
    while (!journals_.empty()) {
        journals_.back()->Take_Back();
        journals_.pop_back();
    }
}

Atomic_File_Set::~Atomic_File_Set() = default;

Atomic_File& Atomic_File_Set::Add(const QString& path)
{
    files_.push_back(std::make_unique<Atomic_File>(path));
    // Members resolve their paths through the set's Reached_Folders, which the set outlives
    // because it owns them.
    files_.back()->reached_ = &reached_;
    return *files_.back();
}

File_Write_Result Atomic_File_Set::Commit()
{
    failed_path_.clear();
    for (const auto& file : files_) {
        // Every target is checked before any turn is taken or any journal is written.
        const File_Write_Result allowed = file->Check_Target();
        if (!allowed.Ok()) {
            failed_path_ = file->Path();
            return allowed;
        }
    }

    // Until Keep, a failure below puts back what the targets held; the
    // folders' turns are held to the end.
    Replacement_Guard guard;
    std::vector<Write_Target> targets;
    for (const auto& file : files_)
        targets.push_back(file->Target());
    qsizetype failed = 0;
    const File_Write_Result kept = guard.Begin_Targets(targets, &failed);
    if (!kept.Ok()) {
        // targets holds one entry per member in files_ order, so failed indexes files_.
        failed_path_ = files_[static_cast<std::size_t>(failed)]->Path();
        return kept;
    }
    // The fresh files go before the guard lets go of the work folders, so
    // that these can go too.
    const auto fail = [&](const Atomic_File& file, const File_Write_Result& result) {
        failed_path_ = file.Path();
        // Every member is discarded, not just the failing one; then the guard, going out of scope,
        // puts back targets already replaced.
        for (const auto& member : files_)
            member->Discard();
        return result;
    };
    // Every member is flushed and named before the first takes its place.
    for (const auto& file : files_) {
        const File_Write_Result sealed = file->Seal(guard.Work_Of(file->Target()));
        if (!sealed.Ok())
            return fail(*file, sealed);
    }
    for (const auto& file : files_) {
        struct stat placed {};
        // A failure at Placing, at the rename or at Placed stops at this member, and earlier
        // members' targets are restored.
        File_Write_Result put = guard.Placing(file->Target(), file->fd_);
        if (put.Ok())
            put = file->Put_In_Place(&placed);
        if (put.Ok())
            put = guard.Placed(file->Target(), placed);
        if (!put.Ok())
            return fail(*file, put);
    }
    // The guard is kept only after the last member is in place.
    guard.Keep();
    return {};
}

int Atomic_File_Set::Open_For_Reading(const QString& path)
{
    Write_Target target;
    const File_Write_Result resolved = reached_.Resolve(path, target);
    if (!resolved.Ok()) {
        // The caller reads the failure from errno.
        errno = resolved.Error;
        return -1;
    }
    return platform::Open_For_Reading(target);
}

File_Write_Result Write_Whole_Files(std::span<const File_Bytes> files, QString* failed_path)
{
    Atomic_File_Set set;
    for (const File_Bytes& file : files) {
        Atomic_File& member = set.Add(file.Path);
        // The first file that fails to open or write ends the call before Commit touches any
        // target.
        File_Write_Result result = member.Open();
        if (result.Ok())
            result = member.Write(file.Bytes);
        if (!result.Ok()) {
            if (failed_path)
                *failed_path = file.Path;
            return result;
        }
    }
    const File_Write_Result result = set.Commit();
    if (!result.Ok() && failed_path)
        *failed_path = set.Failed_Path();
    return result;
}

} // namespace platform
