// Pages handled in worker processes. The engine is not safe across threads
// inside one process, so each worker is a process of its own, forked, that
// opens the document itself; the parent hands out pages one at a time as
// workers finish them, so that uneven pages balance.
#pragma once

#include "Commands.hpp"

#include <CLI/CLI.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Fpdf {

// What a worker hands back for one page: what the command writes to its
// standard output and error streams for it, and the problems it counted
// there (see Console). A worker that writes files itself hands back nothing.
struct PageOutput {
  std::string Out;
  std::string Err;
  int32_t Problems = 0;
};

// What a worker does with one page.
using PageJob = std::function<PageOutput(int32_t Page)>;
// Runs once in each worker as it starts (opening its own document) and gives
// its PageJob.
using WorkerStart = std::function<PageJob()>;
// Runs in the parent as each page is done, in the order they finish; Index
// is the page's position in Pages.
using PageDone = std::function<void(size_t Index, PageOutput&& Output)>;
// Runs in the parent for a page whose worker died while on it (killed
// outright, it could not clean up): what it left half done goes. Must not
// raise.
using PageLost = std::function<void(int32_t Page)>;

// The most a page's output may take; a page with more fails.
constexpr size_t MaxPageOutput = size_t{256} << 20;

// Handles Pages in Workers processes (2 up to Pages.size()). A worker never
// returns into the caller and writes nothing to its streams: it reports to
// the parent, which alone calls Done. The first failure stops the handing
// out of pages; once every worker has ended it is raised as
// std::runtime_error, or std::invalid_argument when the page refused an
// option, its message naming the page ("page 7: ..."). A worker that dies is
// reported with the page it was on, and Lost (when given) is called for that
// page. Every worker has ended and been waited for when this returns or
// raises.
void RunInWorkers(const std::vector<int32_t>& Pages, int Workers, const WorkerStart& Start,
                  const PageDone& Done, const PageLost& Lost = {});

// RunInWorkers, with Done called in the order of Pages instead: a page done
// early waits for those before it.
void RunInWorkersInOrder(const std::vector<int32_t>& Pages, int Workers, const WorkerStart& Start,
                         const PageDone& Done);

// A page handled as a command handles it in its own process: Work writes its
// output to the string and reports its problems on the console, both of
// which are handed back to the parent; Report passes them on to the parent's
// console.
PageOutput CollectPageOutput(const std::function<void(std::string& Out, Console& Console)>& Work);
void ReportPageProblems(const PageOutput& Output, Console& Console);

// The --jobs option of a command that handles pages in workers, 1 to
// MaxWorkers; Jobs stays 0 when it is not given.
void AddJobsOption(CLI::App& Command, int& Jobs);

// The workers for Count pages: Jobs when given, otherwise as many as the
// processors this process may run on; never more than the pages.
int WorkersFor(int Jobs, size_t Count);

// "page 7: " and the message, unless the message names the page already.
std::string WithPage(int32_t Page, const std::string& Message);

} // namespace Fpdf
