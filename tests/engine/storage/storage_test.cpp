/*
 * Checks that settings and files survive what can go wrong on disk: damage, a full disk, a lock,
 * missing rights, and things that are not files standing at a file's name. Each Open stands for a
 * new run of the game on the same folder, and what it reports is collected for the test. The
 * settings live in an SQLite database with a good copy beside it that is renewed as they close.
 * The tests put the folder into a bad state, open it again, and check the values, what was set
 * aside and what was reported.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "engine/storage/data_folder.h"
#include "engine/storage/stored_settings.h"
#include "support/not_a_file.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// Makes a folder and its files read-only. Root may write anywhere, so root becomes nobody meanwhile.
class ReadOnly {
public:
    // The change of user comes last, because nobody may not change the rights of root's files. For
    // other users it changes nothing.
    explicit ReadOnly(fs::path folder) : _folder(std::move(folder)) {
        for (const auto& file : fs::directory_iterator(_folder)) fs::permissions(file, fs::perms(0444));
        fs::permissions(_folder, fs::perms(0555));
        EXPECT_EQ(seteuid(_user == 0 ? 65534 : _user), 0);
    }
    ~ReadOnly() {
        // The first user has to be back before the rights can be given back.
        EXPECT_EQ(seteuid(_user), 0);
        fs::permissions(_folder, fs::perms(0755));
        for (const auto& file : fs::directory_iterator(_folder)) fs::permissions(file, fs::perms(0644));
    }

private:
    fs::path _folder;
    uid_t _user = geteuid();
};

/// No file can grow beyond `bytes` while this lives.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. With the hard limit kept, the destructor may raise it
        // again without special rights.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes before the signal handler returns, so no write can meet the limit with
        // the signal active.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    // By default this signal ends the process when a file hits the limit. Ignored, it lets the
    // write fail with an error instead. The initializer runs before the constructor sets the
    // limit.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class Storage : public testing::Test {
protected:
    Storage() { Reset(); }
    ~Storage() override { fs::remove_all(folder); }

    // Also used between the cases of a loop, so that files and reports of one case do not reach
    // the next.
    void Reset() {
        fs::remove_all(folder);
        fs::create_directories(folder);
        reports.clear();
    }
    // The settings keep a pointer to the fixture for their reports, so they must not outlive the
    // test.
    StoredSettings Open() {
        return {folder, [this](const std::string& report) { reports.push_back(report); }};
    }
    // One whole run: open, change, flush and close. The closing matters, since it renews the good
    // copy that later checks rely on.
    void StoreCash(int cash) {
        auto settings = Open();
        settings.SetInt("Cash", cash);
        ASSERT_TRUE(settings.Flush());
    }

    // The process number keeps test programs that run side by side apart. A question mark would
    // begin the parameters if SQLite got this path as a URI without escaping. `file` is built from
    // this member, so it must stay below it.
    const fs::path folder = fs::temp_directory_path() / fmt::format("legwork storage?{}", getpid());
    const fs::path file = folder / "settings.db";
    std::vector<std::string> reports;
};

TEST_F(Storage, OnlyFlushedSettingsComeBackAndKeepTheirTypes) {
    // The length of 8 is given because the text goes on after a zero byte. The quote and dashes
    // would upset a statement that had the text pasted in.
    const std::string text("12\0'; --", 8);
    {
        auto settings = Open();
        settings.SetInt("wiped", 1);
        // Puts the key on disk, so that DeleteAll has something there to remove.
        settings.Flush();
        settings.DeleteAll();
        settings.SetString("text", text);
        settings.SetString("digits", "12");
        settings.SetInt("int", 0);
        // The same key is set as an int and then as a float. The later value and its type must
        // win.
        settings.SetInt("float", 1);
        settings.SetFloat("float", 2);
        // SQLite turns a NaN bound as a number into NULL, so it does not come back by itself.
        settings.SetFloat("nan", NAN);
        settings.SetInt("deleted", 1);
        settings.DeleteKey("deleted");
        EXPECT_FALSE(settings.HasKey("deleted"));
        EXPECT_TRUE(settings.Flush());
        // Closing must not save this.
        settings.SetInt("unflushed", 1);
    }
    const auto settings = Open();
    std::vector<std::string> keys;
    settings.ForEach([&](const std::string& key, const auto&) { keys.push_back(key); });
    EXPECT_THAT(keys, ElementsAre("digits", "float", "int", "nan", "text"));
    EXPECT_EQ(settings.GetString("text"), text);
    EXPECT_EQ(settings.GetInt("int", -1), 0);
    EXPECT_EQ(settings.GetFloat("float"), 2);
    EXPECT_TRUE(std::isnan(settings.GetFloat("nan")));
    EXPECT_EQ(settings.GetInt("float", -1), -1);
    EXPECT_EQ(settings.GetInt("digits", -1), -1);
    EXPECT_EQ(settings.GetString("digits", "none"), "12");
    // A second wrong read of the same key gives the default again but no second report. Reading it
    // as the string it is reports nothing.
    EXPECT_EQ(settings.GetInt("digits", -2), -2);
    EXPECT_THAT(reports, ElementsAre(HasSubstr("setting float holds another type"),
                                     HasSubstr("setting digits holds another type")));
}

TEST_F(Storage, ADamagedFileIsSetAsideAndTheGoodCopyTakesItsPlace) {
    // The file is emptied, cut short in three places, spoilt at its start, or overwritten with 16
    // bytes in its middle.
    const std::vector<std::function<void(std::string&)>> damages = {
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(50); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.pop_back(); },
        [](std::string& bytes) { bytes.replace(0, 4, "junk"); },
        [](std::string& bytes) { bytes.replace(bytes.size() / 2, 16, 16, '\xff'); },
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(&damage - damages.data());
        Reset();
        StoreCash(700);
        std::string bytes = *ReadFile(file);
        damage(bytes);
        ReplaceFile(file, bytes);

        EXPECT_EQ(Open().GetInt("Cash"), 700);
        // What was set aside must hold the damaged bytes unchanged, so that nothing is lost by the
        // repair.
        EXPECT_EQ(ReadFile(folder / "settings.db.damaged-1"), bytes);
        StoreCash(800);
        EXPECT_EQ(Open().GetInt("Cash"), 800);
        // One report in all: the runs after the repair find nothing to complain of.
        EXPECT_THAT(reports, ElementsAre(HasSubstr("last good copy")));
    }
}

TEST_F(Storage, WithTheCopyDamagedTooBothAreKeptAndTheGameStartsAfresh) {
    // This name is taken beforehand, so the damaged file must move on to number 2. The good copy
    // has a count of its own and starts at 1.
    ReplaceFile(folder / "settings.db.damaged-1", "older");
    ReplaceFile(file, "not a database");
    ReplaceFile(folder / "settings.db.good", "nor is this");
    // The opening in here meets both damaged files, sets them aside and starts with empty
    // settings.
    StoreCash(5);
    EXPECT_EQ(Open().GetInt("Cash"), 5);
    EXPECT_EQ(ReadFile(folder / "settings.db.damaged-1"), "older");
    EXPECT_EQ(ReadFile(folder / "settings.db.damaged-2"), "not a database");
    EXPECT_EQ(ReadFile(folder / "settings.db.good.damaged-1"), "nor is this");
}

TEST_F(Storage, AFlushIsAllOrNothingWhereverTheDiskFillsUp) {
    StoreCash(1);
    auto settings = Open();
    settings.SetInt("Cash", 2);
    settings.SetString("Board", std::string(20000, 'x'));
    int failures = 0;
    // The room grows by 3000 bytes until a flush succeeds, so the disk fills up at a different
    // point of the write each time. The break skips the increment, so `failures` counts failed
    // flushes alone.
    for (rlim_t room = 0; room < 100000; room += 3000, ++failures) {
        // The limit lasts just for this if statement. The opening below must work with a normal
        // disk again.
        if (const FullDisk full(room); settings.Flush()) break;
        // A second run looks at the folder while the first still holds its changes. It has to see
        // the old state whole: the old cash and no board.
        const auto onDisk = Open();
        EXPECT_EQ(onDisk.GetInt("Cash"), 1);
        EXPECT_FALSE(onDisk.HasKey("Board"));
    }
    EXPECT_GT(failures, 3);
    EXPECT_EQ(Open().GetInt("Cash"), 2);
    // Many flushes failed, but the trouble is reported once.
    EXPECT_THAT(reports, ElementsAre(HasSubstr("not saved")));
}

TEST_F(Storage, ARunThatFoundTheFileLockedNeverWritesOverIt) {
    StoreCash(700);
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    // In this mode SQLite keeps its lock after the update, until the connection closes. The file
    // itself then holds 900.
    sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; UPDATE settings SET value = 900", nullptr, nullptr,
                 nullptr);
    {
        auto settings = Open();
        // The lock is gone from here on, but this run started from the 700 of the good copy. A
        // flush now would undo the 900, so it must be refused for the whole run.
        sqlite3_close(other);
        EXPECT_EQ(settings.GetInt("Cash"), 700);
        settings.SetInt("Cash", 701);
        EXPECT_FALSE(settings.Flush());
    }
    EXPECT_EQ(Open().GetInt("Cash"), 900);
    EXPECT_THAT(reports, ElementsAre(HasSubstr("locked")));
}

TEST_F(Storage, AReadOnlyFolderCanBePlayedButNotChanged) {
    StoreCash(700);
    ReplaceFile(folder / "save", "old");
    {
        // Made first and so destroyed last: the settings also close while the folder is read-only.
        const ReadOnly readOnly(folder);
        // Claiming a folder that exists must work without the right to write, while creating a new
        // one below it must fail.
        const DataFolder data(folder);
        auto settings = Open();
        EXPECT_EQ(settings.GetInt("Cash"), 700);
        settings.SetInt("Cash", 1);
        EXPECT_FALSE(settings.Flush());
        EXPECT_THROW(ReplaceFile(folder / "save", "new"), StorageError);
        EXPECT_THROW(DataFolder(folder / "below"), StorageError);
    }
    EXPECT_EQ(Open().GetInt("Cash"), 700);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Storage, AFailedReplacementLeavesTheOldFile) {
    // A file that does not exist gives an empty result, not an error. A folder at the name is an
    // error, as the last check shows.
    EXPECT_EQ(ReadFile(folder / "save"), std::nullopt);
    ReplaceFile(folder / "save", "old");
    {
        // Four bytes hold the start of the new text but not its 15 characters, so the write breaks
        // off in the draft. The old file stays and the half-written draft is removed.
        const FullDisk full(4);
        EXPECT_THROW(ReplaceFile(folder / "save", "too long to fit"), StorageError);
    }
    EXPECT_EQ(ReadFile(folder / "save"), "old");
    EXPECT_FALSE(fs::exists(folder / "save.new"));
    EXPECT_THROW(ReadFile(folder), StorageError);
}

TEST_F(Storage, WhatIsNotAFileIsRefusedAtOnceAndSetAside) {
    for (const auto& [kind, make, type] : NotFiles) {
        SCOPED_TRACE(kind);
        const std::string refusal = fmt::format("{}, not a file", kind);
        Reset();
        make(folder / "save");
        EXPECT_THAT([&] { ReadFile(folder / "save"); },
                    testing::ThrowsMessage<DamagedFile>(HasSubstr(refusal)));
        // The settings' own file, SQLite's companions of it, and its good copy when it is needed.
        for (const std::string name :
             {"settings.db", "settings.db-wal", "settings.db-shm", "settings.db.good"}) {
            SCOPED_TRACE(name);
            Reset();
            StoreCash(700);
            // The side files may not exist after a normal close, which this call accepts.
            fs::remove(folder / name);
            make(folder / name);
            // The good copy is looked at only when the settings' own file is bad, so that file is
            // spoilt as well. With neither left, the cash is 0.
            const bool copyNeeded = name == "settings.db.good";
            if (copyNeeded) ReplaceFile(file, "not a database");
            EXPECT_EQ(Open().GetInt("Cash"), copyNeeded ? 0 : 700);
            // Looks at the entry itself and does not follow a link.
            EXPECT_EQ(fs::symlink_status(folder / (name + ".damaged-1")).type(), type);
            EXPECT_THAT(reports, testing::Contains(HasSubstr(copyNeeded ? "no good copy" : refusal)));
            StoreCash(800);
            EXPECT_EQ(Open().GetInt("Cash"), 800);
        }
    }
}

/// Outside the data folder, where a link at a draft's name may lead.
const fs::path Outside = fs::temp_directory_path() / fmt::format("legwork outside?{}", getpid());

TEST_F(Storage, WhatIsNotAFileAtASideFilesNameIsSetAsideAndSavingGoesOn) {
    // A copy of the shared kinds, to which three sorts of link are added.
    std::vector<NotAFile> kinds(NotFiles.begin(), NotFiles.end());
    kinds.push_back({"a link to a file outside",
                     [](const fs::path& path) { fs::create_symlink(Outside, path); },
                     fs::file_type::symlink});
    kinds.push_back({"a link to nothing",
                     [](const fs::path& path) { fs::create_symlink(Outside.string() + "-none", path); },
                     fs::file_type::symlink});
    kinds.push_back({"a link to a folder",
                     [](const fs::path& path) { fs::create_symlink(fs::temp_directory_path(), path); },
                     fs::file_type::symlink});
    for (const auto& [kind, make, type] : kinds) {
        for (const std::string side : {"settings.db-wal", "settings.db-shm", "settings.db-journal"}) {
            SCOPED_TRACE(fmt::format("{} as {}", side, kind));
            Reset();
            // Written anew for each case, because the check at the end is that nobody wrote
            // through the link.
            ReplaceFile(Outside, "not ours");
            StoreCash(700);
            make(folder / side);
            // The first run sets the thing aside. The second must find its place free, which is
            // why one report is expected for both.
            for (const int cash : {800, 900}) {
                StoreCash(cash);
                EXPECT_EQ(Open().GetInt("Cash"), cash) << "in a later run too";
            }
            EXPECT_EQ(fs::symlink_status(folder / (side + ".damaged-1")).type(), type);
            EXPECT_THAT(reports, ElementsAre(HasSubstr(fmt::format("It is kept as {}.damaged-1", side))));
            // What was set aside before keeps its name.
            make(folder / side);
            StoreCash(1000);
            EXPECT_EQ(Open().GetInt("Cash"), 1000);
            EXPECT_EQ(fs::symlink_status(folder / (side + ".damaged-1")).type(), type);
            EXPECT_EQ(fs::symlink_status(folder / (side + ".damaged-2")).type(), type);
            EXPECT_EQ(ReadFile(Outside), "not ours");
        }
    }
    // This file lies outside the folder that the fixture removes.
    fs::remove(Outside);
}

TEST_F(Storage, ARegularSideFileIsLeftToTheDatabaseWithTheWorkItHolds) {
    {
        auto settings = Open();
        settings.SetInt("Cash", 700);
        ASSERT_TRUE(settings.Flush());
        // A run that stops here leaves the flush in the log alone.
        ASSERT_TRUE(fs::exists(folder / "settings.db-wal"));
        // Copied while the settings are open, since SQLite works the log into the database and
        // removes it when the last connection closes.
        fs::copy_file(file, folder / "kept.db");
        fs::copy_file(folder / "settings.db-wal", folder / "kept.db-wal");
    }
    // Puts the copied pair in place of the files that were closed normally, as if the run had been
    // cut off.
    fs::rename(folder / "kept.db", file);
    fs::rename(folder / "kept.db-wal", folder / "settings.db-wal");
    EXPECT_EQ(Open().GetInt("Cash"), 700);
    EXPECT_FALSE(fs::exists(folder / "settings.db-wal.damaged-1"));
    // Recovery from the good copy would be reported, so silence shows that the 700 came from the
    // log.
    EXPECT_THAT(reports, testing::IsEmpty());
}

TEST_F(Storage, ADraftIsAlwaysMadeNewWhateverStandsAtItsName) {
    std::vector<NotAFile> kinds(NotFiles.begin(), NotFiles.end());
    kinds.push_back({"a link to a file outside",
                     [](const fs::path& path) { fs::create_symlink(Outside, path); },
                     fs::file_type::symlink});
    // An old draft is a regular file and may simply go. The type not_found says that nothing is
    // set aside for it.
    kinds.push_back({"an old draft", [](const fs::path& path) { std::ofstream(path) << "half"; },
                     fs::file_type::not_found});
    for (const auto& [kind, make, type] : kinds) {
        SCOPED_TRACE(kind);
        Reset();
        ReplaceFile(Outside, "not ours");
        make(folder / "save.new");
        EXPECT_NO_THROW(ReplaceFile(folder / "save", "new"));
        EXPECT_EQ(ReadFile(folder / "save"), "new");
        EXPECT_EQ(fs::symlink_status(folder / "save").type(), fs::file_type::regular);
        EXPECT_EQ(fs::symlink_status(folder / "save.new.damaged-1").type(), type);
        // Asks about the name itself, so a link that leads nowhere would count as still there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "save.new")));

        // The settings' good copy is renewed as they close.
        StoreCash(700);
        make(folder / "settings.db.good.new");
        StoreCash(800);
        // With the main file gone, 800 can come only from the good copy, which shows that its
        // draft was written in spite of what stood at the name.
        fs::remove(file);
        EXPECT_EQ(Open().GetInt("Cash"), 800);
        EXPECT_EQ(fs::symlink_status(folder / "settings.db.good.new.damaged-1").type(), type);
        EXPECT_EQ(ReadFile(Outside), "not ours");
    }
    fs::remove(Outside);
}

TEST_F(Storage, ASecondInstanceIsRefusedUntilTheFirstEnds) {
    // Claims the folder and lets it go at once. The path has two levels that do not exist yet, so
    // both must be created.
    const auto claim = [&] { const DataFolder data(folder / "a/b"); };
    {
        const DataFolder first(folder / "a/b");
        // Both claims come from the same process, so the lock must hold between two objects and
        // not just between two programs.
        EXPECT_THAT(claim, testing::ThrowsMessage<StorageError>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(claim());
}

}  // namespace
}  // namespace engine
