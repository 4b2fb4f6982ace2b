#include "Fpdf.hpp"

#include "Commands.hpp"
#include "Output.hpp"
#include "PixelLimit.hpp"
#include "StandardOutput.hpp"

#include <exception>
#include <ostream>
#include <stdexcept>

namespace Fpdf {

namespace {

// Exit statuses; scripts rely on them.
constexpr int Failure = 1;
constexpr int UsageError = 2;

const char* const Footer =
    "Exit status: 0 success, 1 failure (search: also when nothing matched), 2 usage error.\n"
    "Documentation: " FPDF_README " and man fpdf.";

// The commands, in the order help lists them.
std::string CommandNames(const CLI::App& App) {
  std::string Names;
  for (const CLI::App* Command : App.get_subcommands([](const CLI::App*) { return true; }))
    Names += (Names.empty() ? "" : ", ") + Command->get_name();
  return Names;
}

std::string UnknownCommand(const CLI::App& App, const std::string& Name) {
  return "unknown command '" + Name + "'; the commands are " + CommandNames(App);
}

// A usage error the help command finds.
struct UnknownCommandError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// CLI11's message in the style of ours: lower case, and a value it could not
// convert named as such ("--dpi: incorrect value 'abc'").
std::string Describe(const CLI::ParseError& Error) {
  std::string Message = Error.what();
  const std::string Unconverted = "Could not convert: ";
  size_t Equals = Message.find(" = ");
  if (Message.rfind(Unconverted, 0) == 0 && Equals != std::string::npos)
    return Message.substr(Unconverted.size(), Equals - Unconverted.size()) + ": incorrect value '" +
           Message.substr(Equals + 3) + "'";
  // "A subcommand is required", but "FILE is required" as it stands.
  if (Message.size() > 1 && Message[0] >= 'A' && Message[0] <= 'Z' && Message[1] >= 'a' &&
      Message[1] <= 'z')
    Message[0] = static_cast<char>(Message[0] - 'A' + 'a');
  return Message;
}

// One line naming the command that refused its arguments and where its help
// is, in place of CLI11's usage dump.
std::string DescribeUsage(const CLI::App& App, const CLI::ParseError& Error, int argc,
                          const char* const* argv) {
  std::vector<CLI::App*> Chosen = App.get_subcommands();
  if (!Chosen.empty()) {
    const std::string& Name = Chosen.front()->get_name();
    return Name + ": " + Describe(Error) + "; see 'fpdf help " + Name + "'";
  }
  // No command was recognised: the first word that is no option was meant as one.
  for (int I = 1; I < argc; ++I)
    if (argv[I][0] != '-')
      return UnknownCommand(App, argv[I]);
  if (dynamic_cast<const CLI::RequiredError*>(&Error) != nullptr)
    return "no command given; the commands are " + CommandNames(App) + "; see 'fpdf help'";
  return Describe(Error) + "; see 'fpdf help'";
}

void AddHelpCommand(CLI::App& App, Console& Console) {
  auto Topic = std::make_shared<std::string>();
  CLI::App* Command = App.add_subcommand("help", "Show this help, or the help of a command");
  Command->add_option("COMMAND", *Topic, "The command to explain");
  Command->callback([&App, &Out = Console.Out, Topic] {
    if (Topic->empty()) {
      // App.help() would show the help command's own help, as it was chosen.
      Out << App.get_formatter()->make_help(&App, App.get_name(), CLI::AppFormatMode::Normal);
      return;
    }
    CLI::App* Explained = nullptr;
    try {
      Explained = App.get_subcommand(*Topic);
    } catch (const CLI::OptionNotFound&) {
      throw UnknownCommandError(UnknownCommand(App, *Topic));
    }
    Out << Explained->help(App.get_name());
  });
}

// Whether what was written to Out was lost; says why on Err.
bool ReportOutputProblem(std::ostream& Out, std::ostream& Err) {
  const std::string Problem = OutputProblem(Out);
  if (!Problem.empty())
    Err << "fpdf: " << Problem << '\n';
  return !Problem.empty();
}

} // namespace

void ReportProblem(Console& Console, const std::string& What) {
  Console.Err << "fpdf: " << What << '\n';
  ++Console.Problems;
}

int Run(int argc, const char* const* argv, std::ostream& Out, std::ostream& Err, bool Terminal,
        bool OutTerminal) {
  Console Console{Out, Err, Terminal, OutTerminal};
  CLI::App App{"fpdf: inspect, render, search, annotate, fill, edit and combine PDF documents",
               "fpdf"};
  App.require_subcommand(1);
  App.set_version_flag("--version", std::string("fpdf ") + FPDF_VERSION,
                       "Print the version and exit");
  // Before the commands are added, as each takes its parent's footer and group.
  App.footer(Footer);
  App.group("Commands");
  App.get_formatter()->label("SUBCOMMAND", "COMMAND");
  // Options of the program, such as --max-pixels, may follow a command's.
  App.fallthrough();
  PixelLimitScope Limit;
  int64_t MaxPixels = Fmx::DefaultMaxBitmapPixels;
  AddMaxPixelsOption(App, MaxPixels);
  App.parse_complete_callback([&] { Limit.Apply(MaxPixels); });
  AddInfoCommand(App, Console);
  AddRenderCommand(App, Console);
  AddTextCommand(App, Console);
  AddSearchCommand(App, Console);
  AddMergeCommand(App, Console);
  AddSaveCommand(App, Console);
  AddObjectsCommand(App, Console);
  AddImagesCommand(App, Console);
  AddEditCommand(App, Console);
  AddOutlineCommand(App, Console);
  AddLinksCommand(App, Console);
  AddAnnotsCommand(App, Console);
  AddAnnotateCommand(App, Console);
  AddFieldsCommand(App, Console);
  AddFillCommand(App, Console);
  AddHelpCommand(App, Console);

  try {
    App.parse(argc, argv);
  } catch (const CLI::Success& Done) {
    // --help and --version.
    const int Code = App.exit(Done, Out, Err);
    return ReportOutputProblem(Out, Err) ? Failure : Code;
  } catch (const CLI::ParseError& Error) {
    Err << "fpdf: " << OneLine(DescribeUsage(App, Error, argc, argv)) << '\n';
    return UsageError;
  } catch (const std::invalid_argument& Error) {
    // Our own checks of option values.
    Err << "fpdf: " << OneLine(Error.what()) << '\n';
    return UsageError;
  } catch (const std::exception& Error) {
    // EPdfError, the framework's errors and our own: their message, one line.
    Err << "fpdf: " << DescribeError(Error) << '\n';
    return Failure;
  }
  // Output that never arrived is a failure, even of a command that did its work.
  if (ReportOutputProblem(Out, Err))
    return Failure;
  return Console.Problems > 0 ? Failure : 0;
}

} // namespace Fpdf
