#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "app/options.h"
#include "campaigns/erratic_player.h"
#include "campaigns/ledger.h"
#include "campaigns/starting_save.h"
#include "playtest/playtester.h"

namespace pellowin {
namespace {

constexpr int kKillsPerSavedGame = 20;
constexpr int kLongestLifeMs = 2000;
/// Every other kill waits for a commit to begin, and then at most this long.
constexpr int kLongestCommitMicroseconds = 1500;
constexpr char kCommitBegins = '\x02';
constexpr char kCommitEnded = '\x03';

/// Writes each commit of this process into a file as it happens: a mark, the profiles, and a mark once it has ended.
/// It listens to SQLite itself, so it does not rely on what the game believes that it saved.
struct CommitWitness {
    static CommitWitness& OfProcess() {
        static CommitWitness witness;
        return witness;
    }

    static int OnOpened(sqlite3* connection) {
        return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, OnStatement, nullptr);
    }

    static int OnStatement(unsigned moment, void*, void* statement, void*) {
        if (std::string_view(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))) != "COMMIT") return 0;
        CommitWitness& witness = OfProcess();
        if (moment == SQLITE_TRACE_STMT) {
            witness.file << kCommitBegins << StoredProfiles(*witness.preferences) << std::flush;
        } else {
            witness.file << kCommitEnded << std::flush;
        }
        return 0;
    }

    std::ofstream file;
    const Preferences* preferences = nullptr;
};

/// One saved game, and the processes that are killed while they play it.
class Victim {
public:
    explicit Victim(std::uint64_t seed) : rng(seed) {
        Playtester tester({.seed = seed}, data);
        Give(tester, StartingSaveOf(seed));
        saved = StoredProfiles(*tester.GetDevice().preferences);
    }

    void PlayAndKill() {
        folder.Write(kTestimony, "");
        const std::uint64_t seed = rng.NextBits();
        const pid_t player = fork();
        if (player < 0) throw std::runtime_error("no process could be started");
        if (player == 0) PlayForever(seed);

        std::this_thread::sleep_for(std::chrono::milliseconds(rng.Range(0, kLongestLifeMs)));
        if (seed % 2 == 0) WaitForCommit();
        kill(player, SIGKILL);
        int status = 0;
        waitpid(player, &status, 0);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw PlaytestFailure("the game ended by itself");
    }

    /// Starts the game on what the kill has left.
    void Examine() {
        Playtester tester({}, data);
        const Preferences& preferences = *tester.GetDevice().preferences;
        CheckCommits(StoredProfiles(preferences));
        // Further than the killed process can have moved its clock.
        tester.GetDevice().clock->Advance(std::chrono::days(30));
        tester.Start();
        for (int frame = 0; !HasStartedUp() && frame < kLongestStartUpFrames; ++frame) tester.Step();
        if (tester.HeardLog("damaged")) throw PlaytestFailure("the saved game was damaged");
        tester.WaitUntil([] { return HasStartedUp(); }, "the next start", 0);
        tester.Quit();
        saved = StoredProfiles(preferences);
    }

    int commits = 0;
    int killsInsideCommit = 0;

private:
    static constexpr const char* kTestimony = "commits";
    static constexpr int kLongestStartUpFrames = 1800;

    [[noreturn]] void PlayForever(std::uint64_t seed) const {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            sqlite3_auto_extension(reinterpret_cast<void (*)()>(CommitWitness::OnOpened));
            Playtester tester({.seed = seed}, data);
            CommitWitness::OfProcess() = {std::ofstream(folder / kTestimony), tester.GetDevice().preferences.get()};
            for (ErraticPlayer player(tester);;) player.PlayALittle();
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
        }
        _exit(EXIT_FAILURE);
    }

    void WaitForCommit() {
        const auto size = std::filesystem::file_size(folder / kTestimony);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLongestLifeMs);
        while (std::filesystem::file_size(folder / kTestimony) == size && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(rng.Range(0, kLongestCommitMicroseconds)));
    }

    /// The disk must hold the last commit that ended, or else the whole of the one that had begun.
    void CheckCommits(const std::string& onDisk) {
        const std::string testimony = folder.Read(kTestimony);
        for (std::string_view commit : Split(testimony, kCommitBegins)) {
            if (commit.empty()) continue;
            if (commit.ends_with(kCommitEnded)) {
                commit.remove_suffix(1);
            } else {
                ++killsInsideCommit;
                if (commit != onDisk) break;
            }
            ++commits;
            if (const auto currency = FindPaymentWithoutGoods(saved, std::string(commit))) {
                throw PlaytestFailure(fmt::format("{} paid for nothing between\n{}and\n{}", *currency, saved, commit));
            }
            saved = commit;
        }
        if (onDisk != saved) throw PlaytestFailure(fmt::format("the disk holds\n{}in place of\n{}", onDisk, saved));
    }

    Rng rng;
    TemporaryFolder folder;
    std::filesystem::path data = folder / "data";
    /// The `StoredProfiles` that are known to be on the disk.
    std::string saved;
};

void RunCampaign(const Options& options) {
    const std::optional<int> kills = ParseNumber<int>(options.operands.front());
    if (!kills) throw UsageError("KILLS must be a whole number");
    for (int done = 0; done < *kills;) {
        const std::uint64_t seed = options.seed.value_or(0) + done / kKillsPerSavedGame;
        Victim victim(seed);
        do {
            victim.PlayAndKill();
            victim.Examine();
        } while (++done < *kills && done % kKillsPerSavedGame != 0);
        fmt::print("seed={} kills={} inside-a-commit={} commits={}\n", seed, done, victim.killsInsideCommit,
                   victim.commits);
        std::fflush(stdout);
    }
}

}  // namespace
}  // namespace pellowin

int main(int argc, char** argv) {
    const pellowin::ProgramInfo program{"pellowin-kills", "KILLS",
                                        "Kills the game that often while it is played, and checks what is left."};
    return pellowin::RunProgram(program, argc, argv, pellowin::RunCampaign);
}
