# background.sh -- a server the command of a window test needs (the virtual display, a window
# manager), run in the background for as long as the command runs: its output kept in the
# folder work, which the caller makes first, waited for until it is ready, ended at the end and
# the folder removed with it. Sourced by xvfb_run.sh and with_openbox.sh.

# Starts the command given as the server of the given name; its output goes to $work/<name>.log.
startServer() {
  serverName=$1
  shift
  "$@" >"$work/$serverName.log" 2>&1 &
  server=$!
  trap stopServer EXIT
}

stopServer() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$work"
}

# Waits at most the given twentieths of a second until the check given passes; ends the script
# (exit code 1) with the server's output when it still fails, or the server ended before.
serverReady() {
  local tries=$1
  shift
  for _ in $(seq 1 "$tries"); do
    "$@" && return 0
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
  done
  "$@" && return 0
  echo "$serverName did not start:"
  cat "$work/$serverName.log"
  exit 1
}
