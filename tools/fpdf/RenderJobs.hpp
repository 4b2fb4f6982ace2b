// Rendering pages in worker processes. The engine is not safe across threads
// inside one process, so each worker is a process of its own, forked, that
// opens the document itself; the parent hands out pages one at a time as
// workers finish them, so that uneven pages balance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Fpdf {

// What a worker does with one page.
using PageJob = std::function<void(int32_t Page)>;
// Runs once in each worker as it starts (opening its own document) and gives
// its PageJob.
using WorkerStart = std::function<PageJob()>;
// Runs in the parent as each page is done, in the order they finish; Index
// is the page's position in Pages.
using PageDone = std::function<void(size_t Index)>;

// Renders Pages in Workers processes (2 up to Pages.size()). A worker never
// returns into the caller and writes nothing to its streams: it reports to
// the parent, which alone calls Done. The first failure stops the handing
// out of pages; once every worker has ended it is raised as
// std::runtime_error, or std::invalid_argument when the page refused an
// option, its message naming the page ("page 7: ..."). A worker that dies is
// reported with the page it was rendering. Every worker has ended and been
// waited for when this returns or raises.
void RenderInWorkers(const std::vector<int32_t>& Pages, int Workers, const WorkerStart& Start,
                     const PageDone& Done);

// The processors this process may run on, at least 1.
int AvailableCores();

// "page 7: " and the message, unless the message names the page already.
std::string WithPage(int32_t Page, const std::string& Message);

} // namespace Fpdf
