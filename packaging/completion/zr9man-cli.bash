# bash completion for zr9man-cli: verbs, options, and the profile, scenery and mission names
# of the game folder (the one -C names, or the current folder).

# The verbs and their options; a new verb is one more entry.
declare -gA _zr9man_cli_verb_options=(
    [list]="--json"
    [select]="--profile --scenery --mission --option --all-profiles --all-sceneries --all-missions"
    [unselect]="--profile --scenery --mission --option --all-profiles --all-sceneries --all-missions"
    [save]="--no-buy-all --dry-run --verbose --json"
    [dump]="--json"
    [install]="--dry-run --json --replace"
    [installed]="--json"
    [uninstall]="--and-save"
    [backups]="--json"
    [restore]="originals career file --dry-run --latest"
    [find-games]="--json"
)
_zr9man_cli_script_options="SceneryBG WriteKM AdvancedStats"

# A word as typed, without its quotes and backslashes, and with ~ for the home folder.
_zr9man_cli_dequote() {
    local word=${1#[\'\"]}
    word=${word%[\'\"]}
    word=${word//\\/}
    [[ $word == "~"* ]] && word=$HOME${word#\~}
    printf '%s' "$word"
}

# Prints the game folder's names of one kind (profiles, sceneries, missions), one a line.
_zr9man_cli_names() {
    local program folder
    program=$(type -P zr9man-cli) || return
    folder=$(_zr9man_cli_dequote "$2")
    "$program" -C "${folder:-.}" list --json 2>/dev/null |
        awk -v kind="$1" -f "${program%/*}/../share/zr9man/zr9man-cli-names.awk" 2>/dev/null
}

_zr9man_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local folder="" verb="" word i
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $word == -C ]]; then
            folder=${COMP_WORDS[i + 1]}
            ((i++))
        elif [[ -z $verb && -n ${_zr9man_cli_verb_options[$word]+set} ]]; then
            verb=$word
        fi
    done
    COMPREPLY=()

    local kind=""
    case $prev in
        -C)
            compopt -o dirnames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            return
            ;;
        --profile) kind=profiles ;;
        --scenery) kind=sceneries ;;
        --mission) kind=missions ;;
        --option)
            mapfile -t COMPREPLY < <(compgen -W "$_zr9man_cli_script_options" -- "$cur")
            return
            ;;
    esac
    if [[ -n $kind ]]; then
        local name typed
        typed=$(_zr9man_cli_dequote "$cur")
        while IFS= read -r name; do
            [[ $name == "$typed"* ]] && COMPREPLY+=("$(printf '%q' "$name")")
        done < <(_zr9man_cli_names "$kind" "$folder")
        return
    fi

    # The words after the verb that name an add-on, a profile or a file.
    if [[ $cur != -* ]]; then
        case $verb in
            uninstall) kind="sceneries missions" ;;
            restore) [[ $prev == career ]] && kind=profiles ;;
        esac
        if [[ -n $kind ]]; then
            local name typed one
            typed=$(_zr9man_cli_dequote "$cur")
            for one in $kind; do
                while IFS= read -r name; do
                    [[ $name == "$typed"* ]] && COMPREPLY+=("$(printf '%q' "$name")")
                done < <(_zr9man_cli_names "$one" "$folder")
            done
            return
        fi
    fi

    if [[ -z $verb ]]; then
        mapfile -t COMPREPLY < <(compgen -W "-C --help --version ${!_zr9man_cli_verb_options[*]}" -- "$cur")
    elif [[ ($verb == dump || $verb == install) && $cur != -* ]]; then
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    else
        mapfile -t COMPREPLY < <(compgen -W "--help ${_zr9man_cli_verb_options[$verb]}" -- "$cur")
    fi
}

complete -F _zr9man_cli zr9man-cli
