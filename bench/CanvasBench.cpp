// Drawing a page-sized bitmap onto a window's bitmap one to one, as the view
// does on every paint: opaque rows in the same byte order are plain copies,
// the other order swaps red and blue, and translucent pixels blend.
#include <Fmx/Canvas.hpp>

#include <benchmark/benchmark.h>

namespace {

constexpr int Side = 4000;

enum TSourceKind { Opaque, OtherOrder, Translucent };

void DrawOneToOne(benchmark::State& State) {
  const auto Kind = static_cast<TSourceKind>(State.range(0));
  Fmx::TBitmap Source(Side, Side);
  Source.Clear(Kind == Translucent ? 0x80336699 : 0xFF336699);
  if (Kind == OtherOrder)
    Source.SetPixelFormat(Fmx::TPixelFormat::BGRA);
  Fmx::TBitmap Target(Side, Side);
  Target.Clear(Fmx::TAlphaColors::White);
  Fmx::TCanvas Canvas(Target, 1);
  const Fmx::TRectF Whole{0, 0, Side, Side};
  for (auto _ : State) {
    Canvas.BeginScene();
    Canvas.DrawBitmap(Source, Whole, Whole, 1, true);
    Canvas.EndScene();
    benchmark::ClobberMemory();
  }
  State.SetBytesProcessed(State.iterations() * int64_t{Side} * Side * 4);
}

void DrawScaled(benchmark::State& State) {
  Fmx::TBitmap Source(Side / 2, Side / 2);
  Source.Clear(0xFF336699);
  Fmx::TBitmap Target(Side, Side);
  Fmx::TCanvas Canvas(Target, 1);
  const bool HighSpeed = State.range(0) != 0;
  for (auto _ : State) {
    Canvas.BeginScene();
    Canvas.DrawBitmap(Source, {0, 0, Side / 2, Side / 2}, {0, 0, Side, Side}, 1, HighSpeed);
    Canvas.EndScene();
    benchmark::ClobberMemory();
  }
}

} // namespace

BENCHMARK(DrawOneToOne)
    ->ArgName("kind")
    ->Arg(Opaque)
    ->Arg(OtherOrder)
    ->Arg(Translucent)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DrawScaled)->ArgName("nearest")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
