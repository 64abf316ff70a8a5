# bash completion for vantorel: its options, the values of --format, --to, --font and --bits,
# and file names. The options and the names come from the program being completed
# (`vantorel --help`, and the font list it prints for an unknown font), so they follow it.
# Plain bash: no bash-completion helpers.

# The program the command line names (a leading ~/ expanded), else vantorel on PATH.
_vantorel_program() {
  local program="$1"
  [[ $program == "~/"* ]] && program="$HOME/${program#"~/"}"
  if [[ $program == */* ]]; then
    [[ -x $program ]] && printf '%s\n' "$program"
  else
    type -P "$program"
  fi
}

# The words of the help line of --format: "OUT's format: ans, asc (pipe codes), bin, ... or xb".
_vantorel_formats() {
  "$1" --help 2>/dev/null | sed -n 's/^ *--format [A-Z]* .*: //p' |
    sed 's/([^)]*)//g; s/,/ /g; s/ or / /g'
}

_vantorel_fonts() {
  "$1" --font '' 2>&1 >/dev/null | sed -n 's/.*; fonts: //p' | sed 's/,/ /g'
}

_vantorel_options() {
  "$1" --help 2>/dev/null | sed -n 's/^ *\(-[A-Za-z], \)\{0,1\}\(--[a-z][a-z-]*\).*/\2/p'
}

# COMPREPLY: the words of $2 that start with $1.
_vantorel_reply() {
  local word words
  read -d "" -ra words <<<"$2" || true
  COMPREPLY=()
  for word in "${words[@]}"; do
    [[ $word == "$1"* ]] && COMPREPLY+=("$word")
  done
}

_vantorel_files() {
  compopt -o filenames 2>/dev/null
  mapfile -t COMPREPLY < <(compgen -f -- "$1")
}

_vantorel() {
  local cur="${COMP_WORDS[COMP_CWORD]}" prev="" program i
  ((COMP_CWORD > 0)) && prev="${COMP_WORDS[COMP_CWORD - 1]}"
  # With "=" among the word breaks, --format=a arrives as "--format" "=" "a".
  if [[ $cur == "=" ]]; then
    cur=""
  elif [[ $prev == "=" ]] && ((COMP_CWORD > 1)); then
    prev="${COMP_WORDS[COMP_CWORD - 2]}"
  fi
  program="$(_vantorel_program "${COMP_WORDS[0]}")"
  [[ -z $program ]] && program="$(type -P vantorel)"

  for ((i = 1; i < COMP_CWORD; i++)); do
    if [[ ${COMP_WORDS[i]} == "--" ]]; then
      _vantorel_files "$cur"
      return 0
    fi
  done

  case "$prev" in
    --format | --to)
      [[ -n $program ]] && _vantorel_reply "$cur" "$(_vantorel_formats "$program")"
      return 0
      ;;
    --font)
      [[ -n $program ]] && _vantorel_reply "$cur" "$(_vantorel_fonts "$program")"
      return 0
      ;;
    --bits)
      _vantorel_reply "$cur" "8 9"
      return 0
      ;;
    --width | --font-index)
      COMPREPLY=()
      return 0
      ;;
  esac
  if [[ $cur == -* && -n $program ]]; then
    _vantorel_reply "$cur" "$(_vantorel_options "$program") --"
  else
    _vantorel_files "$cur"
  fi
  return 0
}

complete -F _vantorel vantorel
