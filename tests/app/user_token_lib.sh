# Sourced by the tests that follow the user token: `put_user_token MIROVA DATA` stores a fresh
# random token in DATA's preference store, where the publisher stand-in keeps it, and sets
# `token`; `token_leaks DATA FILE...` prints every file of DATA and every FILE holding it, but
# prefs.json and its .bak. Needs `work` and `fail`.
put_user_token() {
  token=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  printf 'pref set Publisher.UserToken "%s"\nquit\n' "$token" >"$work/token.txt"
  "$1" --headless --data-dir "$2" --script "$work/token.txt" >"$work/token.out" 2>&1 ||
    fail "setting the token exited $?: $(tail -n 5 "$work/token.out")"
}
token_leaks() {
  local data=$1
  shift
  grep -rlF -- "$token" "$data" "$@" | grep -vxF -e "$data/prefs.json" -e "$data/prefs.json.bak"
}
