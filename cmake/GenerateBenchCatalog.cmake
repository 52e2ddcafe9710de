# Writes a .po catalog of COUNT entries ("Bench_0" to "Bench_<COUNT-1>") to OUTPUT; run with cmake -P.
set(_text "msgid \"\"\nmsgstr \"\"\n")
foreach(_field IN ITEMS "Project-Id-Version: brevant-bench 1" "PO-Revision-Date: 2024-01-01 00:00+0900"
        "Last-Translator: Brevant Team <team@example.jp>" "Language-Team: Japanese <team@example.jp>"
        "Language: ja_JP" "MIME-Version: 1.0" "Content-Type: text/plain; charset=UTF-8"
        "Content-Transfer-Encoding: 8bit" "Plural-Forms: nplurals=1; plural=0;")
    string(APPEND _text "\"${_field}\\n\"\n")
endforeach()
string(APPEND _text "\n")
math(EXPR _last "${COUNT} - 1")
foreach(_i RANGE 0 ${_last})
    string(APPEND _text "msgid \"Bench_${_i}\"\nmsgstr \"ベンチマークの文 その${_i}: {0}\"\n\n")
endforeach()
file(WRITE "${OUTPUT}" "${_text}")
