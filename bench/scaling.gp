# The scaling plot: ns per operation above the IO floor against n, both on log scales, one line
# per program and profile. plot_scaling.cmake gives tsv, svg and series ("program:profile ...").
set terminal svg size 960,640 dynamic enhanced font "sans,13" background "white"
set output svg
set datafile separator "\t"
set logscale x 2
set logscale y 10
set format x "2^{%L}"
set format y "%g"
set xlabel "n"
set ylabel "ns per operation above the IO floor" noenhanced
set grid xtics ytics mytics
set key outside right top
set xrange [768:*]

colours = "#1f77b4 #ff7f0e #2ca02c #d62728 #9467bd #8c564b #e377c2 #7f7f7f #bcbd22 #17becf #000000 #aa4400"
do for [i = 1:12] {
  set linetype i linecolor rgb word(colours, i) linewidth 2 pointtype (i % 7) + 1 pointsize 0.8
}

name(s) = s[1:strstrt(s, ":") - 1]
profile(s) = s[strstrt(s, ":") + 1:]
plot for [i = 1:words(series)] tsv skip 1 \
     using 3:((strcol(1) eq name(word(series, i)) && strcol(2) eq profile(word(series, i))) ? $7 : NaN) \
     with linespoints linetype i \
     title sprintf("%s (%s)", name(word(series, i)), profile(word(series, i))) noenhanced
