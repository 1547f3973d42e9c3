#include <csignal>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/date/WallClock.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/Storage.h"
#include "tests/support/DiskLimit.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TempFolder.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Another process, which is killed when this goes out of scope.
class Child {
public:
    /// Returns once `work` has called the function that it is given.
    explicit Child(const std::function<void(std::function<void()>)>& work) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const Descriptor listening(ends[0]);
        Descriptor speaking(ends[1]);

        id = fork();
        if (id == 0) {
            try {
                work([&] { speaking.Close(); });
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}\n", error.what());
            }
            _exit(1);
        }

        speaking.Close();
        char nothing;
        EXPECT_EQ(read(listening.Number(), &nothing, 1), 0);
    }

    ~Child() {
        if (id > 0) {
            kill(id, SIGKILL);
        }
        int status = 0;
        waitpid(id, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "It ended before it was killed";
    }

private:
    pid_t id;
};

class StorageTest : public testing::Test {
protected:
    Storage Open() const { return {dataFolder, temp.Path() / "shipped"}; }

    TempFolder temp;
    fs::path dataFolder = temp.Path() / "player" / "data";
};

TEST_F(StorageTest, SettingsKeepAnyKeyAndTheirKindAcrossARestart) {
    const std::vector<std::string> texts{"", "a", "a\0b"s, "a\0c"s, "A", "7", "07", "'; DROP TABLE settings", "漂\xff"};
    {
        const Storage storage = Open();
        for (const std::string& text : texts) {
            SettingsStore::SetString(text, text);
        }
        SettingsStore::SetInt("gone", 1);
        SettingsStore::SetString("count", "text at first");
        EXPECT_TRUE(SettingsStore::Save());

        SettingsStore::Delete("gone");
        SettingsStore::SetInt("count", -5);
    }

    const Storage storage = Open();
    for (const std::string& text : texts) {
        EXPECT_EQ(SettingsStore::GetString(text, "missing"), text);
    }
    EXPECT_FALSE(SettingsStore::Has("gone"));
    EXPECT_EQ(SettingsStore::GetInt("count"), -5);
    EXPECT_EQ(SettingsStore::GetString("count", "other kind"), "other kind");
    EXPECT_EQ(SettingsStore::GetInt("7", -1), -1);
}

TEST_F(StorageTest, FilesAreReplacedListedAndDeletedWithinTheirOwnFolder) {
    temp.Write("shipped/Maps/coupe.png", "picture");
    const Storage storage = Open();

    Files::Data().Write("b.data", AsBytes("a long first version"));
    Files::Data().Write("b.data", AsBytes("short"));
    Files::Data().Write("a.data", {});
    Files::Cache().Write("capture.png", AsBytes("x"));
    EXPECT_EQ(ToText(Files::Data().Read("b.data")), "short");
    EXPECT_THAT(Files::Data().List(), ElementsAre("a.data", "b.data"));
    EXPECT_EQ(ToText(Files::Streaming().Read("Maps/coupe.png")), "picture");

    Files::Data().Delete("b.data");
    Files::Data().Delete("b.data");
    EXPECT_FALSE(Files::Data().Exists("b.data"));
    EXPECT_THROW(Files::Data().Read("b.data"), StorageError);
    EXPECT_THROW(Files::Streaming().Read("Maps"), StorageError);
}

TEST_F(StorageTest, FilesAreDatedByTheGamesClock) {
    const DateTime written = DateTime::FromParts({2024, 5, 1, 12, 30, 15});
    WallClock::UseVirtual(written);
    const Storage storage = Open();

    Files::Data().Write("run", AsBytes("x"));
    EXPECT_EQ(Files::Data().LastWriteTimeUtc("run"), written);
}

TEST_F(StorageTest, NoNameLeadsOutOfItsFolder) {
    const std::string outside = temp.Write("outside", "secret");
    const Storage storage = Open();

    for (const std::string& name : {""s, "."s, ".."s, "../settings.sqlite"s, "a/../../b"s, "a/"s, "a\0b"s, outside}) {
        const auto isRefused = ThrowsMessage<StorageError>(HasSubstr("is not the name of a file"));
        EXPECT_THAT([&] { Files::Streaming().Read(name); }, isRefused) << name;
        EXPECT_THAT([&] { Files::Data().Write(name, {}); }, isRefused) << name;
        EXPECT_THAT([&] { Files::Data().Delete(name); }, isRefused) << name;
    }
}

