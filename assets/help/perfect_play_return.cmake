# Writes the payouts topic with the exact return of perfect play, as the
# built quintaro-odds works it out for the game's pay schedule, so that the
# figure in the help is computed rather than typed in.
#
#   cmake -DODDS=<quintaro-odds> -DTEMPLATE=<topic.in> -DOUTPUT=<topic> -P this

execute_process(COMMAND "${ODDS}" return
  OUTPUT_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quintaro-odds return failed (${status})")
endif()
if(NOT report MATCHES "Return of perfect play: ([0-9]+)/([0-9]+) = ")
  message(FATAL_ERROR "quintaro-odds return printed no return:\n${report}")
endif()
set(numerator "${CMAKE_MATCH_1}")
set(denominator "${CMAKE_MATCH_2}")

# The percentage to four decimals, rounded half up, by long division: each
# step stays far inside 64 bits.
math(EXPR scaled "${numerator} / ${denominator}")
math(EXPR rest "${numerator} % ${denominator}")
foreach(step RANGE 1 6)
  math(EXPR rest "${rest} * 10")
  math(EXPR scaled "${scaled} * 10 + ${rest} / ${denominator}")
  math(EXPR rest "${rest} % ${denominator}")
endforeach()
math(EXPR twice "${rest} * 2")
if(twice GREATER_EQUAL denominator)
  math(EXPR scaled "${scaled} + 1")
endif()
math(EXPR whole "${scaled} / 10000")
math(EXPR fraction "${scaled} % 10000 + 10000")
string(SUBSTRING "${fraction}" 1 4 fraction)

set(PERFECT_PLAY_PERCENT "${whole}.${fraction}")
set(PERFECT_PLAY_FRACTION "${numerator}/${denominator}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
