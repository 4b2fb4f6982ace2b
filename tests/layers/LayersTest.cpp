// Every #include under src/, include/ and tools/ against the table of layers
// in Layers.txt beside this file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path Root = VELMONT_SOURCE_DIR;
const char* const CheckedFolders[] = {"src", "include", "tools"};

struct TLayer {
  std::string Name;
  std::vector<std::string> Paths;
  std::vector<std::string> Uses;
  std::string Purpose;
};

std::vector<std::string> Words(const std::string& Text) {
  std::istringstream Stream(Text);
  std::vector<std::string> Result;
  for (std::string Word; Stream >> Word;)
    Result.push_back(Word);
  return Result;
}

// "layer NAME" starts an entry; "files:", "uses:" and "for:" fill it, and an
// indented line without a key continues the one before.
std::vector<TLayer> ReadLayers(const fs::path& File) {
  std::ifstream In(File);
  std::vector<TLayer> Layers;
  std::string Line, Key;
  while (std::getline(In, Line)) {
    const size_t Start = Line.find_first_not_of(' ');
    if (Start == std::string::npos || Line[Start] == '#')
      continue;
    std::string Text = Line.substr(Start);
    if (Start == 0) {
      const std::vector<std::string> Header = Words(Text);
      EXPECT_TRUE(Header.size() == 2 && Header[0] == "layer") << "not a layer: " << Line;
      Layers.push_back({Header.size() == 2 ? Header[1] : Text, {}, {}, {}});
      continue;
    }
    if (Layers.empty())
      continue;
    for (const char* Name : {"files:", "uses:", "for:"})
      if (Text.rfind(Name, 0) == 0) {
        Key = Name;
        Text = Text.substr(Key.size());
      }
    TLayer& Layer = Layers.back();
    if (Key == "files:")
      for (const std::string& Path : Words(Text))
        Layer.Paths.push_back(Path);
    else if (Key == "uses:")
      for (const std::string& Name : Words(Text))
        Layer.Uses.push_back(Name);
    else if (Key == "for:")
      Layer.Purpose += Text;
  }
  return Layers;
}

class TLayerTable {
public:
  explicit TLayerTable(std::vector<TLayer> Layers) : FLayers(std::move(Layers)) {
    for (const TLayer& Layer : FLayers)
      for (const std::string& Path : Layer.Paths)
        FOwners[Path] = Layer.Name;
  }

  const std::vector<TLayer>& Layers() const { return FLayers; }

  // The layer of a file given relative to the root: the longest path of the
  // table that is the file or a folder above it; empty for none.
  std::string LayerOf(const std::string& File) const {
    std::string Best, Owner;
    for (const auto& [Path, Name] : FOwners) {
      const bool Folder = Path.back() == '/';
      const bool Holds = Folder ? File.rfind(Path, 0) == 0 : File == Path;
      if (Holds && Path.size() > Best.size()) {
        Best = Path;
        Owner = Name;
      }
    }
    return Owner;
  }

  // What Name may include: itself, what it uses, and what those may include.
  std::set<std::string> Reach(const std::string& Name) const {
    std::set<std::string> Reached{Name};
    std::vector<std::string> Open{Name};
    while (!Open.empty()) {
      const std::string Next = Open.back();
      Open.pop_back();
      for (const TLayer& Layer : FLayers)
        if (Layer.Name == Next)
          for (const std::string& Used : Layer.Uses)
            if (Reached.insert(Used).second)
              Open.push_back(Used);
    }
    return Reached;
  }

private:
  std::vector<TLayer> FLayers;
  std::map<std::string, std::string> FOwners;
};

std::string Relative(const fs::path& File) { return fs::relative(File, Root).generic_string(); }

// The project file an #include names, or an empty path for one outside the
// project (the standard library, the engine's own headers, other packages).
fs::path Resolve(const fs::path& From, const std::string& Name, bool Quoted) {
  std::vector<fs::path> Candidates;
  if (Quoted)
    Candidates = {From.parent_path() / Name, Root / "src" / Name};
  Candidates.push_back(Root / "include" / Name);
  for (const fs::path& Candidate : Candidates)
    if (fs::is_regular_file(Candidate))
      return fs::canonical(Candidate);
  return {};
}

bool IsSource(const fs::path& File) {
  const std::string Extension = File.extension().string();
  return Extension == ".cpp" || Extension == ".hpp" || Extension == ".h";
}

// One line for every include the table does not allow and every file it
// does not place.
std::vector<std::string> Violations(const TLayerTable& Table) {
  std::vector<std::string> Found;
  const std::regex Include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::map<std::string, std::set<std::string>> Reaches;
  for (const char* Folder : CheckedFolders) {
    for (const auto& Entry : fs::recursive_directory_iterator(Root / Folder)) {
      if (!Entry.is_regular_file() || !IsSource(Entry.path()))
        continue;
      const std::string File = Relative(Entry.path());
      const std::string Layer = Table.LayerOf(File);
      if (Layer.empty()) {
        Found.push_back(File + " belongs to no layer");
        continue;
      }
      if (!Reaches.count(Layer))
        Reaches[Layer] = Table.Reach(Layer);
      std::ifstream In(Entry.path());
      std::smatch Match;
      for (std::string Line; std::getline(In, Line);) {
        if (!std::regex_search(Line, Match, Include))
          continue;
        const fs::path Target = Resolve(Entry.path(), Match[2], Match[1] == "\"");
        if (Target.empty())
          continue;
        const std::string TargetLayer = Table.LayerOf(Relative(Target));
        if (!Reaches[Layer].count(TargetLayer))
          Found.push_back(File + " includes " + Relative(Target) + ": " + Layer + " may not use " +
                          (TargetLayer.empty() ? "a file of no layer" : TargetLayer));
      }
    }
  }
  return Found;
}

std::string Lines(const std::vector<std::string>& Items) {
  std::string Text;
  for (const std::string& Item : Items)
    Text += "  " + Item + "\n";
  return Text;
}

TEST(Layers, TheTableNamesEveryLayerItUsesAndSaysWhatEachIsFor) {
  const TLayerTable Table(ReadLayers(Root / "tests/layers/Layers.txt"));
  ASSERT_FALSE(Table.Layers().empty());
  std::set<std::string> Names;
  for (const TLayer& Layer : Table.Layers()) {
    EXPECT_TRUE(Names.insert(Layer.Name).second) << Layer.Name << " is named twice";
    EXPECT_FALSE(Layer.Paths.empty()) << Layer.Name << " holds no files";
    EXPECT_FALSE(Layer.Purpose.empty()) << Layer.Name << " does not say what it is for";
  }
  for (const TLayer& Layer : Table.Layers())
    for (const std::string& Used : Layer.Uses)
      EXPECT_TRUE(Names.count(Used)) << Layer.Name << " uses " << Used << ", which is no layer";
  // An arrow back down would make two layers one.
  for (const TLayer& Layer : Table.Layers())
    for (const std::string& Used : Layer.Uses)
      EXPECT_FALSE(Table.Reach(Used).count(Layer.Name))
          << Layer.Name << " and " << Used << " use each other";
}

TEST(Layers, EveryIncludeFollowsTheTable) {
  const TLayerTable Table(ReadLayers(Root / "tests/layers/Layers.txt"));
  const std::vector<std::string> Found = Violations(Table);
  EXPECT_TRUE(Found.empty()) << "Arrows and files the table of layers does not allow:\n"
                             << Lines(Found);
}

} // namespace
