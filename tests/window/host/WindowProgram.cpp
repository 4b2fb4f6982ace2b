// A window program of the plainest kind, for the tests that need a process
// of its own: shows a form, says "shown" once its window is up, and tells
// what its form was asked on the way out: "close query" when its host asks
// whether it may close, "closed" once Run has returned.
#include <Fmx/Forms.hpp>
#include <Fmx/Timers.hpp>
#include <Fmx/WindowHost.hpp>

#include <iostream>

int main() {
  try {
    Fmx::TForm Form(nullptr);
    Form.SetClientWidth(120);
    Form.SetClientHeight(80);
    Fmx::TWindowHost Host(Form);
    Host.SetOnCloseQuery([](Fmx::TObject*, bool&) { std::cout << "close query" << std::endl; });
    std::cout << "shown" << std::endl;
    Fmx::Application().Run();
    std::cout << "closed" << std::endl;
  } catch (const Fmx::Exception& Error) {
    std::cerr << Error.what() << '\n';
    return 1;
  }
  return 0;
}

// SDL leaves D-Bus's process-wide state in place when it quits, on purpose;
// a sanitized build must not count it as a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
