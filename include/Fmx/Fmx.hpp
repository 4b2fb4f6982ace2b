// The whole framework layer in one include.
#pragma once

#include <Fmx/Canvas.hpp>
#include <Fmx/Classes.hpp>
#include <Fmx/Controls.hpp>
#include <Fmx/Forms.hpp>
#include <Fmx/Graphics.hpp>
#include <Fmx/Layouts.hpp>
#include <Fmx/Platform.hpp>
#include <Fmx/SafeFiles.hpp>
#include <Fmx/StoredForms.hpp>
#include <Fmx/Streams.hpp>
#include <Fmx/System.hpp>
#include <Fmx/Timers.hpp>
#include <Fmx/UITypes.hpp>
