#!/usr/bin/perl
# Reads `tmux capture-pane -p -e -N` on stdin and prints the cells of rows FIRST..LAST,
# columns 1..COLUMNS, one a line: "row column glyph foreground background", "blink" after
# them when it blinks, and for a blank, which shows only its background, "row column (blank)
# background". Colours are what a PC picture means by them, as RRGGBB of the VGA palette:
# the terminal's default foreground is light grey and its default background black, bold
# brightens foregrounds 0-7, the terminal's colours 0-15 are the VGA ones (in ANSI order:
# red before blue), and the 256-colour entries the editor shows PC colours with (IN256: 16
# numbers, PC colour 0 first) count as those. A 24-bit colour stays as it is, another
# 256-colour entry shows as "i256:N". A sequence it does not read ends it with an error, so
# that nothing it misses passes unseen.
# Usage: pane_cells.pl FIRST LAST COLUMNS "IN256"
use strict;
use warnings;

binmode STDIN,  ':utf8';
binmode STDOUT, ':utf8';

my ($first, $last, $columns, $in256) = @ARGV;
die "usage: pane_cells.pl FIRST LAST COLUMNS IN256\n" unless defined $in256;
# The VGA colours in PC order, and the PC colour of each ANSI colour 0-7.
my @vga = (0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
           0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF);
my @pc_of_ansi = (0, 4, 2, 6, 1, 5, 3, 7);
my @entries = split ' ', $in256;
die "IN256 needs 16 entries\n" unless @entries == 16;
my %pc_of_entry = map { $entries[$_] => $_ } 0 .. 15;

# A colour: undef (the terminal's default), [index] or [undef, 0xRRGGBB].
our ($fg, $bg, $bold, $blink) = (undef, undef, 0, 0);

sub rendition {
  my @p = map { $_ eq '' ? 0 : $_ } split /;/, $_[0], -1;
  @p = (0) unless @p;
  while (@p) {
    my $n = shift @p;
    if    ($n == 0)                { ($fg, $bg, $bold, $blink) = (undef, undef, 0, 0) }
    elsif ($n == 1)                { $bold = 1 }
    elsif ($n == 22)               { $bold = 0 }
    elsif ($n == 5)                { $blink = 1 }
    elsif ($n == 25)               { $blink = 0 }
    elsif ($n >= 30 && $n <= 37)   { $fg = [$n - 30] }
    elsif ($n >= 90 && $n <= 97)   { $fg = [$n - 90 + 8] }
    elsif ($n == 39)               { $fg = undef }
    elsif ($n >= 40 && $n <= 47)   { $bg = [$n - 40] }
    elsif ($n >= 100 && $n <= 107) { $bg = [$n - 100 + 8] }
    elsif ($n == 49)               { $bg = undef }
    elsif ($n == 38 || $n == 48) {
      my $kind = shift(@p) // -1;
      my $colour;
      if ($kind == 5 && @p >= 1) { $colour = [shift @p] }
      elsif ($kind == 2 && @p >= 3) {
        my ($r, $g, $b) = splice @p, 0, 3;
        $colour = [undef, $r << 16 | $g << 8 | $b];
      } else { die "pane_cells: a colour it does not read: \\e[$_[0]m\n" }
      if ($n == 38) { $fg = $colour } else { $bg = $colour }
    } else { die "pane_cells: a rendition it does not read: $n in \\e[$_[0]m\n" }
  }
}

sub shown {
  my ($colour, $default, $brighten) = @_;
  my $index = defined $colour ? $colour->[0] : $default;
  return sprintf '%06X', $colour->[1] unless defined $index;
  $index += 8 if $brighten && $index < 8;
  return sprintf '%06X', $vga[$pc_of_ansi[$index & 7] | ($index & 8)] if $index < 16;
  return sprintf '%06X', $vga[$pc_of_entry{$index}] if exists $pc_of_entry{$index};
  return "i256:$index";
}

# A blank shows only its background.
sub cell {
  my ($row, $column, $glyph) = @_;
  return if $row < $first || $row > $last || $column > $columns;
  return print "$row $column (blank) ", shown($bg, 0, 0), "\n" if $glyph eq ' ';
  print "$row $column $glyph ", shown($fg, 7, $bold), ' ', shown($bg, 0, 0),
    ($blink ? " blink\n" : "\n");
}

my $row = 0;
while (my $line = <STDIN>) {
  chomp $line;
  ++$row;
  my $column = 0;
  while (length $line) {
    if ($line =~ s/^\e\[([0-9;]*)m//) { rendition($1); next }
    die "pane_cells: a sequence it does not read on row $row\n" if $line =~ /^\e/;
    cell($row, ++$column, substr($line, 0, 1, ''));
  }
  # The cells past those a line used, which tmux leaves out, are blanks in the default
  # colours; the colours of the codes go on to the next line.
  local ($fg, $bg, $bold, $blink) = (undef, undef, 0, 0);
  cell($row, ++$column, ' ') while $column < $columns;
}
die "pane_cells: only $row rows\n" if $row < $last;
