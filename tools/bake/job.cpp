/*
 * Runs baking jobs in parallel and skips those whose inputs and outputs are unchanged. Each job
 * leaves a receipt with a fingerprint of its inputs and a list of its outputs, which later runs
 * use to decide what is outdated and what to delete. Jobs may run at the same time, so no two may
 * write the same file.
 */
#include "job.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

namespace pellowin {
namespace {

/// Raise this when the same inputs start to bake to something else.
constexpr int kRecipeVersion = 1;
constexpr std::string_view kReceiptFolder = "receipts";

/// What a job was last baked from and what it wrote.
struct Receipt {
    std::string fingerprint;
    std::vector<Path> outputs;
};

// A missing file gives an empty receipt. Its fingerprint matches no job, since a real one starts
// with the recipe version.
Receipt ReadReceipt(const Path& file) {
    Receipt receipt;
    std::ifstream stream(file);
    std::getline(stream, receipt.fingerprint);
    for (std::string line; std::getline(stream, line);) receipt.outputs.emplace_back(line);
    return receipt;
}

void WriteReceipt(const Path& file, const Receipt& receipt) {
    std::string text = receipt.fingerprint + '\n';
    for (const Path& output : receipt.outputs) text += output.string() + '\n';
    WriteBytes(file, text);
}

void DiscardBaked(const Path& receiptFile, const Path& outputDirectory) {
    // Removing a file that is already gone is no error.
    for (const Path& output : ReadReceipt(receiptFile).outputs) remove(outputDirectory / output);
    remove(receiptFile);
}

std::string Fingerprint(const Job& job) {
    std::string all;
    // The zero bytes mark where names and contents end, so "ab" with "c" differs from "a" with
    // "bc". Only file names count, so moving the whole source folder causes no new bake.
    for (const Path& input : job.inputs) all += input.filename().string() + '\0' + ReadBytes(input) + '\0';
    return fmt::format("{}-{:016x}", kRecipeVersion, std::hash<std::string>{}(all));
}

void RunIfOutdated(const Job& job, const Path& outputDirectory) {
    const Path receiptFile = outputDirectory / kReceiptFolder / job.name;
    const Receipt receipt = ReadReceipt(receiptFile);
    const std::string fingerprint = Fingerprint(job);
    const auto isPresent = [&](const Path& output) { return exists(outputDirectory / output); };
    if (receipt.fingerprint == fingerprint && std::ranges::all_of(receipt.outputs, isPresent)) return;

    // The old receipt goes first and the new one is written only after `bake` returns. A job that
    // throws therefore has no receipt and runs again next time.
    DiscardBaked(receiptFile, outputDirectory);
    WriteReceipt(receiptFile, {fingerprint, job.bake()});
}

}  // namespace

bool RunJobs(const std::vector<Job>& jobs, const Path& outputDirectory) {
    // Clearing up happens before any worker starts, so it cannot delete what a job has just
    // written.
    for (const Path& receiptFile : ListDirectory(outputDirectory / kReceiptFolder)) {
        const bool isWanted = std::ranges::count(jobs, receiptFile.filename().string(), &Job::name) > 0;
        if (!isWanted) DiscardBaked(receiptFile, outputDirectory);
    }

    std::atomic<size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto work = [&] {
        // The atomic increment gives each index to exactly one worker.
        for (size_t index = next++; index < jobs.size(); index = next++) {
            try {
                RunIfOutdated(jobs[index], outputDirectory);
            } catch (const std::exception& error) {
                // An exception that left the thread would end the program. Caught here, it fails
                // the whole run but lets the other jobs go on.
                fmt::print(stderr, "error: {}\n", error.what());
                succeeded = false;
            }
        }
    };
    // The number of hardware threads may be reported as 0 when unknown.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying a jthread joins it, so all jobs are done before `succeeded` is read.
    workers.clear();
    return succeeded;
}

}  // namespace pellowin
