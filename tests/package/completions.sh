#!/bin/bash
# completions.sh BUILD_DIR SCRATCH: installs the build into SCRATCH and completes zr9man-cli's
# command lines there as bash and fish do, on a generated game folder: the verbs, a verb's
# options, the folder's profile, scenery and mission names (with -C and from within it), the
# menu script options. zsh's completion is only parsed: zsh completes only on a terminal.
set -eu
build=$1 scratch=$2
rm -rf "$scratch"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
"$build/tools/zr9-gamegen" "$scratch/Zyrax 9" --preset demo >/dev/null
export PATH="$scratch/prefix/bin:$PATH"
share=$scratch/prefix/share
failed=0

# expect SHELL LINE WANTED...: each WANTED is one of the candidates offered for LINE.
expect() {
    local shell=$1 line=$2 offered wanted
    shift 2
    if [ "$shell" = bash ]; then
        offered=$(cd "$scratch" && bash -c '
            source "$1"
            read -a COMP_WORDS <<<"$2"
            [[ $2 == *" " ]] && COMP_WORDS+=("")
            COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
            _zr9man_cli
            printf "%s\n" "${COMPREPLY[@]}"' bash "$share/bash-completion/completions/zr9man-cli" "$line")
    else
        offered=$(cd "$scratch" && fish --no-config -c 'source $argv[1]; complete -C $argv[2] | string replace -r "\t.*" ""' \
            "$share/fish/vendor_completions.d/zr9man-cli.fish" "$line")
    fi
    for wanted in "$@"; do
        if ! printf '%s\n' "$offered" | grep -qxF -- "$wanted"; then
            echo "$shell: \"$line\" does not offer \"$wanted\"; it offers:" >&2
            printf '    %s\n' "$offered" >&2
            failed=1
        fi
    done
}

# The folder is typed as "Zyrax\ 9"; fish hands the completion the word unquoted, as bash's
# `read` does here.
for shell in bash fish; do
    expect $shell "zr9man-cli " list select unselect save dump install installed uninstall \
        backups restore find-games
    expect $shell "zr9man-cli -C Zyrax\\ 9 restore " originals career
    expect $shell "zr9man-cli -C Zyrax\\ 9 sel" select
    expect $shell "zr9man-cli -C Zyrax\\ 9 save --" --dry-run --json --no-buy-all --verbose
    expect $shell "zr9man-cli -C Zyrax\\ 9 select --option Wr" WriteKM
done
expect bash "zr9man-cli -C Zyrax\\ 9 select --profile " Sten Yara Noémi
expect bash "zr9man-cli -C Zyrax\\ 9 select --profile St" Sten
expect bash "zr9man-cli -C Zyrax\\ 9 unselect --scenery Sa" 'Salt\ Bay'
expect bash "zr9man-cli -C Zyrax\\ 9 select --mission " Gravel_Sprint.MIS 'Große\ Cup.Mis'
expect bash "zr9man-cli -C Zyrax\\ 9 uninstall Sa" 'Salt\ Bay'
expect bash "zr9man-cli -C Zyrax\\ 9 restore career Y" Yara
expect fish "zr9man-cli -C Zyrax\\ 9 select --profile " Sten Yara Noémi
expect fish "zr9man-cli -C Zyrax\\ 9 uninstall Sa" 'Salt Bay'
expect fish "zr9man-cli -C Zyrax\\ 9 restore career Y" Yara
expect fish "zr9man-cli -C Zyrax\\ 9 unselect --scenery Sa" 'Salt Bay'
expect fish "zr9man-cli -C Zyrax\\ 9 select --mission " Gravel_Sprint.MIS 'Große Cup.Mis'
# Without -C the names are the current folder's.
scratch="$scratch/Zyrax 9" expect bash "zr9man-cli select --profile Y" Yara
scratch="$scratch/Zyrax 9" expect fish "zr9man-cli select --profile Y" Yara

zsh -n "$share/zsh/vendor-completions/_zr9man-cli" || failed=1
exit $failed
