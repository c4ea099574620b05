// The file-backed key-value save store: reading with fallback, recovery, and saving with logging.
#include "engine/io/key_value_store.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "engine/io/save_file_format.h"
#include "engine/io/save_paths.h"
#include "engine/io/save_schema.h"
#include "engine/io/save_writer.h"

namespace engine {
namespace {

// Keeps typed values for each save path in memory, backed by a main file and a backup on disk. A
// path's first load or save reads both copies, grades them and picks the one that answers. Saves
// made inside a batch are staged and written together when the outermost batch ends; the others
// rewrite the whole file at once. Changes a failed batch write leaves behind still answer loads
// and are tried again from Tick, with growing waits. Failures of fresh changes are queued and
// raised to listeners only after the store has finished its own work.
enum class Condition { kMissing, kGood, kNewer, kDamaged, kUnreadable };

// What one copy (main or backup) holds.
struct Inspection {
  Condition condition = Condition::kMissing;
  // Filled only for kGood; the other conditions leave it empty and, except for kMissing, explain
  // themselves in `problem`.
  SaveEntries entries;
  std::string problem;
};

Inspection Inspect(FileSystem& fs, const std::filesystem::path& file,
                   const std::optional<SaveSchema>& schema) {
  FileSystem::ReadResult read = fs.Read(file);
  // Tested before the error code because Read sets both: the invalid_argument that comes with it
  // would otherwise end as kUnreadable and block saves, while damage can be moved aside.
  if (read.notAFile)
    return {Condition::kDamaged, {}, std::string("it is ") + read.notAFile + ", not a save file"};
  // A default Inspection is kMissing with no problem text, so an absent file is not treated as a
  // fault here.
  if (read.error == std::errc::no_such_file_or_directory) return {};
  // Counted as damage, not as a read error: the file is set aside and the backup gets its turn,
  // instead of saves being refused until a read succeeds.
  if (read.error == std::errc::file_too_large)
    return {Condition::kDamaged, {}, "it is larger than any save file"};
  if (read.error)
    return {Condition::kUnreadable, {}, "it cannot be read (" + read.error.message() + ")"};
  DecodedSaveFile decoded = DecodeSaveFile(read.bytes);
  switch (decoded.status) {
    case DecodeStatus::kOk:
      // A file that decodes but breaks its schema is treated just like a corrupt one, so the
      // backup can replace it.
      if (schema) {
        if (std::string problem = SchemaProblem(*schema, decoded.entries); !problem.empty())
          return {Condition::kDamaged, {}, "it does not match its schema: " + problem};
      }
      return {Condition::kGood, std::move(decoded.entries), {}};
    case DecodeStatus::kNewerVersion:
      return {Condition::kNewer, {}, std::move(decoded.problem)};
    case DecodeStatus::kDamaged:
      break;
  }
  return {Condition::kDamaged, {}, std::move(decoded.problem)};
}

// Everything the store knows about one save path.
struct FileRecord {
  SaveFilePaths paths;
  std::string label;        // "\"p\" (<dir>/p.json)", for messages
  // Cleared whenever the disk may differ from memory: after a failed write, an exception, an
  // unreadable copy or a new schema. The next Resolve then reads both copies again.
  bool settled = false;     // `entries` is what the disk holds; no need to read again
  SaveEntries entries;      // what loads answer
  bool mainIsGood = false;  // the main file holds `entries`: the next save rotates it to the backup
  std::string saveRefusal;  // non-empty: why saves to this path fail without trying
  // TryWrite empties this list before it writes; while a copy in it cannot be moved, saves to the
  // path fail rather than overwrite it.
  std::vector<std::filesystem::path> damagedInPlace;  // damaged copies still under their own name
  bool troubled = false;  // a failure was logged and no save has succeeded since
  int failedSaves = 0;
  bool refusedForGood = false;       // saveRefusal names a newer format: nothing is ever written
  // Kept apart from `entries` so that reading the disk again does not lose it. Find looks here
  // first, and a later change of the same key replaces the earlier one.
  SaveEntries pending;               // staged, or left by a failed write: not on disk yet
  // Tells Commit which changes are new: their failure is raised to listeners, while a failed retry
  // is not raised a second time.
  bool touched = false;              // something was staged in the batch now open
  std::optional<SaveSchema> schema;  // what the file must hold, when declared
};

// Retries of failed writes: after 1 s, then 2, 4, and every 8 s of frame time.
constexpr double kFirstRetrySeconds = 1;
constexpr double kLongestRetrySeconds = 8;

}  // namespace

struct KeyValueStore::Impl {
  std::unique_ptr<FileSystem> fs;
  std::unique_ptr<SaveWriter> writer;
  // Map nodes do not move, so a FileRecord reference stays valid while other paths are added.
  // SaveFailed also depends on this when it finds a record by its address.
  std::map<std::string, FileRecord, std::less<>> files;
  // Directories already made or found to exist, so that later saves skip the MakeDirectory call.
  std::set<std::filesystem::path> knownDirectories;
  std::filesystem::path saveDir;
  KeyValueStore::CommitMode mode = KeyValueStore::CommitMode::kPerBatch;
  int batchDepth = 0;
  double clock = 0;                  // frame time seen by Tick
  std::optional<double> retryAt;     // when the next retry of failed writes is due
  double retryDelay = 0;             // the wait before the retry after that one
  // Filled by SaveFailed and emptied by RaiseFailures, so no listener runs while a record is half
  // updated.
  std::vector<SaveFailure> toRaise;  // failures of fresh changes, for the caller to raise
  uint64_t writes = 0;

