// The longer search behind `./course fuzz`: the hostile-input generators with
// a random seed, on every core, until the time is up or a run fails. The
// first failing input is saved as files that replay it.
//
//   hostile_search search PROGRAM|all SECONDS [SEED]
//   hostile_search replay FOLDER
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "hostile.h"
#include "sandbox.h"

namespace {

// State shared by the workers. The programs, deadline and seed are set before the threads start
// and only read afterwards; what changes during the search is atomic. runs[i] counts the runs of
// programs[i].
struct Search {
    std::vector<std::string> programs;
    std::chrono::steady_clock::time_point deadline;
    std::uint64_t seed = 0;
    // Tells the workers to stop, and also settles which of them reports.
    std::atomic<bool> failed{false};
    std::vector<std::atomic<long>> runs;
    std::mutex report;
};

void Worker(Search& search, unsigned index)
{
    // Each worker has its own engine, so no lock is needed to draw, and its sequence depends on
    // the seed and its index, not on the timing of the others.
    std::mt19937_64 random(search.seed + index);
    // Workers start at different programs: with three programs, worker 1 goes 1, 2, 0. The stop
    // conditions are read between runs, so a run under way is finished even past the deadline.
    for (size_t turn = index; !search.failed && std::chrono::steady_clock::now() < search.deadline; turn++) {
        const size_t which = turn % search.programs.size();
        const std::string& program = search.programs[which];
        HostileInput input = RandomInput(program, random);
        std::string failure = CheckRun(program, input);
        search.runs[which]++;
        // exchange returns the previous value, so just the first worker to fail sees false and
        // goes on to report; a later failure is counted but not printed.
        if (failure.empty() || search.failed.exchange(true)) continue;
        std::lock_guard<std::mutex> lock(search.report);
        std::printf("FAUTE dans %s (%s) : %s\n%s\n", program.c_str(), input.kind.c_str(), failure.c_str(),
                    SaveReproducer(program, input, "seed" + std::to_string(search.seed) + "-" + std::to_string(index)).c_str());
    }
}

int RunSearch(const std::string& which, double seconds, std::uint64_t seed)
{
    Search search;
    for (const std::string& program : HostilePrograms()) {
        if ((which == "all" || which == program) && HasProgram(program)) search.programs.push_back(program);
    }
    // Must stop here: a worker divides by the number of programs to choose one.
    if (search.programs.empty()) {
        std::string known;
        for (const std::string& program : HostilePrograms()) known += " " + program;
        std::fprintf(stderr, "./course fuzz ne connaît pas de programme compilé nommé %s. Ceux qu'il essaie :%s\n",
                     which.c_str(), known.c_str());
        return 2;
    }
    search.seed = seed;
    // Atomics can be neither copied nor moved, so the vector is built at its final size and moved
    // in whole.
    search.runs = std::vector<std::atomic<long>>(search.programs.size());
    search.deadline = std::chrono::steady_clock::now() +
                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    std::printf("Recherche pendant %.0f s, graine %llu...\n", seconds, static_cast<unsigned long long>(seed));
    // When stdout is a pipe or a file, the line would otherwise stay in the buffer until much
    // later.
    std::fflush(stdout);
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the number is unknown; one worker then still runs.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); i++) {
        workers.emplace_back(Worker, std::ref(search), i);
    }
    // The threads hold a reference to the local search, so they must end before it does and before
    // the totals are read.
    for (std::thread& worker : workers) worker.join();
    for (size_t i = 0; i < search.programs.size(); i++) {
        std::printf("%-16s %ld entrées\n", search.programs[i].c_str(), search.runs[i].load());
    }
    if (search.failed) return 1;
    std::printf("Aucune faute trouvée.\n");
    return 0;
}

// Returns 0 when the run passes, 1 when it fails again and 2 when the folder cannot be loaded, in
// line with RunSearch.
int Replay(const std::string& folder)
{
    std::string program;
    HostileInput input;
    if (!LoadReproducer(folder, program, input)) {
        std::fprintf(stderr, "%s ne contient pas d'entrée enregistrée.\n", folder.c_str());
        return 2;
    }
    std::string failure = CheckRun(program, input);
    std::printf("%s: %s\n", program.c_str(), failure.empty() ? "l'exécution se termine bien" : failure.c_str());
    return failure.empty() ? 0 : 1;
}

int Usage()
{
    std::fprintf(stderr, "Utilisation : ./course fuzz [PROGRAMME] [SECONDES]\n"
                         "              ./course fuzz replay DOSSIER\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "replay") return Replay(args[1]);
    if ((args.size() == 3 || args.size() == 4) && args[0] == "search") {
        // atof gives 0 for text that is not a number, which the test below sends to the usage
        // message along with negative times.
        double seconds = std::atof(args[2].c_str());
        std::uint64_t seed = args.size() == 4 ? std::strtoull(args[3].c_str(), nullptr, 10) : std::random_device{}();
        if (seconds > 0) return RunSearch(args[1], seconds, seed);
    }
    return Usage();
}
