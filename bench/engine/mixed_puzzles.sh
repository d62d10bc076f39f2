# Sourced by the benchmark scripts. mixed_puzzles TOOL COUNT: COUNT generated puzzles on
# standard output, the same share of each of the five types at each of the three
# difficulties (the remainder goes to the first), seed 1: the same set every time.
mixed_puzzles() {
  local tool=$1 count=$2 share=$(($2 / 15)) extra=$(($2 % 15)) type difficulty
  for type in asymmetric rotational central vertical horizontal; do
    for difficulty in easy normal hard; do
      "$tool" generate --type "$type" --difficulty "$difficulty" --count $((share + extra)) --seed 1
      extra=0
    done
  done
}
