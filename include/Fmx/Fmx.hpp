// The whole framework layer in one include. The text controls and the
// window host are in the window library (link Velmont::Window for them).
#pragma once

#include <Fmx/Canvas.hpp>
#include <Fmx/Classes.hpp>
#include <Fmx/Controls.hpp>
#include <Fmx/Forms.hpp>
#include <Fmx/Graphics.hpp>
#include <Fmx/Layouts.hpp>
#include <Fmx/Platform.hpp>
#include <Fmx/SafeFiles.hpp>
#include <Fmx/StdCtrls.hpp>
#include <Fmx/StoredForms.hpp>
#include <Fmx/Streams.hpp>
#include <Fmx/System.hpp>
#include <Fmx/Timers.hpp>
#include <Fmx/UITypes.hpp>
#include <Fmx/WindowHost.hpp>
