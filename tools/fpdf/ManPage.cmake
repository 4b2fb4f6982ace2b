# Writes fpdf's manual page from its own help texts, so that the two never
# disagree: "fpdf --help" for the overview, "fpdf help COMMAND" for each
# command, laid out as they are.
#
#   cmake -DFPDF=path/to/fpdf -DOUTPUT=fpdf.1 -P ManPage.cmake

function(fpdf_output Result)
  execute_process(COMMAND "${FPDF}" ${ARGN} OUTPUT_VARIABLE Text RESULT_VARIABLE Status)
  if(NOT Status EQUAL 0)
    message(FATAL_ERROR "fpdf ${ARGN} ended with ${Status}")
  endif()
  set(${Result} "${Text}" PARENT_SCOPE)
endfunction()

# The text as roff shows it unfilled: backslashes and hyphens escaped, and a
# line that starts like a roff request kept as text.
function(fpdf_roff Result Text)
  string(REPLACE "\\" "\\e" Text "${Text}")
  string(REPLACE "-" "\\-" Text "${Text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" Text "${Text}")
  set(${Result} ".nf\n${Text}.fi\n" PARENT_SCOPE)
endfunction()

fpdf_output(Version --version)
string(STRIP "${Version}" Version)
fpdf_output(Overview --help)

# The first line is "fpdf: what it does"; the commands are listed below
# "Commands:", one a line, indented by two spaces.
string(REGEX MATCH "^fpdf: ([^\n]*)\n" Summary "${Overview}")
set(Summary "${CMAKE_MATCH_1}")
string(LENGTH "${CMAKE_MATCH_0}" SummaryLength)
string(SUBSTRING "${Overview}" ${SummaryLength} -1 Overview)
string(FIND "${Overview}" "\nCommands:\n" CommandsAt)
string(SUBSTRING "${Overview}" ${CommandsAt} -1 CommandList)
string(REGEX MATCHALL "\n  [a-z]+ " Commands "${CommandList}")

fpdf_roff(Body "${Overview}")
set(Page ".TH FPDF 1 \"\" \"${Version}\" \"User Commands\"\n")
string(APPEND Page ".SH NAME\nfpdf \\- ${Summary}\n")
string(APPEND Page ".SH SYNOPSIS\n.B fpdf\n.I COMMAND\n[\\fIOPTIONS\\fR] [\\fIARGUMENTS\\fR]\n")
string(APPEND Page ".SH DESCRIPTION\n${Body}.SH COMMANDS\n")
foreach(Command IN LISTS Commands)
  string(STRIP "${Command}" Command)
  fpdf_output(Help help ${Command})
  # Each command's help ends with the footer the overview already shows.
  string(FIND "${Help}" "\nExit status:" FooterAt)
  if(FooterAt GREATER 0)
    string(SUBSTRING "${Help}" 0 ${FooterAt} Help)
    string(APPEND Help "\n")
  endif()
  fpdf_roff(Body "${Help}")
  string(APPEND Page ".SS ${Command}\n${Body}")
endforeach()

file(WRITE "${OUTPUT}" "${Page}")