  FileRecord& Record(const std::string& savePath);
  void Resolve(FileRecord& record);
  void ResolveWithoutMain(FileRecord& record, Inspection& main, Inspection& backup);
  std::string SetAside(FileRecord& record, const std::filesystem::path& file);
  std::error_code MoveAside(const SaveFilePaths& paths, const std::filesystem::path& file,
                            std::filesystem::path& aside);
  bool MoveDamagedAside(FileRecord& record, std::string& problem);
  std::error_code EnsureDirectory(const std::filesystem::path& directory);
  void Trouble(FileRecord& record, const std::string& message);
  bool Save(const std::string& key, SaveValue value, const std::string& savePath);
  bool Stage(FileRecord& record, const std::string& key, SaveValue value);
  std::string Refusal(const FileRecord& record, const std::string& key,
                      const SaveValue& value) const;
  // Writes the file with `changes` over what it holds; false with the reason logged.
  bool Write(FileRecord& record, const SaveEntries& changes, bool fresh);
  bool TryWrite(FileRecord& record, const SaveEntries& changes, std::string& why);
  bool SaveFailed(FileRecord& record, const std::string& why, bool fresh = true);
  void Commit(bool everything);
  void ScheduleRetry(bool afterRetry);
  bool RetryDue() const { return retryAt && clock >= *retryAt; }
  bool AnyPending() const;
  const SaveValue* Find(const std::string& key, const std::string& savePath);
};

// Creates the record on first use without touching the disk. The paths are worked out before the
// insertion, so a path that throws leaves no record behind.
FileRecord& KeyValueStore::Impl::Record(const std::string& savePath) {
  auto it = files.find(savePath);
  if (it != files.end()) return it->second;
  FileRecord record;
  record.paths =
      SaveFilePathsFor(saveDir, savePath);  // throws for a path that leaves the directory
  record.label = "\"" + savePath + "\" (" + record.paths.main.string() + ")";
  return files.emplace(savePath, std::move(record)).first->second;
}

// Logs only the first failure of a run, whether it came from a load or a save. Ten failed saves in
// a row give one error line; the first success then logs the count and arms the message again.
void KeyValueStore::Impl::Trouble(FileRecord& record, const std::string& message) {
  if (record.troubled) return;
  record.troubled = true;
  Log::Error(message + " [further failures of this file are not logged until a save succeeds]");
}

// Reads both copies once and decides what the file holds. Settles unless a copy could not be
// read at all: then the answer is provisional and the disk is asked again next time.
void KeyValueStore::Impl::Resolve(FileRecord& record) {
  if (record.settled) return;
  // Only what came from the disk is reset. `pending` stays, so staged changes survive a second
  // read.
  record.entries.clear();
  record.mainIsGood = false;
  record.saveRefusal.clear();
  record.refusedForGood = false;
  record.damagedInPlace.clear();
  // Set first, and taken back by the branches for unreadable copies. If reading throws, the
  // callers Find, Stage and Write clear it in their catch blocks.
  record.settled = true;
  Inspection main = Inspect(*fs, record.paths.main, record.schema);
  Inspection backup = Inspect(*fs, record.paths.backup, record.schema);

  // A newer main file decides whatever the backup holds; a newer backup decides only when the main
  // file is not good. With the main file missing and the backup newer, starting fresh would put
  // old-format data beside it, so the path is refused instead.
  if (main.condition == Condition::kNewer ||
      (main.condition != Condition::kGood && backup.condition == Condition::kNewer)) {
    const char* which = main.condition == Condition::kNewer ? "the save file" : "its backup";
    const std::string& why = main.condition == Condition::kNewer ? main.problem : backup.problem;
    record.saveRefusal = std::string(which) + " was " + why;
    record.refusedForGood = true;
    Log::Error("save store: " + record.label + " is refused: " + record.saveRefusal +
               ". It is left untouched, reads as empty and saves to it fail.");
    return;
  }

  switch (main.condition) {
    case Condition::kGood:
      record.entries = std::move(main.entries);
      record.mainIsGood = true;
      // Loads still work from the good main file, but a save would rotate that file over the newer
      // backup, so saves are refused.
      if (backup.condition == Condition::kNewer) {
        record.saveRefusal = "its backup was " + backup.problem;
        record.refusedForGood = true;
        Log::Error("save store: " + record.label + ": " + record.saveRefusal +
                   "; the backup is left untouched and saves to this file fail.");
      } else if (backup.condition == Condition::kDamaged) {
        // SetAside does its rename while the message is being built. The damaged backup has to
        // leave its name before a save rotates the main file onto it.
        Log::Error("save store: " + record.label + ": the backup is damaged (" + backup.problem +
                   "); the save file is intact and used. Backup " +
                   SetAside(record, record.paths.backup) + ".");
      }
      return;
    case Condition::kUnreadable:
      // Not settled: a read error may pass, and the file must not be replaced unread.
      record.settled = false;
      record.saveRefusal = "the save file " + main.problem;
      // These entries are a provisional answer. `saveRefusal` keeps TryWrite from building a new
      // file on them and replacing a main file that may hold later data.
      if (backup.condition == Condition::kGood) record.entries = std::move(backup.entries);
      Trouble(record, "save store: " + record.label + ": " + record.saveRefusal +
                          (backup.condition == Condition::kGood ? "; answering from the backup"
                                                                : "; it reads as empty") +
                          ", and saves to it fail until it can be read");
      return;
    default:
      ResolveWithoutMain(record, main, backup);
  }
}

// The main file is missing or damaged: the backup decides.
void KeyValueStore::Impl::ResolveWithoutMain(FileRecord& record, Inspection& main,
                                             Inspection& backup) {
  // Any damaged main file is moved aside before the backup is judged, so it is kept whatever the
  // backup turns out to hold.
  bool mainDamaged = main.condition == Condition::kDamaged;
  std::string mainNote;
  if (mainDamaged)
    mainNote = "the save file is damaged (" + main.problem + "); it " +
               SetAside(record, record.paths.main);
  const std::string prefix = "save store: " + record.label + ": ";

  switch (backup.condition) {
    case Condition::kGood:
      // `mainIsGood` stays false, so the next save tells the writer that there is no good main
      // file to rotate, and this backup is not replaced by a missing or damaged one.
      record.entries = std::move(backup.entries);
      if (mainDamaged) {
        Log::Error(prefix + mainNote + ". Restored from the backup.");
      } else {
        Log::Debug(prefix +
                   "no save file but a backup (a save was interrupted); restored from the backup.");
      }
      return;
    // With both copies missing, nothing is logged: this is simply a path that has not been saved
    // yet.
    case Condition::kMissing:
      if (mainDamaged) Log::Error(prefix + mainNote + ". There is no backup: starting fresh.");
      return;
    case Condition::kDamaged: {
      std::string backupNote = "the backup is damaged (" + backup.problem + "); it " +
                               SetAside(record, record.paths.backup);
      Log::Error(
          prefix +
          (mainDamaged ? "both copies are damaged: " + mainNote + "; " : "no save file, and ") +
          backupNote + ". Starting fresh.");
      return;
    }
    case Condition::kUnreadable:
      // Both copies are read again next time. A damaged main file that was moved aside will then
      // be found missing, and the backup alone decides.
      record.settled = false;
      record.saveRefusal = "its backup " + backup.problem;
      Trouble(record, prefix + (mainDamaged ? mainNote + "; " : "no save file, and ") +
                          record.saveRefusal +
                          "; it reads as empty and saves to it fail until the backup can be read");
      return;
    case Condition::kNewer:
      return;  // handled by Resolve
  }
}

// Moves a damaged copy aside, or remembers it so no save replaces it. Returns what happened, for
// the log line.
std::string KeyValueStore::Impl::SetAside(FileRecord& record, const std::filesystem::path& file) {
  std::filesystem::path aside;
  if (std::error_code e = MoveAside(record.paths, file, aside)) {
    record.damagedInPlace.push_back(file);
    return "could not be moved aside (" + e.message() +
           "), so saves to this file fail until it can be";
  }
  return "was kept as " + aside.filename().string();
}

std::error_code KeyValueStore::Impl::MoveAside(const SaveFilePaths& paths,
                                               const std::filesystem::path& file,
                                               std::filesystem::path& aside) {
  FileSystem::ListResult listed = fs->List(paths.directory);
  if (listed.error) return listed.error;
  // Rename replaces a file already there, so the number must be unused. If the listed names give 1
  // and 3, the next is 4; the gap at 2 is not filled, and with no higher number it starts at 1.
  int next = 1;
  for (const std::string& name : listed.names) next = std::max(next, paths.AsideNumber(name) + 1);
  aside = paths.Aside(next);
  return fs->Rename(file, aside);
}

// Tries again the moves that failed in SetAside. An entry is dropped only after its rename worked,
// so a failure here leaves the rest for the next save. Each move lists the directory again, so two
// damaged copies get different numbers.
bool KeyValueStore::Impl::MoveDamagedAside(FileRecord& record, std::string& problem) {
  while (!record.damagedInPlace.empty()) {
    std::filesystem::path aside;
    if (std::error_code e = MoveAside(record.paths, record.damagedInPlace.back(), aside)) {
      problem = "the damaged " + record.damagedInPlace.back().filename().string() +
                " could not be moved aside (" + e.message() + ")";
      return false;
    }
    Log::Debug("save store: " + record.label + ": damaged " +
               record.damagedInPlace.back().filename().string() + " kept as " +
               aside.filename().string());
    record.damagedInPlace.pop_back();
  }
  return true;
}

std::error_code KeyValueStore::Impl::EnsureDirectory(const std::filesystem::path& directory) {
  if (knownDirectories.count(directory)) return {};
  std::error_code e = fs->MakeDirectory(directory);
  // A relative name such as "saves" has no parent path; its entry lives in the current directory,
  // which is then the one to flush.
  std::filesystem::path parent = directory.has_parent_path() ? directory.parent_path() : ".";
  // Missing parents are made from the top down. For "saves/a/b" with only "saves" present, the
  // first attempt fails, the recursion makes "a" and flushes "saves", then "b" is made and "a"
  // flushed. At the root the parent equals the directory, which ends the recursion.
  if (e == std::errc::no_such_file_or_directory && parent != directory) {
    if (std::error_code pe = EnsureDirectory(parent)) return pe;
    e = fs->MakeDirectory(directory);
  }
  if (!e) {
    // A directory made now must itself survive a power loss.
    if (std::error_code fe = fs->FlushDirectory(parent)) return fe;
  } else if (e != std::errc::file_exists) {
    return e;
  }
  knownDirectories.insert(directory);
  return {};
}

// Returns false so that callers can fail and report in one statement. `fresh` is false for
// retries, whose changes were already reported when they first failed.
bool KeyValueStore::Impl::SaveFailed(FileRecord& record, const std::string& why, bool fresh) {
  ++record.failedSaves;
  Trouble(record, "save store: could not save " + record.label + ": " + why);
  if (fresh) {
    // A record does not hold its own save path, so the map is searched for the entry with the same
    // address.
    for (const auto& [savePath, r] : files) {
      if (&r == &record) toRaise.push_back({savePath, why});
    }
  }
  return false;
}

bool KeyValueStore::Impl::Save(const std::string& key, SaveValue value,
                               const std::string& savePath) {
  FileRecord& record = Record(savePath);
  if (mode == KeyValueStore::CommitMode::kPerBatch && batchDepth > 0)
    return Stage(record, key, std::move(value));
  if (std::string refusal = Refusal(record, key, value); !refusal.empty())
    return SaveFailed(record, refusal);
  // Changes left by an earlier failed write go along with the new one: with a=1 pending, saving
  // b=2 writes both. If this write fails, `pending` still holds only a=1, and the caller learns
  // from the result that b was not kept.
  SaveEntries changes = record.pending;
  changes.insert_or_assign(key, std::move(value));
  return Write(record, changes, true);
}

// Why no file could carry this value: text that is not UTF-8, or a value its schema forbids
// (written, the whole file would read as damaged).
std::string KeyValueStore::Impl::Refusal(const FileRecord& record, const std::string& key,
                                         const SaveValue& value) const {
  // The value is tried alone, in a file of one entry, so a bad one fails its own save and does not
  // spoil the other changes staged for the same file.
  SaveEntries one{{key, value}};
  if (!EncodeSaveFile(one)) return "the key \"" + key + "\" or its text is not valid UTF-8";
  if (record.schema) {
    if (std::string problem = SchemaProblem(*record.schema, one); !problem.empty())
      return "the value breaks the file's schema: " + problem;
  }
  return {};
}

bool KeyValueStore::Impl::Stage(FileRecord& record, const std::string& key, SaveValue value) {
  try {
    Resolve(record);
  } catch (const std::exception&) {
    record.settled = false;  // the write at the batch's end reads again and reports
  }
  // Only a lasting refusal stops staging. When a copy is merely unreadable the change is still
  // accepted, since the file may be readable by the time the batch ends.
  if (record.refusedForGood) return SaveFailed(record, record.saveRefusal);
  if (std::string refusal = Refusal(record, key, value); !refusal.empty())
    return SaveFailed(record, refusal);
  record.pending.insert_or_assign(key, std::move(value));
  // The true returned next means accepted, not written; a failure at the end of the batch reaches
  // the caller through the saveFailed event.
  record.touched = true;
  return true;
}

bool KeyValueStore::Impl::Write(FileRecord& record, const SaveEntries& changes, bool fresh) {
  std::string why;
  bool written = false;
  try {
    written = TryWrite(record, changes, why);
  } catch (const std::exception& e) {
    // An exception may have come at any step, so memory is no longer taken as matching the disk.
    record.settled = false;
    why = std::string("unexpected error: ") + e.what();
  }
  if (!written) {
    SaveFailed(record, why, fresh);
    // Only staged changes are retried. A direct save that fails with nothing pending is over once
    // it has been reported.
    if (!record.pending.empty()) ScheduleRetry(!fresh);
    return false;
  }
  // Cleared only now because `changes` may be `pending` itself, as when Commit calls. Both callers
  // include every pending change in `changes`, so nothing unwritten is dropped.
  record.pending.clear();
  ++writes;
  if (record.troubled) {
    Log::Debug("save store: " + record.label + " saved again after " +
               std::to_string(record.failedSaves) + " failed attempts");
    record.troubled = false;
    record.failedSaves = 0;
  }
  return true;
}

bool KeyValueStore::Impl::TryWrite(FileRecord& record, const SaveEntries& changes,
                                   std::string& why) {
  Resolve(record);
  if (!record.saveRefusal.empty()) {
    why = record.saveRefusal;
    return false;
  }
  if (!MoveDamagedAside(record, why)) return false;

  // The merge is done on a copy, so a failure at any later step leaves the entries that loads
  // answer from unchanged. Where both hold a key, the change wins.
  SaveEntries next = record.entries;
  for (const auto& [key, value] : changes) next.insert_or_assign(key, value);
  std::optional<std::string> bytes = EncodeSaveFile(next);
  if (!bytes) {
    why = "a key or a text is not valid UTF-8";
    return false;
  }
  if (std::error_code e = EnsureDirectory(record.paths.directory)) {
    why = "could not create the directory " + record.paths.directory.string() + " (" + e.message() +
          ")";
    return false;
  }

  SaveWriteResult written = writer->Replace(*fs, record.paths, *bytes, record.mainIsGood);
  if (!written) {
    record.settled = false;  // the disk is read again to learn what the failure left
    why = "could not " + written.step + " (" + written.error.message() + ")";
    return false;
  }
  // Memory follows the disk only after the writer succeeded. The file just written is now the good
  // main file, which the next save may rotate to the backup.
  record.entries = std::move(next);
  record.mainIsGood = true;
  return true;
}

bool KeyValueStore::Impl::AnyPending() const {
  for (const auto& entry : files) {
    if (!entry.second.pending.empty()) return true;
  }
  return false;
}

void KeyValueStore::Impl::ScheduleRetry(bool afterRetry) {
  if (retryAt && !afterRetry) return;  // one is due already
  // For one file that keeps failing, the waits are 1, 2, 4, 8 and then 8 seconds again. A failure
  // of fresh changes with no retry set starts at 1; the inner max lifts a delay of 0 to 1 as well.
  retryDelay = afterRetry
                   ? std::min(std::max(retryDelay * 2, kFirstRetrySeconds), kLongestRetrySeconds)
                   : kFirstRetrySeconds;
  retryAt = clock + retryDelay;
}

// Writes every file the batch touched; with `everything` (or a retry due) also the files whose
// earlier writes failed.
void KeyValueStore::Impl::Commit(bool everything) {
  bool retrying = everything || RetryDue();
  // Cleared before writing, so that a write failing below can set the next time.
  if (retrying) retryAt.reset();
  for (auto& [savePath, record] : files) {
    bool fresh = std::exchange(record.touched, false);
    // A file whose earlier write failed, and which this batch did not touch, waits for its retry
    // time instead of being tried at every batch end.
    if (record.pending.empty() || !(fresh || retrying)) continue;
    Write(record, record.pending, fresh);
  }
  if (!AnyPending()) {
    retryAt.reset();
    retryDelay = 0;
  } else if (retrying && !retryAt) {
    ScheduleRetry(true);
  }
}

// The pointer leads into the record and holds only until the record next changes, so the Load
// methods copy the value at once. A path that leaves the save directory still throws from Record,
// outside the try.
const SaveValue* KeyValueStore::Impl::Find(const std::string& key, const std::string& savePath) {
  FileRecord& record = Record(savePath);
  try {
    Resolve(record);
  } catch (const std::exception& e) {
    record.settled = false;
    record.entries.clear();
    Trouble(record, "save store: could not read " + record.label + ": " + e.what());
  }
  // Staged values come first, so a load inside a batch sees what was saved earlier in that batch.
  if (auto staged = record.pending.find(key); staged != record.pending.end())
    return &staged->second;
  auto it = record.entries.find(key);
  return it == record.entries.end() ? nullptr : &it->second;
}

KeyValueStore::KeyValueStore(std::filesystem::path saveDir)
    : KeyValueStore(std::move(saveDir), std::make_unique<PosixFileSystem>()) {}

KeyValueStore::KeyValueStore(std::filesystem::path saveDir, std::unique_ptr<FileSystem> fileSystem)
    : KeyValueStore(std::move(saveDir), std::move(fileSystem),
                    std::make_unique<DurableSaveWriter>()) {}

KeyValueStore::KeyValueStore(std::filesystem::path saveDir, std::unique_ptr<FileSystem> fileSystem,
                             std::unique_ptr<SaveWriter> writer)
    : saveDir_(std::move(saveDir)), impl_(std::make_unique<Impl>()) {
  impl_->fs = std::move(fileSystem);
  impl_->writer = std::move(writer);
  impl_->saveDir = saveDir_;
}

KeyValueStore::~KeyValueStore() {
  // Nobody is left to tell: the listeners went with the scene.
  impl_->Commit(true);
}

void KeyValueStore::Tick(double deltaTime) {
  impl_->clock += deltaTime;
  // No retry runs inside an open batch, as it would write a half-finished set of changes. The
  // clock still advances, so the Commit at the batch's end picks up a retry that came due
  // meanwhile.
  if (impl_->batchDepth == 0 && impl_->RetryDue()) {
    impl_->Commit(false);
    RaiseFailures();
  }
}

void KeyValueStore::BeginBatch() { ++impl_->batchDepth; }

void KeyValueStore::EndBatch() {
  if (impl_->batchDepth == 0) return;  // an end without its begin (a system added mid-step)
  // Batches nest: after two begins, the first end only lowers the depth and the second one writes.
  if (--impl_->batchDepth > 0) return;
  impl_->Commit(false);
  RaiseFailures();
}

// Values already staged are still written at the end of the batch, because EndBatch commits in
// either mode.
void KeyValueStore::SetCommitMode(CommitMode mode) { impl_->mode = mode; }

void KeyValueStore::SetSchema(const std::string& savePath, SaveSchema schema) {
  FileRecord& record = impl_->Record(savePath);
  record.schema = std::move(schema);
  // What was read before is judged again, against the schema.
  if (record.pending.empty()) record.settled = false;
}

// Looks in the map directly instead of through Record, so asking about an unknown path creates no
// record.
bool KeyValueStore::HasSchema(const std::string& savePath) const {
  auto it = impl_->files.find(savePath);
  return it != impl_->files.end() && it->second.schema.has_value();
}

bool KeyValueStore::HasUnsavedChanges() const { return impl_->AnyPending(); }

void KeyValueStore::RaiseFailures() {
  // The queue is swapped out first: a listener may save again, and a failure of that save then
  // goes into a fresh queue instead of changing the list being walked.
  std::vector<SaveFailure> failures = std::exchange(impl_->toRaise, {});
  for (const SaveFailure& failure : failures) saveFailed.Raise(failure);
}

// Inside a batch in per-batch mode, true means the value was staged; otherwise it means the file
// was written.
bool KeyValueStore::SaveBool(const std::string& key, bool value, const std::string& filePath) {
  bool saved = impl_->Save(key, SaveValue(value), filePath);
  RaiseFailures();
  return saved;
}

bool KeyValueStore::SaveString(const std::string& key, const std::string& value,
                               const std::string& filePath) {
  bool saved = impl_->Save(key, SaveValue(value), filePath);
  RaiseFailures();
  return saved;
}

bool KeyValueStore::SaveIntList(const std::string& key, const std::vector<int32_t>& value,
                                const std::string& filePath) {
  bool saved = impl_->Save(key, SaveValue(value), filePath);
  RaiseFailures();
  return saved;
}

std::optional<bool> KeyValueStore::LoadBool(const std::string& key, const std::string& filePath) {
  const SaveValue* value = impl_->Find(key, filePath);
  // A missing key and a value of another type both give nullopt; KeyExists tells them apart.
  if (value == nullptr || !std::holds_alternative<bool>(*value)) return std::nullopt;
  return std::get<bool>(*value);
}

std::optional<std::string> KeyValueStore::LoadString(const std::string& key,
                                                     const std::string& filePath) {
  const SaveValue* value = impl_->Find(key, filePath);
  if (value == nullptr || !std::holds_alternative<std::string>(*value)) return std::nullopt;
  return std::get<std::string>(*value);
}

std::optional<std::vector<int32_t>> KeyValueStore::LoadIntList(const std::string& key,
                                                               const std::string& filePath) {
  const SaveValue* value = impl_->Find(key, filePath);
  if (value == nullptr || !std::holds_alternative<std::vector<int32_t>>(*value))
    return std::nullopt;
  return std::get<std::vector<int32_t>>(*value);
}

// Counts files written successfully, not saves: three values staged for one file in a batch add 1.
uint64_t KeyValueStore::Writes() const { return impl_->writes; }

bool KeyValueStore::KeyExists(const std::string& key, const std::string& filePath) {
  // True for a value of any type, staged ones included. Like a load, this may read the disk.
  return impl_->Find(key, filePath) != nullptr;
}

}  // namespace engine