TEST_F(StorageTest, TheFolderIsForOneUserAndOneProcess) {
    fs::create_directories(dataFolder);
    fs::permissions(dataFolder, fs::perms::all);
    {
        const Child child([this](auto ready) {
            const Storage storage = Open();
            ready();
            pause();
        });
        EXPECT_THAT([this] { Open(); }, ThrowsMessage<StorageError>(HasSubstr("in use by another copy")));
    }
    EXPECT_NO_THROW(Open());
    EXPECT_EQ(fs::status(dataFolder).permissions(), fs::perms::owner_all);
}

TEST_F(StorageTest, ADamagedStoreIsReportedAndNotOverwritten) {
    const std::string rubbish(4096, '?');
    temp.Write(dataFolder / "settings.sqlite", rubbish);

    EXPECT_THAT([this] { Open(); }, ThrowsMessage<StorageError>(HasSubstr("settings.sqlite")));
    EXPECT_EQ(ToText(Folder(dataFolder).Read("settings.sqlite")), rubbish);
}

TEST_F(StorageTest, AKilledProcessLeavesWholeValuesAndWholeFiles) {
    const auto document = [](int version) { return std::string(300'000, static_cast<char>('a' + version % 26)); };
    const auto saveForever = [&](auto ready) {
        const Storage storage = Open();
        for (int version = SettingsStore::GetInt("version") + 1;; ++version) {
            SettingsStore::SetInt("version", version);
            SettingsStore::SetString("document", document(version));
            SettingsStore::Save();
            Files::Data().Write("state", AsBytes(document(version)));
            ready();
        }
    };

    int lastVersion = 0;
    for (int round = 0; round < 25; ++round) {
        {
            const Child child(saveForever);
            std::this_thread::sleep_for(round * 250us);
        }

        const Storage storage = Open();
        const int version = SettingsStore::GetInt("version");
        ASSERT_GT(version, std::exchange(lastVersion, version)) << "A finished save was lost";
        ASSERT_TRUE(SettingsStore::GetString("document") == document(version));
        const std::string file = ToText(Files::Data().Read("state"));
        ASSERT_TRUE(file == document(version) || file == document(version - 1));
        ASSERT_THAT(Files::Data().List(), ElementsAre("state"));
        ASSERT_TRUE(fs::is_empty(dataFolder / "staging"));
    }
}

TEST_F(StorageTest, AFullDiskLeavesTheOldFile) {
    const Storage storage = Open();
    Files::Data().Write("state", AsBytes("old"));

    const DiskLimit limit(100'000);
    EXPECT_THROW(Files::Data().Write("state", Bytes(100'001)), DiskFullError);
    EXPECT_EQ(ToText(Files::Data().Read("state")), "old");
    EXPECT_TRUE(fs::is_empty(dataFolder / "staging"));
}

TEST_F(StorageTest, AFullDiskLeavesTheOldSettingsAndTheChangesWaitForRoom) {
    ExpectError("Cannot save");
    const std::string large(500'000, 'x');
    const auto failToSave = [&] {
        SettingsStore::SetInt("coins", 2);
        SettingsStore::SetString("profile", large);
        EXPECT_FALSE(SettingsStore::Save());
    };
    {
        const DiskLimit limit(100'000);
        const Storage storage = Open();
        SettingsStore::SetInt("coins", 1);
        EXPECT_TRUE(SettingsStore::Save());
        failToSave();
    }
    {
        std::optional<DiskLimit> limit(0);
        const Storage storage = Open();
        EXPECT_EQ(SettingsStore::GetInt("coins"), 1);
        EXPECT_FALSE(SettingsStore::Has("profile"));

        failToSave();
        limit.reset();
        EXPECT_TRUE(SettingsStore::Save());
    }

    const Storage storage = Open();
    EXPECT_EQ(SettingsStore::GetInt("coins"), 2);
    EXPECT_TRUE(SettingsStore::GetString("profile") == large);
}

}  // namespace
}  // namespace vt
